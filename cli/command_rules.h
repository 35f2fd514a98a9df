#pragma once

#include <QString>

#include <limits>
#include <optional>

namespace orvendal {

// The command draws at this resolution unless told another (--dpi); the
// window at the screen's.
inline constexpr int kCommandDotsPerInch = 96;
inline constexpr int kMinDotsPerInch = 72;  // a classic low-resolution screen
inline constexpr int kMaxDotsPerInch = 480; // 500 % scaling; the picture grows with its square
// The columns a row of banners may be given: any whole number that fits an int.
inline constexpr int kMinColumns = 1;
inline constexpr int kMaxColumns = std::numeric_limits<int>::max();

// Why the command's input cannot run, in the words the user is told. An
// argument that is not UTF-8, shown with replacement characters; a text (a
// line of standard input) that is not.
QString undecodableArgumentMessage(const QString &shown);
QString undecodableTextMessage();
// The columns the banner must fit, from kMinColumns to kMaxColumns (0 when
// the value was not a number). Given once, as a number or as the terminal's.
std::optional<QString> checkWidth(int columns);
QString widthGivenTwiceMessage();
// --char and --braille: each says what every cell is drawn with.
QString glyphsGivenTwiceMessage();
// Whether one character, `characterColumns` wide, fits `width` columns.
std::optional<QString> checkFit(int width, int characterColumns);
// The character at `position` (from 1) of a text, whose banner alone is
// `characterColumns` wide as it is drawn, does not fit `width` columns.
QString characterWiderThanWidthMessage(int width, int position, const QString &character, int characterColumns);
std::optional<QString> checkDotsPerInch(int dotsPerInch);

// What is said of a line of standard input, numbered from 1.
QString atInputLine(const QString &message, int lineNumber);

}  // namespace orvendal
