#pragma once

#include "engine/cell_scan.h"
#include "engine/display_width.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace orvendal {

struct BannerSettings;

// Every Braille pattern, by the code of the cell whose dark pixels are its dots.
inline constexpr std::array<char16_t, kCellCodes> kBraillePatterns = [] {
    std::array<char16_t, kCellCodes> patterns{};
    for (int cell = 0; cell < kCellCodes; ++cell)
        patterns[std::size_t(cell)] = char16_t(0x2800 + cell);
    return patterns;
}();

// Where a counting table keeps the glyph for the counts of a cell's halves,
// two entries a row: row upper + lower, column 0 when the upper half is
// darker, column 1 otherwise.
constexpr int countedEntry(int upper, int lower)
{
    return 2 * (upper + lower) + (upper > lower ? 0 : 1);
}

// The entry a counting table gives each cell code.
inline constexpr std::array<std::uint8_t, kCellCodes> kCountedEntries = [] {
    std::array<std::uint8_t, kCellCodes> entries{};
    for (int cell = 0; cell < kCellCodes; ++cell)
        entries[std::size_t(cell)] = std::uint8_t(countedEntry(upperDark(CellCode(cell)), lowerDark(CellCode(cell))));
    return entries;
}();

// The glyph of a cell. A counting table (the built-in set, or one
// replacement) goes by its dark samples: row = upper + lower, column 0 when
// the upper half is darker, column 1 otherwise; rows 9 to 16 exist but a cell
// never has more than 8 samples, so they stay empty. A dots table gives each
// cell the Braille pattern of its dark pixels.
class GlyphTable {
public:
    static constexpr int kRows = 17;
    static constexpr int kColumns = 2;
    static_assert(countedEntry(0, 1) == kColumns + 1, "countedEntry places kColumns entries a row");
    // The Braille pattern without a dot.
    static constexpr QChar kBlankPattern = QChar(kBraillePatterns[0]);

    void fillAuto();
    // Every dark cell the replacement; blank cells an ideographic space
    // (U+3000) or a space.
    void fillSpecified(const QString &replacement, bool wideBlanks);
    // Every cell U+2800 plus its code; blank cells `blank` in place of the
    // empty pattern U+2800 where they are told to be spaces.
    void fillDots(QChar blank = kBlankPattern);
    bool drawsDots() const { return m_dots; }

    // Every glyph the table gives a cell, one after another, each at least
    // once: what the file's encoding must hold.
    QString allGlyphs() const;

    // The display columns one cell takes: those of its widest glyph.
    int cellColumns(AmbiguousWidth ambiguous = AmbiguousWidth::Narrow) const;

    // A counting table's glyph for the counts of a cell's halves.
    const QString &lookup(int upper, int lower) const { return m_entries[countedEntry(upper, lower)]; }
    // The glyph of a cell by its dark pixels, in any table; valid while the
    // table is and is not filled again. Inline and by tables, as a run
    // looks up every code.
    QStringView glyphOf(CellCode cell) const
    {
        if (m_dots)
            return cell == kPaperCell ? QStringView(&m_dotsBlank, 1) : QStringView(&kBraillePatterns[cell], 1);
        return m_entries[kCountedEntries[cell]];
    }

private:
    // Row by row, as countedEntry places them.
    std::array<QString, kRows * kColumns> m_entries;
    bool m_dots = false;
    QChar m_dotsBlank = kBlankPattern;
};

// Whether the blanks beside the settings' replacement are ideographic
// spaces: as told, or when the replacement reads wide, so that a full-width
// replacement does not skew the picture in any fixed-pitch text.
bool blanksAreWide(const BannerSettings &settings);

// The blank among the settings' dots: the empty pattern, which is as wide as
// the others and is not trimmed or squeezed as spaces are, unless told a
// space or an ideographic space.
QChar dotsBlank(const BannerSettings &settings);

// The table a run of the settings uses: the built-in set, their replacement
// or the dots.
GlyphTable glyphTableFor(const BannerSettings &settings);

}  // namespace orvendal
