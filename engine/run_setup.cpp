/*
 * Carries a run's settings into the glyph table and the drawing surface.
 */
#include "run_setup.h"

#include "banner_settings.h"
#include "glyph_table.h"
#include "raster_surface.h"

namespace orvendal {

void fillGlyphTable(GlyphTable &table, const BannerSettings &settings)
{
    // Auto leaves settings.replacement unread, so it may be empty or too long then: checkChoices
    // examines it only for Specified.
    if (settings.glyphMode == GlyphMode::Auto)
        table.fillAuto();
    else
        table.fillSpecified(settings.replacement);
}

void setSurfaceFont(RasterSurface &surface, const BannerSettings &settings)
{
    surface.setFontSize(settings.fontSize);
    surface.setFontName(settings.fontName);
    surface.setFontItalic(settings.italic);
    surface.setFontBold(settings.bold);
    surface.setVerticalForms(!settings.horizontal && settings.verticalForms);
}

}  // namespace orvendal
