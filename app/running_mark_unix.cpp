#include "app/running_mark.h"

namespace orvendal {

void markRunning()
{
}

}  // namespace orvendal
