#include "engine/replacement_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvendal {

#ifdef Q_OS_UNIX

namespace {

// A hidden name of 18 bytes in the target's folder: QSaveFile's is the
// target's name and six more, which no longer fits beside a long name.
QByteArray shortNameIn(const QByteArray &folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + "/.orvendal-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

constexpr int kNameAttempts = 100;

// An unnamed file in `folder`, given a name only at commit, or -1 with
// errno. Linking it needs /proc/self/fd, as Qt's own unnamed files do.
int openUnnamed(const QByteArray &folder, mode_t mode)
{
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) == 0)
        return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#endif
    errno = EOPNOTSUPP;
    return -1;
}

bool unnamedUnsupported(int error)
{
    // Kernels without O_TMPFILE take it for O_DIRECTORY.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

ReplacementFile::ReplacementFile(Naming naming) : m_naming(naming) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

IoResult ReplacementFile::open(const QString &target)
{
    discard();
    m_target = target;
    const QByteArray encoded = QFile::encodeName(target);

    // What QSaveFile refuses, refused with the system's reason: a folder, or
    // a file that may not be written. A name too long is told here too.
    struct stat status;
    const bool exists = ::stat(encoded.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return fail(errno);
    if (exists && S_ISDIR(status.st_mode))
        return fail(EISDIR);
    if (exists && ::access(encoded.constData(), W_OK) != 0)
        return fail(errno);

    // Kept from others until it has the replaced file's permissions.
    const mode_t mode = exists ? 0600 : 0666;
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    m_fd = m_naming == Naming::UnnamedWherePossible ? openUnnamed(folder, mode) : -1;
    if (m_fd < 0 && (m_naming == Naming::NamedFromTheStart || unnamedUnsupported(errno))) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            m_tempName = shortNameIn(folder);
            m_fd = ::open(m_tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_tempName.clear();
    }
    if (m_fd < 0)
        return fail(errno);
    // As QSaveFile does, and like it without minding a system that cannot.
    if (exists)
        (void)::fchmod(m_fd, status.st_mode & 0777);

    // Unbuffered: every block reaches the file with its own write, so a
    // failure is seen, with its reason, at the block that caused it.
    m_file = std::make_unique<QFile>();
    if (!m_file->open(m_fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        const QString reason = m_file->errorString();
        discard();
        return fail(reason);
    }
    return IoResult::success(target);
}

QFileDevice &ReplacementFile::device()
{
    Q_ASSERT(m_file);
    return *m_file;
}

IoResult ReplacementFile::commit()
{
    if (m_fd < 0)
        return fail(EBADF);
    // As QSaveFile's commit: the data synced where the system can, errors ignored.
    (void)::fdatasync(m_fd);
    if (m_tempName.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const QByteArray name = shortNameIn(QFile::encodeName(QFileInfo(m_target).path()));
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_tempName = name;
                break;
            }
            if (errno != EEXIST)
                break;
        }
        if (m_tempName.isEmpty()) {
            const int error = errno;
            discard();
            return fail(error);
        }
    }
    m_file->close();
    const int fd = std::exchange(m_fd, -1);
    // A file system that reports a failed write only here has not the banner.
    if (::close(fd) != 0 || ::rename(m_tempName.constData(), QFile::encodeName(m_target).constData()) != 0) {
        const int error = errno;
        discard();
        return fail(error);
    }
    m_tempName.clear();
    m_file.reset();
    return IoResult::success(m_target);
}

void ReplacementFile::discard()
{
    if (m_file)
        m_file->close();
    m_file.reset();
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_tempName.isEmpty())
        ::unlink(m_tempName.constData());
    m_tempName.clear();
}

IoResult ReplacementFile::fail(int error)
{
    return fail(qt_error_string(error));
}

#else  // QSaveFile's own temporary file, where there are no Unix calls

ReplacementFile::ReplacementFile(Naming naming) : m_naming(naming) {}
ReplacementFile::~ReplacementFile() = default; // an uncommitted QSaveFile removes its temporary file

IoResult ReplacementFile::open(const QString &target)
{
    m_target = target;
    m_file = std::make_unique<QSaveFile>(target);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    return IoResult::success(target);
}

QFileDevice &ReplacementFile::device()
{
    Q_ASSERT(m_file);
    return *m_file;
}

IoResult ReplacementFile::commit()
{
    if (!m_file)
        return fail(qt_error_string(EBADF));
    const bool committed = m_file->commit();
    const QString reason = m_file->errorString();
    m_file.reset();
    return committed ? IoResult::success(m_target) : fail(reason);
}

void ReplacementFile::discard()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

IoResult ReplacementFile::fail(int error)
{
    return fail(qt_error_string(error));
}

#endif

IoResult ReplacementFile::fail(const QString &reason)
{
    return IoResult::failure(m_target, reason);
}

}  // namespace orvendal
