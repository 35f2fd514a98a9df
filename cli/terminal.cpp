#include "cli/terminal.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace orvendal {

namespace {

constexpr int kDefaultColumns = 80;

// 0 when the stream is no terminal or does not say.
int windowColumns(std::FILE *stream)
{
#ifdef Q_OS_WIN
    CONSOLE_SCREEN_BUFFER_INFO info;
    const auto handle = HANDLE(_get_osfhandle(_fileno(stream)));
    if (!GetConsoleScreenBufferInfo(handle, &info))
        return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (::ioctl(fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
#endif
}

}  // namespace

bool isTerminal(std::FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream));
#else
    return ::isatty(fileno(stream));
#endif
}

int terminalColumns()
{
    // Standard output first; when it is a pipe (| less), the terminal the
    // user looks at is still on standard error.
    for (std::FILE *stream : {stdout, stderr, stdin})
        if (const int columns = windowColumns(stream); columns > 0)
            return columns;
    bool isNumber = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &isNumber);
    return isNumber && columns > 0 ? columns : kDefaultColumns;
}

}  // namespace orvendal
