#pragma once

#include "engine/display_width.h"

#include <QString>

#include <array>

namespace orvendal {

struct BannerSettings;

// The glyph of a cell by its dark samples: row = upper + lower, column 0 when
// the upper half is darker, column 1 otherwise. Rows 9 to 16 exist but a cell
// never has more than 8 samples, so they stay empty.
class GlyphTable {
public:
    static constexpr int kRows = 17;
    static constexpr int kColumns = 2;

    void fillAuto();
    // Every dark cell the replacement; blank cells an ideographic space
    // (U+3000) or a space.
    void fillSpecified(const QString &replacement, bool wideBlanks);

    // The display columns one cell takes: those of its widest glyph.
    int cellColumns(AmbiguousWidth ambiguous = AmbiguousWidth::Narrow) const;

    const QString &lookup(int upper, int lower) const
    {
        return m_entries[upper + lower][upper > lower ? 0 : 1];
    }

private:
    std::array<std::array<QString, kColumns>, kRows> m_entries;
};

// Whether the blanks beside the settings' replacement are ideographic
// spaces: as told, or when the replacement reads wide, so that a full-width
// replacement does not skew the picture in any fixed-pitch text.
bool blanksAreWide(const BannerSettings &settings);

// The table a run of the settings uses: the built-in set, or their replacement.
GlyphTable glyphTableFor(const BannerSettings &settings);

}  // namespace orvendal
