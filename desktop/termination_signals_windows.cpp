#include "desktop/termination_signals.h"

namespace orvendal {

// A window program on Windows gets neither signal: nothing to listen for.
void onTerminationSignals(QObject *, std::function<void()>)
{
}

}  // namespace orvendal
