#pragma once

#include <QString>

class QLocale;

namespace orvendal {

// How characters of ambiguous East Asian Width (■ ● ★ ※) read: wide in
// Chinese, Japanese and Korean terminals and editors, narrow elsewhere.
enum class AmbiguousWidth {
    Narrow,
    Wide,
};

// Wide where the locale's language is Chinese, Japanese or Korean.
AmbiguousWidth ambiguousWidthIn(const QLocale &locale);

// Whether a user-perceived character takes two columns in a terminal or a
// fixed-pitch editor, as the Unicode data the build read has it: its first
// code point is East Asian Width F or W (＠, あ, 😀), or has an emoji
// presentation of its own or through U+FE0F after it (❤️), or is of
// ambiguous width read wide.
bool isWideCharacter(QStringView character, AmbiguousWidth ambiguous = AmbiguousWidth::Narrow);

// The columns a line takes there: two for every wide character, one for
// every other.
int displayWidth(const QString &line, AmbiguousWidth ambiguous = AmbiguousWidth::Narrow);

}  // namespace orvendal
