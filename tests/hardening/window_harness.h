#pragma once

// The window harness and the command as a process, plus the layout a run gets.

#include "banner_layout.h"
#include "banner_settings.h"
#include "banner_process.h"
#include "engine_banner.h"
#include "main_window_harness.h"
#include "image_surface.h"
#include "text_characters.h"

namespace orvendal::hardening {

using testing::CommandOutcome;
using testing::readFileLines;
using testing::blockColumns;
using testing::Harness;
using testing::kInputControls;
using testing::makeHarness;
using testing::runCommand;

inline BannerSettings settingsFor(const QString &text, const QString &font, double points, bool bold,
                                  bool italic, bool horizontal)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = font;
    settings.fontSize = points;
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = horizontal;
    return settings;
}

// The shape of the banner a run of `text` gets with these font settings.
inline BannerLayout layoutFor(const QString &text, const QString &font, double points, bool bold,
                              bool italic, bool horizontal)
{
    return bannerLayoutFor(settingsFor(text, font, points, bold, italic, horizontal), ImageSurface());
}

}  // namespace orvendal::hardening
