#pragma once

#include "engine/cell_scan.h"

#include <QChar>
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

    const QString &glyph(CellCode code) const { return m_glyphs[code]; }
    // The line of a band: one glyph a cell, left to right.
    void writeLine(std::span<const CellCode> cells, QString &line) const;

private:
    std::array<QString, kCellCodes> m_glyphs;
    // When every glyph is one UTF-16 unit, as in the built-in set, a line
    // is written unit by unit.
    std::array<char16_t, kCellCodes> m_units{};
    bool m_singleUnits = true;
};

}  // namespace orvendal
