#include "app/window_options.h"

#include "cli/stream_text.h"

#include <cstdio>

#include <qt_windows.h>

namespace orvendal {

int showOptionsText(const QString &text)
{
    const HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool hasStream = given && given != INVALID_HANDLE_VALUE && GetFileType(given) != FILE_TYPE_UNKNOWN;
    DWORD mode = 0;
    const bool givenConsole = hasStream && GetConsoleMode(given, &mode);
    if (hasStream && !givenConsole) {
        // Redirected to a file or a pipe: as the C runtime writes text.
        std::fputs(text.toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // A console given as standard output, or else the one of the program
    // that started this one, which has gone on to its prompt meanwhile: there
    // the text starts on a line of its own.
    const bool parentsConsole = !givenConsole && AttachConsole(ATTACH_PARENT_PROCESS);
    if ((givenConsole || parentsConsole) && std::freopen("CONOUT$", "w", stdout)) {
        const QString shown = parentsConsole ? u'\n' + text : text;
        return writeText(stdout, shown.toUtf8()).isEmpty() && flushText(stdout).isEmpty() ? 0 : 1;
    }
    QString boxed = text;
    while (boxed.endsWith(u'\n'))
        boxed.chop(1);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(boxed.utf16()), L"Orvendal", MB_OK | MB_ICONINFORMATION);
    return 0;
}

bool hasDisplay(const QStringList &)
{
    return true; // every Windows session has its desktop
}

}  // namespace orvendal
