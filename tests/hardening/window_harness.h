#pragma once

// The window harness and the command as a process, plus the layout a run gets.

#include "banner_layout.h"
#include "banner_process.h"
#include "main_window_harness.h"
#include "image_surface.h"
#include "text_characters.h"

namespace orvendal::hardening {

using testing::CommandOutcome;
using testing::readFileLines;
using testing::Harness;
using testing::kInputControls;
using testing::makeHarness;
using testing::runCommand;

// The layout a run of `text` gets with these font settings, as the surface reports them.
inline BannerLayout layoutFor(const QString &text, const QString &font, double points, bool bold,
                              bool italic, bool horizontal)
{
    ImageSurface surface;
    surface.setFontSize(points);
    surface.setFontName(font);
    surface.setFontItalic(italic);
    surface.setFontBold(bold);
    return computeBannerLayout(layoutInputFor(countCharacters(text), horizontal, surface));
}

}  // namespace orvendal::hardening
