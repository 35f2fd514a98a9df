#include "engine_banner.h"

#include "banner_settings.h"
#include "generate.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "recording_sinks.h"
#include "run_setup.h"

namespace orvendal::testing {

QStringList EngineBanner(const BannerSettings &settings)
{
    GlyphTable table;
    FillGlyphTable(table, settings);
    ImageSurface surface;
    SetSurfaceFont(surface, settings);
    RecordingLineSink lines;
    RecordingProgressSink progress;
    if (Generate(settings, table, surface, lines, progress).outcome != GenerateOutcome::Completed)
        return {};
    return lines.lines;
}

}  // namespace orvendal::testing
