#include "filesave/special_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct SpecialFileText {
    Q_DECLARE_TR_FUNCTIONS(SpecialFileText)
};

// The number of one of the process's own open descriptors that the path
// names, through /dev/fd, /proc/self/fd or a link leading there (as
// /dev/stdout is), or -1.
int namedDescriptor(const QString &path)
{
    static const QRegularExpression descriptorPath(
        QStringLiteral("^/(?:dev/fd|proc/self/fd|proc/thread-self/fd|proc/%1/fd)/([0-9]{1,9})$").arg(::getpid()));
    QString name = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int depth = 0; depth < 40; ++depth) {
        if (const QRegularExpressionMatch match = descriptorPath.match(name); match.hasMatch()) {
            const int fd = match.captured(1).toInt();
            return ::fcntl(fd, F_GETFD) != -1 ? fd : -1;
        }
        // The link itself, not where the system would take it: /proc/self/fd/1
        // reads as the file behind it.
        const QFileInfo link(name);
        if (!link.isSymLink())
            return -1;
        const QByteArray encoded = QFile::encodeName(name);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(encoded.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return -1;
        target.truncate(length);
        name = QDir::cleanPath(QDir(link.path()).absoluteFilePath(QFile::decodeName(target)));
    }
    return -1;
}

IoResult readerStopped(const QString &path)
{
    return IoResult::failure(path, SpecialFileText::tr("パイプを読んでいたプログラムが途中で読むのをやめました"),
                             IoResult::Kind::ReaderStopped);
}

// Whether the descriptor takes more before the run is asked to stop. The
// program's events are served meanwhile, so that a close box or SIGTERM
// reaches the run while a reader is slow; without a question to ask, or
// without an event loop, it simply waits.
bool waitUntilWritable(int fd, const KeepWaiting &keepWaiting)
{
    if (!keepWaiting || !QCoreApplication::instance()) {
        pollfd writable{fd, POLLOUT, 0};
        while (::poll(&writable, 1, -1) < 0 && errno == EINTR) {
        }
        return true;
    }
    QSocketNotifier notifier(qintptr(fd), QSocketNotifier::Write);
    bool writable = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
        writable = true;
        notifier.setEnabled(false);
    });
    while (!writable) {
        if (!keepWaiting())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace

struct SpecialFile::Handle {
    QString path;
    int fd = -1;
    // Shared with whoever else holds the descriptor (`>> log`): left
    // blocking, as they expect it, and written no more than the system
    // takes at once when it says it is ready.
    bool shared = false;
};

SpecialFile::SpecialFile(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

SpecialFile::~SpecialFile()
{
    (void)close();
}

IoResult SpecialFile::write(const char *bytes, qint64 size, const KeepWaiting &keepWaiting)
{
    Handle &h = *m_handle;
    if (h.fd < 0)
        return IoResult::failure(h.path, qt_error_string(EBADF));
    while (size > 0) {
        if (h.shared) {
            pollfd ready{h.fd, POLLOUT, 0};
            const int polled = ::poll(&ready, 1, 0);
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled == 0) { // POLLERR and POLLHUP are for the write to tell
                if (!waitUntilWritable(h.fd, keepWaiting))
                    return IoResult::failure(h.path, SpecialFileText::tr("書き込みを途中でやめました"));
                continue;
            }
        }
        const ssize_t written = ::write(h.fd, bytes, size_t(h.shared ? std::min<qint64>(size, PIPE_BUF) : size));
        if (written > 0) {
            bytes += written;
            size -= written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitUntilWritable(h.fd, keepWaiting))
                return IoResult::failure(h.path, SpecialFileText::tr("書き込みを途中でやめました"));
            continue;
        }
        if (written < 0 && errno == EPIPE)
            return readerStopped(h.path);
        return IoResult::failure(h.path, qt_error_string(written < 0 ? errno : EIO));
    }
    return IoResult::success(h.path);
}

IoResult SpecialFile::close()
{
    Handle &h = *m_handle;
    if (h.fd < 0)
        return IoResult::success(h.path);
    const int fd = std::exchange(h.fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        return IoResult::failure(h.path, qt_error_string(errno));
    return IoResult::success(h.path);
}

bool isSpecialFile(const QString &path)
{
    if (namedDescriptor(path) >= 0)
        return true;
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)
        && !S_ISDIR(status.st_mode);
}

SpecialFileOpening openSpecialFile(const QString &path)
{
    auto handle = std::make_unique<SpecialFile::Handle>();
    handle->path = path;
    if (const int named = namedDescriptor(path); named >= 0) {
        // Through the descriptor itself: its offset, its O_APPEND and what it
        // already holds are the caller's.
        handle->fd = ::fcntl(named, F_DUPFD_CLOEXEC, 3);
        handle->shared = true;
    } else {
        // Without blocking: a pipe nobody reads would hold the caller, and
        // the window with it, until somebody did. This description is the
        // program's own, so it stays so.
        handle->fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle->fd < 0 && errno == ENXIO)
            return {IoResult::failure(path, SpecialFileText::tr("このパイプを読んでいるプログラムがありません"),
                                      IoResult::Kind::PipeWithoutReader),
                    nullptr};
    }
    if (handle->fd < 0)
        return {IoResult::failure(path, qt_error_string(errno)), nullptr};
    return {IoResult::success(path), std::make_unique<SpecialFile>(std::move(handle))};
}

}  // namespace orvendal
