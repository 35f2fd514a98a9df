#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvendal {

// Where a window's frame, title bar included, goes to sit in the middle of the
// screen's free area. A frame larger than the area keeps its top-left corner,
// and so its title bar, on the screen.
QPoint centredFrameTopLeft(const QRect &available, const QSize &frame);

}  // namespace orvendal
