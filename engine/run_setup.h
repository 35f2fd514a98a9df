#pragma once

namespace orvendal {

struct BannerSettings;
class GlyphTable;
class RasterSurface;

// What every run prepares before the banner is made, in the window's order.
void fillGlyphTable(GlyphTable &table, const BannerSettings &settings);
// Size, name, italic, bold: the name is matched at the size already set.
// Vertical forms only in vertical writing, so horizontal text keeps its forms.
void setSurfaceFont(RasterSurface &surface, const BannerSettings &settings);

}  // namespace orvendal
