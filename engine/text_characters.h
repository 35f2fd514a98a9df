#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvendal {

// User-perceived characters (grapheme clusters): a surrogate pair, an emoji
// sequence or a letter with its combining marks is one character.
QStringList splitCharacters(const QString &text);
int countCharacters(const QString &text);

// The text as a one-line box shows it: every line break (CR LF counted once)
// and every tab becomes one space, so what is drawn and counted is what is seen.
QString singleLineText(const QString &text);

// Control characters (C0, DEL and C1) cannot be what the user meant to draw.
// Tabs and line breaks are not among them once singleLineText has made them spaces.
bool isControlCharacter(char32_t codePoint);
// A control character found in a text, NUL included.
struct ControlCharacter {
    char32_t codePoint = 0;
    int position = 0; // which user-perceived character of the text it is, from 1
};
// The first control character in the text; nothing when there is none.
std::optional<ControlCharacter> firstControlCharacter(const QString &text);
QString withoutControlCharacters(const QString &text);

// Anything but spaces, controls and invisible format characters.
bool hasVisibleCharacters(const QString &text);

}  // namespace orvendal
