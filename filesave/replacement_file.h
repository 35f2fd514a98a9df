#pragma once

#include "engine/io_result.h"

#include <QString>

#include <memory>

class QFileDevice;

namespace orvendal {

// A file that takes the place of a regular file whole or not at all. It is
// written beside the target under a short name of its own, so that a target
// whose name is NAME_MAX bytes long can still be replaced, and renamed onto
// the target at commit. Until then nothing of it is seen at the target; a
// killed run leaves nothing behind where the system has unnamed files, and
// where it has not (or when killed between naming it and renaming it), the
// next replacement in that folder removes what it left.
// A replaced file's permissions are kept, and its owner where the process
// may give it one (root); a new one gets 0666 less the umask.
// On Unix the system's own calls (replacement_file_unix.cpp); on Windows
// QSaveFile's temporary file (replacement_file_windows.cpp).
class ReplacementFile {
public:
    // Where the system has no unnamed files, it is named from the start.
    enum class Naming { UnnamedWherePossible, NamedFromTheStart };

    explicit ReplacementFile(Naming naming = Naming::UnnamedWherePossible);
    // Without commit, what was written is thrown away.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // `target` is the file itself, its symlinks already followed.
    IoResult open(const QString &target);
    // What the lines are written to, once open.
    QFileDevice &device();
    // Synced as well as the system allows, then renamed onto the target.
    IoResult commit();
    void discard();

private:
    struct Temporary; // the platform's file beside the target
    IoResult fail(const QString &reason) const { return IoResult::failure(m_target, reason); }

    QString m_target;
    Naming m_naming;
    std::unique_ptr<Temporary> m_temporary;
};

// For a signal handler about to end the process: removes the temporary
// files that replacements of this process have named and not yet renamed,
// so that SIGINT or SIGTERM leaves none. Async-signal-safe. Nothing on
// Windows, where QSaveFile keeps its own.
void removeNamedTemporaryFiles() noexcept;

}  // namespace orvendal
