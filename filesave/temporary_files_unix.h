#pragma once

// Unix's temporary files beside a banner, for replacement_file_unix.cpp:
// their names, the lock a live run holds on its own, the strays of runs that
// are gone, and the names this process would leave if a signal ended it.

#include <QByteArray>

namespace orvendal {

// A new name of 18 bytes in `folder`: ".orvendal-" and eight letters or
// digits. QSaveFile's is the target's name and six more, which no longer
// fits beside a long name.
QByteArray temporaryPathIn(const QByteArray &folder);

// Marks the open temporary file as a live run's for as long as the
// descriptor (or a duplicate of it) stays open. False when another process
// is looking at it as a stray just now: the caller takes another name.
bool holdAsLive(int fd);

// Removes the strays in `folder`: files named exactly as temporaryPathIn
// names them, regular, and held by no live run. Nothing else is touched.
void removeStrayTemporaryFiles(const QByteArray &folder);

// The temporary files this process has named and not yet put in their
// target's place, for removeNamedTemporaryFiles. A name that does not fit
// is not remembered (-1).
int rememberNamedTemporary(const QByteArray &path);
void forgetNamedTemporary(int slot);

}  // namespace orvendal
