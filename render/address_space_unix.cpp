/*
 * Compares the process's soft limits with the page counts in /proc/self/statm. The file is read
 * only when at least one limit is set, and a figure that cannot be had counts as room.
 */
#include "render/address_space.h"

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace orvendal {

namespace {

// What the process has mapped in all, and its data, in bytes; false where
// /proc cannot say.
bool takenBytes(qint64 &mapped, qint64 &data)
{
    std::FILE *statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return false;
    // The data count is the sixth field, so the five before it are read to reach it.
    long long size = 0, resident = 0, shared = 0, text = 0, library = 0, dataPages = 0;
    const bool read = std::fscanf(statm, "%lld %lld %lld %lld %lld %lld", &size, &resident, &shared, &text, &library,
                                  &dataPages)
        == 6;
    std::fclose(statm);
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    // The file counts pages, not bytes. Both results are set even after a short read, so only the
    // return value tells whether they mean anything.
    mapped = size * page;
    data = dataPages * page;
    return read;
}

bool leavesRoom(int resource, qint64 taken, qint64 bytes)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    return taken + bytes <= qint64(limit.rlim_cur);
}

}  // namespace

bool addressSpaceHolds(qint64 bytes)
{
    rlimit space{};
    rlimit data{};
    const bool limited = (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
        || (::getrlimit(RLIMIT_DATA, &data) == 0 && data.rlim_cur != RLIM_INFINITY);
    qint64 mapped = 0;
    qint64 dataBytes = 0;
    if (!limited || !takenBytes(mapped, dataBytes))
        return true;
    // Each limit has its own count: everything mapped for one, data pages for the other.
    return leavesRoom(RLIMIT_AS, mapped, bytes) && leavesRoom(RLIMIT_DATA, dataBytes, bytes);
}

}  // namespace orvendal
