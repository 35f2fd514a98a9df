#include "filesave/temporary_files_unix.h"

#include "filesave/replacement_file.h"

#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvendal {

namespace {

constexpr char kPrefix[] = ".orvendal-";
constexpr int kRandomLetters = 8;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isTemporaryName(const char *name)
{
    const std::size_t prefix = sizeof kPrefix - 1;
    if (std::strncmp(name, kPrefix, prefix) != 0 || std::strlen(name) != prefix + kRandomLetters)
        return false;
    for (const char *letter = name + prefix; *letter; ++letter)
        if (!std::strchr(kLetters, *letter))
            return false;
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void removeIfStray(int folder, const char *name)
{
    struct stat listed;
    if (::fstatat(folder, name, &listed, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(listed.st_mode))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A live run holds its file locked from before it has a name until it is
    // renamed; the lock is gone with the process. Shared, so that a file
    // opened only for reading can take it where flock is emulated (NFS). The
    // name is checked again once locked: it must still be this file.
    struct stat opened;
    struct stat now;
    if (::fstat(fd, &opened) == 0 && sameFile(opened, listed) && ::flock(fd, LOCK_SH | LOCK_NB) == 0
        && ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, now))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// Set by the run's thread, read by a signal handler: each slot free, being
// written, or holding a path.
enum SlotState : int { kFree, kWriting, kHolding };
constexpr int kSlots = 8;
struct NamedSlot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
NamedSlot g_named[kSlots];

}  // namespace

QByteArray temporaryPathIn(const QByteArray &folder)
{
    QByteArray path = folder + '/' + kPrefix;
    for (int i = 0; i < kRandomLetters; ++i)
        path += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return path;
}

bool holdAsLive(int fd)
{
    // Where the file system has no locks, no other run can take it for a
    // stray either: it removes only what it could lock.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void removeStrayTemporaryFiles(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    while (const dirent *entry = ::readdir(listing))
        if (isTemporaryName(entry->d_name))
            removeIfStray(::dirfd(listing), entry->d_name);
    ::closedir(listing);
}

int rememberNamedTemporary(const QByteArray &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        int free = kFree;
        if (!g_named[slot].state.compare_exchange_strong(free, kWriting))
            continue;
        std::memcpy(g_named[slot].path, path.constData(), std::size_t(path.size()) + 1);
        g_named[slot].state.store(kHolding);
        return slot;
    }
    return -1;
}

void forgetNamedTemporary(int slot)
{
    if (slot >= 0 && slot < kSlots)
        g_named[slot].state.store(kFree);
}

void removeNamedTemporaryFiles() noexcept
{
    // Only async-signal-safe calls: the handler runs in the middle of anything.
    for (NamedSlot &named : g_named)
        if (named.state.load() == kHolding)
            ::unlink(named.path);
}

}  // namespace orvendal
