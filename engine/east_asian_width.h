#pragma once

namespace orvendal {

// A code point's East Asian Width, from the Unicode Character Database the
// build read (Debian's unicode-data). Neutral, Narrow and Halfwidth are one
// class here: none of them is ever two columns.
enum class EastAsianWidth : unsigned char { Other, Ambiguous, Wide, Fullwidth };

EastAsianWidth eastAsianWidth(char32_t codePoint);

// The Unicode version of that data, such as "15.0.0".
const char *eastAsianWidthUnicodeVersion();

}  // namespace orvendal
