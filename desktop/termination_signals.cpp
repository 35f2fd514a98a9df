/*
 * Holds the flag that terminationRequested() reads, false until a signal arrives.
 */
#include "desktop/termination_signals.h"

namespace orvendal {

std::atomic<bool> detail::g_terminationRequested = false;

}  // namespace orvendal
