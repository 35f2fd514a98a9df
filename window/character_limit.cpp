#include "character_limit.h"

#include "text_characters.h"

namespace orvendal {

CharacterLimitValidator::CharacterLimitValidator(int limit, QObject *parent)
    : QValidator(parent), m_limit(limit)
{
}

QValidator::State CharacterLimitValidator::validate(QString &input, int &) const
{
    return CharacterCount(input) <= m_limit ? Acceptable : Invalid;
}

}  // namespace orvendal
