#include "run_setup.h"

#include "banner_settings.h"
#include "glyph_table.h"
#include "raster_surface.h"

namespace orvendal {

void FillGlyphTable(GlyphTable &table, const BannerSettings &settings)
{
    if (settings.glyphMode == GlyphMode::Auto)
        table.FillAuto();
    else
        table.FillSpecified(settings.replacement);
}

void SetSurfaceFont(RasterSurface &surface, const BannerSettings &settings)
{
    surface.SetFontSize(settings.fontSize);
    surface.SetFontName(settings.fontName);
    surface.SetFontItalic(settings.italic);
    surface.SetFontBold(settings.bold);
}

}  // namespace orvendal
