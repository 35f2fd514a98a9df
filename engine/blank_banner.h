#pragma once

#include "engine/make_banner.h"

#include <QString>

namespace orvendal {

// True when the text has something to see but the run drew not one dark
// cell: the font has no visible glyphs for it. The banner is still made.
bool isBlankBanner(const QString &text, const RunResult &result);

// What the user is told then, naming the family that was used.
QString blankBannerMessage(const QString &fontFamily);

}  // namespace orvendal
