#include "filesave/replacement_file.h"

#include "filesave/temporary_files_unix.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvendal {

struct ReplacementFile::Temporary {
    std::unique_ptr<QFile> file;
    int fd = -1;
    QByteArray name; // empty while the file has no name
    int remembered = -1; // its slot for removeNamedTemporaryFiles
};

namespace {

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

// Whether `name` is still the file open at `fd`.
bool stillNamed(int fd, const QByteArray &name)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

bool unnamedUnsupported(int error)
{
    // Kernels without O_TMPFILE take it for O_DIRECTORY.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

ReplacementFile::ReplacementFile(Naming naming) : m_naming(naming), m_temporary(std::make_unique<Temporary>()) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

IoResult ReplacementFile::open(const QString &target)
{
    Temporary &t = *m_temporary;
    discard();
    m_target = target;
    const QByteArray encoded = QFile::encodeName(target);

    // What QSaveFile refuses, refused with the system's reason: a folder, or
    // a file that may not be written. A name too long is told here too.
    struct stat status;
    const bool exists = ::stat(encoded.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return fail(qt_error_string(errno));
    if (exists && S_ISDIR(status.st_mode))
        return fail(qt_error_string(EISDIR));
    if (exists && ::access(encoded.constData(), W_OK) != 0)
        return fail(qt_error_string(errno));

    // Kept from others until it has the replaced file's permissions.
    const mode_t mode = exists ? 0600 : 0666;
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    // What killed runs left here, before this run adds its own.
    removeStrayTemporaryFiles(folder);
    t.fd = m_naming == Naming::UnnamedWherePossible ? openUnnamed(folder, mode) : -1;
    if (t.fd >= 0)
        (void)holdAsLive(t.fd); // nobody else can see it yet
    if (t.fd < 0 && (m_naming == Naming::NamedFromTheStart || unnamedUnsupported(errno))) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            t.name = temporaryPathIn(folder);
            t.fd = ::open(t.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (t.fd < 0 && errno != EEXIST)
                break;
            if (t.fd < 0)
                continue;
            // Another run's sweep may have found it before it was held: then
            // that run removes it, and this one takes another name.
            if (holdAsLive(t.fd) && stillNamed(t.fd, t.name))
                break;
            ::close(std::exchange(t.fd, -1));
            errno = EEXIST;
        }
        if (t.fd < 0)
            t.name.clear();
        else
            t.remembered = rememberNamedTemporary(t.name);
    }
    if (t.fd < 0)
        return fail(qt_error_string(errno));
    // As QSaveFile does, and like it without minding a system that cannot;
    // the owner too, as editors keep it, where the process may (as root).
    if (exists) {
        if (status.st_uid != ::geteuid() || status.st_gid != ::getegid())
            (void)::fchown(t.fd, status.st_uid, status.st_gid);
        (void)::fchmod(t.fd, status.st_mode & 0777);
    }

    // Unbuffered: every block reaches the file with its own write, so a
    // failure is seen, with its reason, at the block that caused it.
    t.file = std::make_unique<QFile>();
    if (!t.file->open(t.fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        const QString reason = t.file->errorString();
        discard();
        return fail(reason);
    }
    return IoResult::success(target);
}

QFileDevice &ReplacementFile::device()
{
    Temporary &t = *m_temporary;
    Q_ASSERT(t.file);
    return *t.file;
}

IoResult ReplacementFile::commit()
{
    Temporary &t = *m_temporary;
    if (t.fd < 0)
        return fail(qt_error_string(EBADF));
    // As QSaveFile's commit: the data synced where the system can, errors ignored.
    (void)::fdatasync(t.fd);
    if (t.name.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(t.fd);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const QByteArray name = temporaryPathIn(QFile::encodeName(QFileInfo(m_target).path()));
            // Remembered first: a signal between the two calls finds at most a name that is not there.
            const int slot = rememberNamedTemporary(name);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                t.name = name;
                t.remembered = slot;
                break;
            }
            const int error = errno;
            forgetNamedTemporary(slot);
            errno = error;
            if (errno != EEXIST)
                break;
        }
        if (t.name.isEmpty()) {
            const int error = errno;
            discard();
            return fail(qt_error_string(error));
        }
    }
    t.file->close();
    // Held until it has the target's name: its lock goes with the last of its descriptors.
    const int held = ::fcntl(t.fd, F_DUPFD_CLOEXEC, 0);
    const int fd = std::exchange(t.fd, -1);
    // A file system that reports a failed write only here has not the banner.
    const bool committed =
        ::close(fd) == 0 && ::rename(t.name.constData(), QFile::encodeName(m_target).constData()) == 0;
    const int error = errno;
    if (held >= 0)
        ::close(held);
    if (!committed) {
        discard();
        return fail(qt_error_string(error));
    }
    forgetNamedTemporary(std::exchange(t.remembered, -1));
    t.name.clear();
    t.file.reset();
    return IoResult::success(m_target);
}

void ReplacementFile::discard()
{
    Temporary &t = *m_temporary;
    if (t.file)
        t.file->close();
    t.file.reset();
    // Removed while still held, so that no other run's sweep takes it meanwhile.
    if (!t.name.isEmpty())
        ::unlink(t.name.constData());
    forgetNamedTemporary(std::exchange(t.remembered, -1));
    t.name.clear();
    if (t.fd >= 0)
        ::close(std::exchange(t.fd, -1));
}

}  // namespace orvendal
