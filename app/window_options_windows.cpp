#include "app/window_options.h"

namespace orvendal {

bool hasDisplay(const QStringList &)
{
    return true; // every Windows session has its desktop
}

}  // namespace orvendal
