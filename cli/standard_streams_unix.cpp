#include "cli/standard_streams.h"

namespace orvendal {

// Nothing to do: the streams carry bytes as they are, and Ctrl+C's SIGINT
// ends the process before an output file takes the banner's place.
void prepareStandardStreams()
{
}

}  // namespace orvendal
