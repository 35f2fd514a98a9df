#pragma once

#include "engine/cell_scan.h"

#include <QString>

#include <array>
#include <span>

namespace orvendal {

class GlyphTable;

// The table's glyph for every cell code, looked up once per run: the table
// does not change while a banner is made.
class CellGlyphs {
public:
    explicit CellGlyphs(const GlyphTable &table);

    // The line of a band: one glyph a cell, left to right.
    void writeLine(std::span<const CellCode> cells, QString &line) const;

private:
    // When every glyph is one UTF-16 unit, as in the built-in set and the
    // dots, a line is written unit by unit.
    std::array<char16_t, kCellCodes> m_units{};
    bool m_singleUnits = true;
    // Otherwise each code's glyph is m_text from its offset to the next code's.
    QString m_text;
    std::array<qsizetype, kCellCodes + 1> m_offsets{};
};

}  // namespace orvendal
