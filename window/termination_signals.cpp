/*
 * Turns SIGTERM and SIGINT into an ordinary close of the window. The handler only writes a byte to
 * one end of a socket pair; a notifier on the other end wakes the event loop, which reads it and
 * closes the window. Outside Unix nothing is installed.
 */
#include "termination_signals.h"

#include <QWidget>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace orvendal {

#ifdef Q_OS_UNIX
namespace {

int g_signalSocket[2] = {-1, -1};

void OnTerminationSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignals(QWidget *window)
{
    // An existing pair is reused. If none can be made, the signals keep their current handling.
    if (g_signalSocket[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_signalSocket[1], &byte, 1);
        window->close();
    });

    // The handlers go in last, when the socket they write to already exists.
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#else
void CloseOnTerminationSignals(QWidget *)
{
}
#endif

}  // namespace orvendal
