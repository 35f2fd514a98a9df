#pragma once

#include "engine/settings_rules.h"

#include <QList>

namespace orvendal {

// The sizes the size list offers, in points: the smallest and the largest a
// run accepts, and every ten points from 30 to 150 between them. The shell
// completion offers the same.
inline constexpr int kSizeChoices[] = {kMinPoints, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, kMaxPoints};

const QList<int> &sizeChoices();
// Where the default size is among them: the one chosen at start.
int defaultSizeIndex();

}  // namespace orvendal
