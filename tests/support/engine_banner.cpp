#include "engine_banner.h"

#include "banner_run.h"
#include "image_surface.h"
#include "recording_sinks.h"

namespace orvendal::testing {

QStringList engineBanner(const BannerSettings &settings)
{
    ImageSurface surface;
    RecordingLineSink lines;
    RecordingProgressSink progress;
    if (makeBanner(settings, surface, lines, progress).outcome != GenerateOutcome::Completed)
        return {};
    return lines.lines;
}

}  // namespace orvendal::testing
