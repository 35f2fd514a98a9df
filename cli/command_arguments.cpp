/*
 * Turns the process's arguments into QStrings, from the wide command line on Windows and from argv
 * read as UTF-8 elsewhere.
 */
#include "cli/command_arguments.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace orvendal {

CommandArguments decodeCommandArguments(int argc, char *argv[])
{
    CommandArguments decoded;
#ifdef Q_OS_WIN
    // The wide command line: argv holds the ANSI code page's lossy copy.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            decoded.arguments.append(QString::fromWCharArray(wide[i]));
        // One block holds the array and its strings, so one LocalFree releases both.
        LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder runs when its result becomes a QString, so hasError() tells something only
        // after this line.
        const QString argument = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError() && decoded.undecodable.isEmpty())
            decoded.undecodable = argument;
        decoded.arguments.append(argument);
    }
#endif
    return decoded;
}

}  // namespace orvendal
