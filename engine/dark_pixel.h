#pragma once

#include "colour.h"

#include <cstdint>

namespace orvendal {

// 1 when the pixel counts as dark, else 0. A read outside the picture (-1)
// counts as dark.
std::int16_t IsDarkPixel(Colour colour);

}  // namespace orvendal
