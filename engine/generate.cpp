/*
 * Instantiates the generateWith loop for the abstract surface and sink types, so callers can run
 * it without including the template.
 */
#include "generate.h"

#include "generate_loop.h"
#include "line_sink.h"
#include "progress_sink.h"
#include "raster_surface.h"

namespace orvendal {

GenerateResult generate(const BannerSettings &settings, const GlyphTable &table,
                         RasterSurface &surface, LineSink &lines, ProgressSink &progress)
{
    return generateWith(settings, table, surface, lines, progress);
}

}  // namespace orvendal
