#include "app/running_mark.h"

#include <windows.h>

namespace orvendal {

void markRunning()
{
    // Held open to the end: Windows closes it with the process, however it ends.
    (void)CreateMutexW(nullptr, FALSE, L"" ORVENDAL_RUNNING_MUTEX);
}

}  // namespace orvendal
