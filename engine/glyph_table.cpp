#include "glyph_table.h"

#include "banner_settings.h"
#include "display_width.h"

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

void GlyphTable::fillSpecified(const QString &replacement)
{
    // Blank cells as wide as the dark ones, or a full-width replacement
    // would skew the picture in any fixed-pitch text.
    const QString blank = isWideCharacter(replacement) ? QStringLiteral("\u3000") : QStringLiteral(" ");
    m_entries[0] = {blank, blank};
    for (int row = 1; row < 9; ++row)
        m_entries[row] = {replacement, replacement};
}

int GlyphTable::cellColumns() const
{
    int columns = 0;
    for (int row = 0; row < 9; ++row)
        for (const QString &glyph : m_entries[row])
            columns = std::max(columns, displayWidth(glyph));
    return columns;
}

GlyphTable glyphTableFor(const BannerSettings &settings)
{
    GlyphTable table;
    if (settings.glyphMode == GlyphMode::Auto)
        table.fillAuto();
    else
        table.fillSpecified(settings.replacement);
    return table;
}

}  // namespace orvendal
