#pragma once

#include <QStringList>

namespace orvendal {

struct LayoutInput;

// The display columns of the banner the layout gives, each cell taking
// `cellColumns`.
int bannerColumns(const LayoutInput &input, int cellColumns);

// The most characters, up to the text limit, whose banner fits `width`
// display columns; 0 when not even one does. In vertical writing every
// character is a block of its own, so it is 0 or the limit.
// `input.characterCount` is not read.
int charactersThatFit(LayoutInput input, int cellColumns, int width);

// The text in rows of at most `maxCharacters` characters, each to become a
// banner of its own. Rows break where Unicode's line breaking allows (after
// spaces, between ideographs, never before 。 or a small kana), else between
// any two characters when a word is longer than a row; never inside a
// character. Spaces at a break are dropped. A text that fits is one row, as given.
QStringList wrapIntoRows(const QString &text, int maxCharacters);

}  // namespace orvendal
