#include "cli/standard_streams.h"

#include <cstdio>
#include <initializer_list>
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>

namespace orvendal {

namespace {

constexpr UINT kInterruptedStatus = 128 + 2; // 128 + SIGINT

BOOL WINAPI onConsoleControl(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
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
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

}  // namespace orvendal
