#pragma once

#include "engine/banner_settings.h"
#include "render/image_renderer.h"

#include <QList>
#include <QStringList>

namespace orvendal::testing {

// Settings with these choices, the rest as the window starts.
BannerSettings settingsFor(const QString &text, const QString &font, double points, bool bold = false,
                           bool italic = false, bool horizontal = true);

// The same with every dark cell the replacement `mark`.
BannerSettings markedSettingsFor(const QString &text, const QString &font, double points, const QString &mark);

// What the engine makes of the settings on a fresh Qt renderer at the
// screen's resolution, holding at most `heldPixels` of its picture at once;
// empty when the run does not complete.
QStringList engineBanner(const BannerSettings &settings, qsizetype heldPixels = ImageRenderer::kHeldPixels);

// The same banner made without the engine's layout or cell loop: the layout's
// arithmetic written out again here and every pixel read one at a time, with
// the dark test in real numbers. The oracle the engine is checked against.
QStringList referenceBanner(const BannerSettings &settings);

// The width in cells of each block of lines (one for horizontal writing, one a
// character for vertical) of the reference banner.
QList<int> blockColumns(const BannerSettings &settings);

}  // namespace orvendal::testing
