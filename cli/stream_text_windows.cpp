#include "cli/stream_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <io.h>
#include <qt_windows.h>

namespace orvendal {

namespace {

// Larger writes fail on older consoles, which share a 64 KiB buffer.
constexpr qsizetype kConsoleChunk = 8192;

// Windows' words for the last error; the C runtime's where it set none.
QString lastFailure()
{
    if (const DWORD error = GetLastError(); error != ERROR_SUCCESS)
        return qt_error_string(int(error));
    return QString::fromLocal8Bit(std::strerror(errno));
}

HANDLE consoleOf(std::FILE *stream)
{
    const auto handle = HANDLE(_get_osfhandle(_fileno(stream)));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_CHAR)
        return nullptr;
    // GetConsoleMode needs a handle that may read too; one opened for
    // writing only (CONOUT$ through fopen, "> CON") takes characters all the
    // same. Other devices (NUL) are no console and refuse them.
    DWORD mode = 0;
    DWORD written = 0;
    return GetConsoleMode(handle, &mode) || WriteConsoleW(handle, L"", 0, &written, nullptr) ? handle : nullptr;
}

}  // namespace

QString writeText(std::FILE *stream, QByteArrayView utf8)
{
    const HANDLE console = consoleOf(stream);
    if (!console) {
        // A pipe or a file: the bytes as they are. Windows' own words for a
        // failure: qt_error_string() takes its error codes, not errno's.
        errno = 0;
        SetLastError(ERROR_SUCCESS);
        const auto size = std::size_t(utf8.size());
        if (std::fwrite(utf8.data(), 1, size, stream) == size)
            return QString();
        return lastFailure();
    }
    // Whatever the C runtime holds goes first, so the text keeps its order.
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    if (std::fflush(stream) != 0)
        return lastFailure();
    const QString text = QString::fromUtf8(utf8);
    for (qsizetype done = 0; done < text.size();) {
        qsizetype chunk = std::min(kConsoleChunk, text.size() - done);
        // A surrogate pair stays in one piece.
        if (chunk < text.size() - done && text.at(done + chunk - 1).isHighSurrogate())
            --chunk;
        DWORD written = 0;
        if (!WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16() + done), DWORD(chunk),
                           &written, nullptr)
            || written == 0)
            return qt_error_string(int(GetLastError()));
        done += qsizetype(written);
    }
    return QString();
}

QString flushText(std::FILE *stream)
{
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    if (std::fflush(stream) == 0)
        return QString();
    return lastFailure();
}

}  // namespace orvendal
