#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// User-perceived characters (grapheme clusters): a surrogate pair, an emoji
// sequence or a letter with its combining marks is one character.
QStringList SplitCharacters(const QString &text);
int CharacterCount(const QString &text);

// The text as a one-line box shows it: every line break (CR LF counted once)
// and every tab becomes one space, so what is drawn and counted is what is seen.
QString SingleLineText(const QString &text);

}  // namespace orvendal
