#pragma once

#include "engine/banner_settings.h"

#include <QChar>
#include <QString>

namespace orvendal::testing {

// Unicode's Braille patterns written out from their dot numbers, apart from
// the engine's cell codes: dots 1, 2, 3, 7 down the left column and 4, 5, 6,
// 8 down the right; dot n adds 1 << (n - 1) to U+2800.
inline constexpr int kBrailleDotAt[4][2] = {{1, 4}, {2, 5}, {3, 6}, {7, 8}};

// The pattern with a dot wherever `dark` says a cell's pixel (row 0 to 3,
// column 0 or 1) is dark.
template<typename Dark>
QChar braillePattern(Dark dark)
{
    int bits = 0;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            if (dark(row, column))
                bits |= 1 << (kBrailleDotAt[row][column] - 1);
    return QChar(0x2800 + bits);
}

// Whether a cell with the pattern's dots has its pixel at row and column dark.
inline bool hasDot(QChar pattern, int row, int column)
{
    return (pattern.unicode() - 0x2800) >> (kBrailleDotAt[row][column] - 1) & 1;
}

// A blank cell among dots: the empty pattern unless told a space or an
// ideographic one.
inline QString blankAmongDots(BlankWidth blanks)
{
    switch (blanks) {
    case BlankWidth::Narrow:
        return QStringLiteral(" ");
    case BlankWidth::Wide:
        return QStringLiteral("\u3000");
    case BlankWidth::AsReplacement:
        break;
    }
    return QStringLiteral("\u2800");
}

}  // namespace orvendal::testing
