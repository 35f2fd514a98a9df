#include "cli/terminal.h"

#include <QtGlobal>

namespace orvendal {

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
