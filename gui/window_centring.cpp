/*
 * Halves the spare space on each axis: a frame 800 wide in an area of 1920 starts 560 in.
 */
#include "gui/window_centring.h"

#include <algorithm>

namespace orvendal {

QPoint centredFrameTopLeft(const QRect &available, const QSize &frame)
{
    return {available.left() + std::max(0, (available.width() - frame.width()) / 2),
            available.top() + std::max(0, (available.height() - frame.height()) / 2)};
}

}  // namespace orvendal
