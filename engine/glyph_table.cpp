#include "engine/glyph_table.h"

#include "engine/banner_settings.h"
#include "engine/display_width.h"

#include <algorithm>

namespace orvendal {

void GlyphTable::fillAuto()
{
    // Column 0 has its ink near the top of the character cell, column 1 near
    // the bottom; down each column the glyphs carry more ink.
    static const char *const kAuto[9][kColumns] = {
        {" ", " "}, {"`", "."}, {"^", ","}, {"\"", "_"}, {"1", "r"},
        {"1", "x"}, {"Y", "n"}, {"T", "e"}, {"V", "a"},
    };
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < kColumns; ++column)
            m_entries[row][column] = QString::fromLatin1(kAuto[row][column]);
}

void GlyphTable::fillSpecified(const QString &replacement, bool wideBlanks)
{
    const QString blank = wideBlanks ? QStringLiteral("\u3000") : QStringLiteral(" ");
    m_entries[0] = {blank, blank};
    for (int row = 1; row < 9; ++row)
        m_entries[row] = {replacement, replacement};
}

int GlyphTable::cellColumns(AmbiguousWidth ambiguous) const
{
    int columns = 0;
    for (int row = 0; row < 9; ++row)
        for (const QString &glyph : m_entries[row])
            columns = std::max(columns, displayWidth(glyph, ambiguous));
    return columns;
}

bool blanksAreWide(const BannerSettings &settings)
{
    switch (settings.blankWidth) {
    case BlankWidth::Narrow:
        return false;
    case BlankWidth::Wide:
        return true;
    case BlankWidth::AsReplacement:
        break;
    }
    return isWideCharacter(settings.replacement, settings.ambiguousWidth);
}

GlyphTable glyphTableFor(const BannerSettings &settings)
{
    GlyphTable table;
    if (settings.glyphMode == GlyphMode::Auto)
        table.fillAuto();
    else
        table.fillSpecified(settings.replacement, blanksAreWide(settings));
    return table;
}

}  // namespace orvendal
