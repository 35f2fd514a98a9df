#pragma once

#include "engine/shown_text.h"

#include <QDir>
#include <QString>

namespace orvendal {

// The outcome of an operation on a file or a process: success, or the path
// it concerned and the system's reason, ready to be shown to the user.
struct [[nodiscard]] IoResult {
    // What the user can do about it differs: a disk to clear, a reader to
    // start or to let read to the end; a pipe or a device has nothing to show.
    enum class Kind { Other, PipeWithoutReader, ReaderStopped, NotRegularFile };

    QString path;
    QString reason; // empty on success
    Kind kind = Kind::Other;

    bool ok() const { return reason.isEmpty(); }
    // The path as the user knows it, in the system's separators ("C:\\…" on
    // Windows), its control characters written out.
    QString shownPath() const { return withControlsShown(QDir::toNativeSeparators(path)); }

    static IoResult success(const QString &path) { return {path, QString()}; }
    static IoResult failure(const QString &path, const QString &reason, Kind kind = Kind::Other)
    {
        return {path, reason, kind};
    }
};

}  // namespace orvendal
