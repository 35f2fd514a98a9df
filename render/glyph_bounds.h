#pragma once

#include <QtGlobal>

namespace orvendal {

// What the ink bounds allow around the glyphs' own boxes for smoothing, in
// pixels; no pixel past a box is dark, as coverage never leaves the outline.
// GlyphTiles gives the bounds of a text's glyphs.
inline constexpr qreal kSmoothingMargin = 1;

}  // namespace orvendal
