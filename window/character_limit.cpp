#include "character_limit.h"

#include "text_characters.h"

namespace orvendal {

CharacterLimitValidator::CharacterLimitValidator(int limit, QObject *parent)
    : QValidator(parent), m_limit(limit)
{
}

QValidator::State CharacterLimitValidator::validate(QString &input, int &position) const
{
    // A pasted line break or tab would show as a space yet draw otherwise:
    // make it one. Other control characters are dropped: nothing draws them.
    const auto typed = [](const QString &text) { return withoutControlCharacters(singleLineText(text)); };
    const QString line = typed(input);
    if (line != input) {
        position = int(typed(input.left(position)).size());
        input = line;
    }
    return countCharacters(input) <= m_limit ? Acceptable : Invalid;
}

}  // namespace orvendal
