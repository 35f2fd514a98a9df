/*
 * Reads a disk file whole through the Win32 API. The type and size are asked of the open handle
 * before any read, and the handle is closed once, after success and failure alike.
 */
#include "filesave/banner_file_reading.h"

#include <QDir>

#include <qt_windows.h>

#include <algorithm>

namespace orvendal {

BannerFileReading readBannerFile(const QString &path)
{
    const auto failed = [&](DWORD error) {
        return BannerFileReading{IoResult::failure(path, qt_error_string(int(error))), {}};
    };
    // Sharing reads, writes and deletion lets other programs go on using, renaming or replacing
    // the file while it is open here.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed(GetLastError());
    BannerFileReading reading{IoResult::success(path), {}};
    LARGE_INTEGER size{};
    // A disk file, not a pipe, a console or a device such as NUL.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        reading = {IoResult::failure(path, notRegularFileReason(), IoResult::Kind::NotRegularFile), {}};
    } else if (!GetFileSizeEx(file, &size)) {
        reading = failed(GetLastError());
    } else {
        reading.bytes.resize(qsizetype(size.QuadPart));
        qsizetype have = 0;
        while (have < reading.bytes.size()) {
            DWORD read = 0;
            // ReadFile takes a 32-bit count, so a large size is asked for in pieces of at most 1
            // MiB: 2.5 MiB takes at least three reads.
            const DWORD chunk = DWORD(std::min<qsizetype>(reading.bytes.size() - have, 1 << 20));
            if (!ReadFile(file, reading.bytes.data() + have, chunk, &read, nullptr)) {
                // This also empties the bytes, so truncate below finds nothing to cut.
                reading = failed(GetLastError());
                break;
            }
            if (read == 0)
                break; // cut short meanwhile
            have += read;
        }
        reading.bytes.truncate(have);
    }
    CloseHandle(file);
    return reading;
}

}  // namespace orvendal
