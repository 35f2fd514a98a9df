#pragma once

#include <QStringList>

namespace orvendal {
struct BannerSettings;
}

namespace orvendal::testing {

// What the engine alone makes of the settings on a fresh Qt surface, prepared
// as the window prepares a run; empty when the run does not complete.
QStringList engineBanner(const BannerSettings &settings);

}  // namespace orvendal::testing
