#pragma once

#include <atomic>
#include <functional>

class QObject;

namespace orvendal {

// SIGTERM and SIGINT call `close` from the event loop, for as long as
// `receiver` lives: the window closes as its close box closes it. A run sees
// the signal when it next asks, after its band, through terminationRequested,
// and stops there with only complete lines in the file. Nothing on Windows.
void onTerminationSignals(QObject *receiver, std::function<void()> close);

namespace detail {
// Lock-free, so the signal handler may set it.
extern std::atomic<bool> g_terminationRequested;
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace detail

// True once SIGTERM or SIGINT has arrived.
inline bool terminationRequested()
{
    return detail::g_terminationRequested.load(std::memory_order_relaxed);
}

}  // namespace orvendal
