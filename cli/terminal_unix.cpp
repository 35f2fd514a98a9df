/*
 * Asks the stream's descriptor whether it is a terminal and how wide; an unset size yields 0
 * columns.
 */
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace orvendal {

bool isTerminal(std::FILE *stream)
{
    return ::isatty(fileno(stream));
}

int windowColumns(std::FILE *stream)
{
    winsize size{};
    if (::ioctl(fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

}  // namespace orvendal
