#include "cli/command_arguments.h"

#include <qt_windows.h>
#include <shellapi.h>

namespace orvendal {

CommandArguments decodeCommandArguments(int argc, char *argv[])
{
    // The wide command line: argv holds the ANSI code page's lossy copy.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    CommandArguments decoded;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            decoded.arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
    }
    return decoded;
}

}  // namespace orvendal
