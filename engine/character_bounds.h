#pragma once

#include <QString>

#include <optional>

namespace orvendal {

// What one user-perceived character may carry. A grapheme cluster has no
// length of its own: marks, joiners and spacing vowel signs can be added
// without end, and each one costs drawing time and picture.
//
// Code points: a starter and the 30 non-starters that Unicode's stream-safe
// text format allows after it is 31; the longest emoji sequences Unicode
// recommends (a kiss or a couple with two skin tones) have 10. 32 holds both
// with room, and starters joined without end (emoji by ZWJ, spacing vowel
// signs) are cut off at the same count.
inline constexpr int kMaxCodePointsPerCharacter = 32;
// Picture: a recommended emoji sequence that the font cannot join is drawn
// as its parts side by side, at most seven emoji of about an em each; the
// widest single glyphs (U+FDFD, the three-em dash) stay within four. Eight
// ems a character bounds the picture of 25 characters whatever they hold.
inline constexpr int kMaxEmsPerCharacter = 8;

// The position, from 1, of the first character with more code points than
// a character may carry, or nothing.
std::optional<int> firstOverlongCharacter(const QString &text);

// The widest drawing, in pixels, one character may reach with an em this wide.
int maxCharacterPixels(double emPixels);

}  // namespace orvendal
