/*
 * Finds a code point's width class by binary search in a table of ranges, which must be sorted and
 * must not overlap.
 */
#include "engine/east_asian_width.h"

#include "east_asian_width_table.h"

#include <algorithm>

namespace orvendal {

using east_asian_width_table::kRanges;

EastAsianWidth eastAsianWidth(char32_t codePoint)
{
    const auto after = std::upper_bound(kRanges.begin(), kRanges.end(), codePoint,
                                        [](char32_t point, const auto &range) { return point < range.first; });
    if (after == kRanges.begin())
        return EastAsianWidth::Other;
    // `after` is the first range starting beyond the code point, so only the one before it can
    // hold it; in a gap the answer is Other.
    const auto &range = *(after - 1);
    return codePoint <= range.last ? range.width : EastAsianWidth::Other;
}

const char *eastAsianWidthUnicodeVersion()
{
    return east_asian_width_table::kUnicodeVersion;
}

}  // namespace orvendal
