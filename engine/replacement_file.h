#pragma once

#include "engine/io_result.h"

#include <QString>

#include <memory>

class QFileDevice;
class QFile;
class QSaveFile;

namespace orvendal {

// A file that takes the place of a regular file whole or not at all. It is
// written beside the target under a short name of its own, so that a target
// whose name is NAME_MAX bytes long can still be replaced, and renamed onto
// the target at commit. Until then nothing of it is seen at the target; a
// killed run leaves nothing behind where the system has unnamed files.
// A replaced file's permissions are kept; a new one gets 0666 less the umask.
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
    IoResult fail(int error);
    IoResult fail(const QString &reason);

    QString m_target;
    Naming m_naming;
#ifdef Q_OS_UNIX
    std::unique_ptr<QFile> m_file;
    int m_fd = -1;
    QByteArray m_tempName; // empty while the file has no name
#else
    std::unique_ptr<QSaveFile> m_file;
#endif
};

}  // namespace orvendal
