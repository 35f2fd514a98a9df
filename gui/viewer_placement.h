#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvendal {

// Where the banner viewer's frame goes: beside the main window's frame,
// right of it or else left of it, top edges level, where the screen's free
// area has room for the whole viewer; else over the main window's middle.
// Either way as much of it on the free area as fits, its title bar first.
QPoint viewerFrameTopLeft(const QRect &available, const QRect &mainFrame, const QSize &viewerFrame);

}  // namespace orvendal
