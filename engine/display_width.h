#pragma once

#include <QString>

namespace orvendal {

// Whether a user-perceived character takes two columns in a terminal or a
// fixed-pitch editor: its first code point is East Asian Width F or W
// (＠, あ, 😀).
bool isWideCharacter(QStringView character);

// The columns a line takes there: two for every wide character, one for
// every other.
int displayWidth(const QString &line);

}  // namespace orvendal
