#pragma once

#include "engine/colour.h"

#include <cstdint>

namespace orvendal {

// 1 when the pixel counts as dark, else 0: the rounded
// mean of red, green + red / 256 and the rounded blue-and-below byte, strictly
// below 128. A read outside the picture (-1) counts as dark.
std::int16_t isDarkPixel(Colour colour);

// The same answer as isDarkPixel for every colour, in integers, for the cell
// loop. With d the blue byte plus the half-even rounded carry of
// (G * 256 + R) / 65536, the mean is (256 (R + G + d) + R) / 768, and it rounds
// below 128 exactly when that sum is below 97920 (127.5 * 768; the tie rounds
// to the even 128, which is light).
inline int countsAsDark(Colour colour)
{
    if (colour < 0 || colour > 0xFFFFFF)
        return isDarkPixel(colour);
    const int red = colour & 0xff;
    const int channels = red + ((colour >> 8) & 0xff) + (colour >> 16);
    // The carry adds at most one, so only sums of 381 and 382 need it.
    if (channels <= 380)
        return 1;
    if (channels >= 383)
        return 0;
    const int low = colour & 0xffff;
    const int carry = low > 0x8000 || (low == 0x8000 && ((colour >> 16) & 1));
    return 256 * (channels + carry) + red < 97920 ? 1 : 0;
}

}  // namespace orvendal
