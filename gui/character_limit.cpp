#include "gui/character_limit.h"

#include "engine/text_characters.h"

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
    QStringList characters = splitCharacters(input);
    const qsizetype excess = characters.size() - m_limit;
    if (excess <= 0)
        return Acceptable;
    // What went in last ends at the caret: a paste keeps what fits of it, a
    // character typed into a full box goes. Anything still too much, from the end.
    qsizetype caret = 0;
    for (qsizetype at = 0; caret < characters.size() && at < position; ++caret)
        at += characters[caret].size();
    const qsizetype cutFrom = std::max<qsizetype>(0, caret - excess);
    characters.remove(cutFrom, caret - cutFrom);
    characters.resize(m_limit);
    position = int(characters.mid(0, cutFrom).join(QString()).size());
    input = characters.join(QString());
    return Acceptable;
}

}  // namespace orvendal
