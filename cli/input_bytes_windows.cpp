#include "cli/input_bytes.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <qt_windows.h>

namespace orvendal {

namespace {

// As much as one read takes; a longer line comes in several.
constexpr DWORD kConsoleChunk = 4096;
constexpr char16_t kEndOfInput = u'\x1A'; // Ctrl+Z

}  // namespace

int InputBytes::more()
{
    if (m_ended)
        return EOF;
    const auto handle = HANDLE(_get_osfhandle(_fileno(m_input)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        errno = 0;
        SetLastError(ERROR_SUCCESS);
        const int byte = std::getc(m_input);
        if (byte == EOF && std::ferror(m_input)) {
            const DWORD error = GetLastError();
            m_failure = error != ERROR_SUCCESS ? qt_error_string(int(error))
                                               : QString::fromLocal8Bit(std::strerror(errno));
        }
        return byte;
    }
    // Up to Enter, with its CR LF; a surrogate pair cut by a full buffer
    // waits for its second half.
    QString typed;
    wchar_t chunk[kConsoleChunk];
    do {
        DWORD read = 0;
        if (!ReadConsoleW(handle, chunk, kConsoleChunk, &read, nullptr)) {
            m_failure = qt_error_string(int(GetLastError()));
            return EOF;
        }
        typed += QString::fromWCharArray(chunk, qsizetype(read));
    } while (!typed.isEmpty() && typed.back().isHighSurrogate());
    if (const qsizetype end = typed.indexOf(kEndOfInput); end >= 0) {
        typed.truncate(end);
        m_ended = true;
    }
    m_typed = typed.toUtf8();
    m_taken = 0;
    if (m_typed.isEmpty())
        return EOF;
    return static_cast<unsigned char>(m_typed.at(m_taken++));
}

}  // namespace orvendal
