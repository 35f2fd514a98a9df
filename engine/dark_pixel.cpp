#include "engine/dark_pixel.h"

#include "engine/round_half_even.h"

namespace orvendal {

std::int16_t isDarkPixel(Colour colour)
{
    // C++'s % keeps the sign of the dividend, which is the rule wanted here.
    const double a = colour % 256;
    const double b = (colour % 65536) / 256.0; // green plus red / 256, not an integer
    const double d = roundHalfEven(colour / 65536.0);
    const std::int32_t average = roundHalfEven((a + b + d) / 3.0);
    return average < 128 ? 1 : 0;
}

}  // namespace orvendal
