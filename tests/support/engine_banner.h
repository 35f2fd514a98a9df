#pragma once

#include <QList>
#include <QStringList>

namespace orvendal {
struct BannerSettings;
}

namespace orvendal::testing {

// What the engine alone makes of the settings on a fresh Qt surface, prepared
// as the window prepares a run; empty when the run does not complete.
QStringList engineBanner(const BannerSettings &settings);

// The width in cells of each block of lines (one for horizontal writing, one a
// character for vertical) of that banner: the layout's, or as far as the
// surface says the block's drawing reaches when that is further.
QList<int> blockColumns(const BannerSettings &settings);

}  // namespace orvendal::testing
