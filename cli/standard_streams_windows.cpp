#include "cli/standard_streams.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>

namespace orvendal {

namespace {

constexpr UINT kInterruptedStatus = 128 + 2; // 128 + SIGINT
UINT g_consoleOutputCodePage = 0;            // the console's own, put back at the end

void restoreConsoleCodePage()
{
    if (g_consoleOutputCodePage != 0)
        SetConsoleOutputCP(g_consoleOutputCodePage);
}

BOOL WINAPI onConsoleControl(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        restoreConsoleCodePage();
        // As a signal ends a process: nothing more is written, no exit-time
        // code runs; the output file keeps its previous banner.
        TerminateProcess(GetCurrentProcess(), kInterruptedStatus);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void prepareStandardStreams()
{
    for (std::FILE *stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    DWORD mode = 0;
    const bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)
        || GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
    if (console && GetConsoleOutputCP() != CP_UTF8) {
        g_consoleOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleCodePage);
    }
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

}  // namespace orvendal
