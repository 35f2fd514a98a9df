#include "app/process_start.h"

namespace orvendal {

// Nothing to do: the C runtime keeps the standard descriptors' numbers even
// when the process was started without the handles, and a write to one
// fails; Qt's files are handles, never those numbers. A pipe whose reader
// has gone fails the write (ERROR_NO_DATA) without a signal.
void prepareProcess()
{
}

}  // namespace orvendal
