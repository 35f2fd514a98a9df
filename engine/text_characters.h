#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// User-perceived characters (grapheme clusters): a surrogate pair, an emoji
// sequence or a letter with its combining marks is one character.
QStringList SplitCharacters(const QString &text);
int CharacterCount(const QString &text);

}  // namespace orvendal
