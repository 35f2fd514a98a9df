#pragma once

#include <QPainterPath>

namespace orvendal {

// The outline with every edge moved outward by `strength` pixels, holes
// shrinking as strokes thicken: what a font without a bold face is drawn
// with in bold. Each point of the control polygon moves along the bisector
// of its two edges, as FreeType's own emboldening does, so the cost grows
// with the points and not with the size.
QPainterPath emboldenedOutline(const QPainterPath &outline, qreal strength);

}  // namespace orvendal
