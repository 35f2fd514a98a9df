/*
 * Builds the table that gives each cell code its glyph, and reports which glyphs a table can give
 * and how many columns the widest takes. glyphTableFor chooses one of three fills from the
 * settings. Each fill sets m_dots, which tells every reader whether to use the counted entries or
 * the Braille patterns with their blank.
 */
#include "engine/glyph_table.h"

#include "engine/banner_settings.h"
#include "engine/display_width.h"

#include <algorithm>

namespace orvendal {

void GlyphTable::fillAuto()
{
    // Column 0 has its ink near the top of the character cell, column 1 near
    // the bottom; down each column the glyphs carry more ink. Literals, so a
    // run's table costs no allocation.
    static const QString kAuto[9][kColumns] = {
        {QStringLiteral(" "), QStringLiteral(" ")},  {QStringLiteral("`"), QStringLiteral(".")},
        {QStringLiteral("^"), QStringLiteral(",")},  {QStringLiteral("\""), QStringLiteral("_")},
        {QStringLiteral("1"), QStringLiteral("r")},  {QStringLiteral("1"), QStringLiteral("x")},
        {QStringLiteral("Y"), QStringLiteral("n")},  {QStringLiteral("T"), QStringLiteral("e")},
        {QStringLiteral("V"), QStringLiteral("a")},
    };
    // The index matches countedEntry: three dark samples above and one below read row 4, column 0,
    // "1", and the reverse reads "r". A full cell is a tie of 4 and 4, so it takes column 1, "a".
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < kColumns; ++column)
            m_entries[row * kColumns + column] = kAuto[row][column];
    m_dots = false;
}

void GlyphTable::fillSpecified(const QString &replacement, bool wideBlanks)
{
    const QString blank = wideBlanks ? QStringLiteral("\u3000") : QStringLiteral(" ");
    // Row 0 is the cell without a dark sample; a single dark one is enough for the replacement.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < kColumns; ++column)
            m_entries[row * kColumns + column] = row == 0 ? blank : replacement;
    m_dots = false;
}

void GlyphTable::fillDots(QChar blank)
{
    // The counting rows are not read while the table draws dots.
    m_entries.fill(QString());
    m_dots = true;
    m_dotsBlank = blank;
}

QString GlyphTable::allGlyphs() const
{
    // Pattern 0 is left out because the blank stands in its place: one blank and 255 patterns.
    if (m_dots)
        return QString(&m_dotsBlank, 1).append(QStringView(kBraillePatterns.data() + 1, kCellCodes - 1));
    QString glyphs;
    // Glyphs used in several entries are repeated, and the unfilled rows 9 to 16 add nothing.
    for (const QString &entry : m_entries)
        glyphs += entry;
    return glyphs;
}

int GlyphTable::cellColumns(AmbiguousWidth ambiguous) const
{
    int columns = 0;
    const auto widen = [&](const QString &glyph) { columns = std::max(columns, displayWidth(glyph, ambiguous)); };
    if (!m_dots) {
        for (const QString &entry : m_entries)
            widen(entry);
        return columns;
    }
    // The blank differs from table to table, so it is measured on each call, outside the shared
    // result below.
    widen(QString(m_dotsBlank));
    // The patterns are every dots table's: measured once for each way of
    // reading ambiguous widths, as the command asks for every row it wraps.
    static const std::array<int, 2> patternColumns = [] {
        // Index 0 holds the widest pattern under the narrow reading, index 1 under the wide one.
        std::array<int, 2> widest{};
        for (const AmbiguousWidth reading : {AmbiguousWidth::Narrow, AmbiguousWidth::Wide})
            for (int cell = 1; cell < kCellCodes; ++cell)
                widest[reading == AmbiguousWidth::Wide] = std::max(
                    widest[reading == AmbiguousWidth::Wide],
                    displayWidth(QString(QChar(kBraillePatterns[std::size_t(cell)])), reading));
        return widest;
    }();
    return std::max(columns, patternColumns[ambiguous == AmbiguousWidth::Wide]);
}

// With AsReplacement, "■" gets ideographic spaces when ambiguous widths read wide and plain spaces
// when they read narrow. An empty replacement counts as narrow.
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

// Here AsReplacement means the empty pattern; the replacement text itself is not consulted.
QChar dotsBlank(const BannerSettings &settings)
{
    switch (settings.blankWidth) {
    case BlankWidth::Narrow:
        return QChar(u' ');
    case BlankWidth::Wide:
        return QChar(0x3000);
    case BlankWidth::AsReplacement:
        break;
    }
    return GlyphTable::kBlankPattern;
}

// The replacement matters only in Specified mode, and the blank width only in Specified and Dots;
// the built-in set ignores both.
GlyphTable glyphTableFor(const BannerSettings &settings)
{
    GlyphTable table;
    switch (settings.glyphMode) {
    case GlyphMode::Auto:
        table.fillAuto();
        break;
    case GlyphMode::Specified:
        table.fillSpecified(settings.replacement, blanksAreWide(settings));
        break;
    case GlyphMode::Dots:
        table.fillDots(dotsBlank(settings));
        break;
    }
    return table;
}

}  // namespace orvendal
