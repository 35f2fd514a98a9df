#pragma once

#include <QValidator>

namespace orvendal {

// Refuses an edit that would leave more than `limit` user-perceived characters,
// counted as the run counts them (an emoji or an accented letter is one).
// Line breaks and tabs become spaces, as the box shows them.
class CharacterLimitValidator final : public QValidator {
public:
    CharacterLimitValidator(int limit, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    int m_limit;
};

}  // namespace orvendal
