/*
 * Looks a code point up by binary search in ranges that must be sorted and disjoint.
 */
#include "engine/emoji_presentation.h"

#include "emoji_presentation_table.h"

#include <algorithm>

namespace orvendal {

bool hasEmojiPresentation(char32_t codePoint)
{
    using emoji_presentation_table::kRanges;
    const auto after = std::upper_bound(kRanges.begin(), kRanges.end(), codePoint,
                                        [](char32_t point, const auto &range) { return point < range.first; });
    // The begin test comes first, so `after - 1` always names a range.
    return after != kRanges.begin() && codePoint <= (after - 1)->last;
}

}  // namespace orvendal
