#include "engine_banner.h"

#include "banner_layout.h"
#include "banner_run.h"
#include "image_surface.h"
#include "recording_sinks.h"

#include <algorithm>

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

QList<int> blockColumns(const BannerSettings &settings)
{
    ImageSurface surface;
    setSurfaceFont(surface, settings);
    const BannerLayout layout = bannerLayoutFor(settings, surface);
    surface.setSize(layout.surfaceWidth, layout.surfaceHeight);
    surface.setScanArea(2 * layout.columnCount(), 4 * layout.bandCount());
    QList<int> columns;
    for (const QString &block : detail::chunks(splitCharacters(settings.text), layout.chunkLength)) {
        surface.clear();
        surface.drawText(block);
        columns.append(layout.columnsHolding(surface.drawnWidth()));
    }
    return columns;
}

}  // namespace orvendal::testing
