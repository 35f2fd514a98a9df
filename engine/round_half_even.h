#pragma once

#include <cstdint>

namespace orvendal {

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -0.5 -> 0). Every real-to-integer conversion of the engine goes through it.
std::int32_t roundHalfEven(double value);

}  // namespace orvendal
