#include "render/address_space.h"

namespace orvendal {

// Windows sets no such limit on a process: an allocation refused is a null
// picture, which the renderer reports.
bool addressSpaceHolds(qint64)
{
    return true;
}

}  // namespace orvendal
