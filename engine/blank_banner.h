#pragma once

#include "engine/banner_settings.h"
#include "engine/make_banner.h"

#include <QString>

#include <optional>

namespace orvendal {

// True when the text has something to see but the run drew not one dark
// cell: the font has no visible glyphs for it. The banner is still made.
bool isBlankBanner(const QString &text, const RunResult &result);

// What the user is told then, naming the family that was used.
QString blankBannerMessage(const QString &fontFamily);

// What the user is told when the replacement chosen has nothing to see (a
// space, a pasted Tab made one): every dark cell became a blank.
QString blankReplacementMessage();

// What the user is told of a finished banner of `settings.text` that shows
// nothing though the text has something to see, whichever made it blank:
// the font drew nothing, or it did and the replacement is blank. Nothing for
// a banner with something to see, nor for a text that is blank itself.
std::optional<QString> blankBannerNotice(const BannerSettings &settings, const RunResult &result,
                                         const QString &fontFamily);

}  // namespace orvendal
