#pragma once

#include <QValidator>

namespace orvendal {

// The text box takes a little more than a run accepts while typing, so an
// edit in the middle is not refused; the run says when it is too long.
inline constexpr int kTypingLimit = 40;

// Keeps a box to `limit` user-perceived characters, counted as the run counts
// them (an emoji or an accented letter is one): of a paste, what fits; a
// character typed into a full box, not at all. Line breaks and tabs become
// spaces, as the box shows them.
class CharacterLimitValidator final : public QValidator {
public:
    CharacterLimitValidator(int limit, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    int m_limit;
};

}  // namespace orvendal
