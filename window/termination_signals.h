#pragma once

#include <atomic>

class QWidget;

namespace orvendal {

// SIGTERM and SIGINT close the window as its close box does. A run sees the
// signal at its very next cell, through terminationRequested, and stops there
// with only complete lines in the file. Nothing on Windows.
void closeOnTerminationSignals(QWidget *window);

namespace detail {
// Lock-free, so the signal handler may set it.
extern std::atomic<bool> g_terminationRequested;
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace detail

// True once SIGTERM or SIGINT has arrived. Inline: a run asks at every cell.
inline bool terminationRequested()
{
    return detail::g_terminationRequested.load(std::memory_order_relaxed);
}

}  // namespace orvendal
