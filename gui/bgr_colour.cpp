/*
 * Unpacks red from the lowest byte: 0x00FFC0C0 becomes QColor(192, 192, 255).
 */
#include "gui/bgr_colour.h"

namespace orvendal {

QColor colourFromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xff), int(bgr >> 8 & 0xff), int(bgr >> 16 & 0xff));
}

}  // namespace orvendal
