/*
 * Checks the offered sizes while compiling and hands them to Qt code as one shared list, in which
 * the default's position is looked up.
 */
#include "gui/size_choices.h"

#include "engine/banner_settings.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace orvendal {

// Equal neighbours count as a match too, so 30, 30 would stop the build just as 40, 30 would.
static_assert(std::ranges::adjacent_find(kSizeChoices, std::greater_equal<>()) == std::end(kSizeChoices),
              "the sizes offered rise from the smallest a run accepts to the largest");
static_assert(std::ranges::find(kSizeChoices, kDefaultPoints) != std::end(kSizeChoices),
              "the default size is one of those offered");

const QList<int> &sizeChoices()
{
    static const QList<int> sizes(std::begin(kSizeChoices), std::end(kSizeChoices));
    return sizes;
}

int defaultSizeIndex()
{
    return int(sizeChoices().indexOf(kDefaultPoints));
}

}  // namespace orvendal
