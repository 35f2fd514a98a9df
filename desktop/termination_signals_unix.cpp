#include "desktop/termination_signals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvendal {

namespace {

int g_signalSocket[2] = {-1, -1};

void onTerminationSignal(int)
{
    // Only async-signal-safe work here. The flag stops a run at its next
    // band; the byte wakes the event loop to close an idle window.
    const int savedErrno = errno; // the interrupted code may be about to read it
    detail::g_terminationRequested.store(true, std::memory_order_relaxed);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void onTerminationSignals(QObject *receiver, std::function<void()> close)
{
    if (g_signalSocket[0] < 0) {
        // Close-on-exec: an editor holding it could end this program with one byte.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSocket) != 0)
            return;
        // A burst of signals must not block the handler once the socket is full.
        ::fcntl(g_signalSocket[0], F_SETFL, ::fcntl(g_signalSocket[0], F_GETFL) | O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, receiver);
    QObject::connect(notifier, &QSocketNotifier::activated, receiver, [close = std::move(close)] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_signalSocket[1], &byte, 1);
        close();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace orvendal
