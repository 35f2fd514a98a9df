#include "engine/round_half_even.h"

#include <cmath>

namespace orvendal {

std::int32_t roundHalfEven(double value)
{
    // Explicit instead of std::nearbyint, which depends on the FPU's current mode.
    double rounded = std::round(value); // halves away from zero
    if (std::abs(rounded - value) == 0.5)
        rounded = 2.0 * std::round(value / 2.0); // exact: halving a double loses nothing
    return static_cast<std::int32_t>(rounded);
}

}  // namespace orvendal
