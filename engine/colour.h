#pragma once

#include <cstdint>

namespace orvendal {

// A pixel as 0x00BBGGRR, red in the low byte.
using Colour = std::int32_t;

// What a read outside the picture returns.
inline constexpr Colour kInvalidColour = -1;

}  // namespace orvendal
