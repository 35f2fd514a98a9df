/*
 * Picks a spot for the viewer's frame, then pushes it back into the free area, working on a
 * rectangle of the frame's size.
 */
#include "gui/viewer_placement.h"

#include <algorithm>

namespace orvendal {

namespace {

// Between the two frames, so that neither border hides the other.
constexpr int kGap = 8;

}  // namespace

QPoint viewerFrameTopLeft(const QRect &available, const QRect &mainFrame, const QSize &viewerFrame)
{
    QRect placed(QPoint(), viewerFrame);
    const int needed = viewerFrame.width() + kGap;
    // The difference counts free pixel columns: with right edges at 1919 and 1000 there are 919,
    // enough for a viewer 900 wide, which needs 908.
    if (available.right() - mainFrame.right() >= needed)
        placed.moveTopLeft(QPoint(mainFrame.right() + 1 + kGap, mainFrame.top()));
    else if (mainFrame.left() - available.left() >= needed)
        placed.moveTopLeft(QPoint(mainFrame.left() - needed, mainFrame.top()));
    else
        placed.moveCenter(mainFrame.center());
    // Left and top are set last so that they win: a frame larger than the area runs over at the
    // right and bottom.
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    return placed.topLeft();
}

}  // namespace orvendal
