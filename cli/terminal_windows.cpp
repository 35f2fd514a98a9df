/*
 * Answers through the stream's C runtime descriptor and its console handle.
 */
#include "cli/terminal.h"

#include <io.h>
#include <qt_windows.h>

namespace orvendal {

bool isTerminal(std::FILE *stream)
{
    return _isatty(_fileno(stream));
}

int windowColumns(std::FILE *stream)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    const auto handle = HANDLE(_get_osfhandle(_fileno(stream)));
    if (!GetConsoleScreenBufferInfo(handle, &info))
        return 0;
    // Both edges are inclusive: Left 0 and Right 79 give 80.
    return info.srWindow.Right - info.srWindow.Left + 1;
}

}  // namespace orvendal
