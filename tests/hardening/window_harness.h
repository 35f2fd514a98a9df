#pragma once

// The window harness and the command as a process, plus the layout a run gets.

#include "banner_layout.h"
#include "banner_process.h"
#include "form1_harness.h"
#include "image_surface.h"
#include "text_characters.h"

namespace orvendal::hardening {

using testing::CommandOutcome;
using testing::FileLines;
using testing::Harness;
using testing::kInputControls;
using testing::MakeHarness;
using testing::RunCommand;

// The layout a run of `text` gets with these font settings, as the surface reports them.
inline BannerLayout LayoutFor(const QString &text, const QString &font, double points, bool bold,
                              bool italic, bool horizontal)
{
    ImageSurface surface;
    surface.SetFontSize(points);
    surface.SetFontName(font);
    surface.SetFontItalic(italic);
    surface.SetFontBold(bold);
    return ComputeBannerLayout(LayoutInputFor(CharacterCount(text), horizontal, surface));
}

}  // namespace orvendal::hardening
