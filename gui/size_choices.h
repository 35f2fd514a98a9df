#pragma once

#include <QList>

namespace orvendal {

// The sizes the size list offers, in points, and the one chosen at start.
const QList<int> &sizeChoices();
inline constexpr int kDefaultSizeIndex = 3; // 50 points

}  // namespace orvendal
