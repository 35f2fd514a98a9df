#include "engine/cell_glyphs.h"

#include "engine/glyph_table.h"

namespace orvendal {

CellGlyphs::CellGlyphs(const GlyphTable &table)
{
    for (int code = 0; code < kCellCodes; ++code) {
        const QString &glyph = table.lookup(upperDark(CellCode(code)), lowerDark(CellCode(code)));
        m_glyphs[code] = glyph;
        m_units[code] = glyph.size() == 1 ? glyph.front().unicode() : u'\0';
        m_singleUnits = m_singleUnits && glyph.size() == 1;
    }
}

void CellGlyphs::writeLine(std::span<const CellCode> cells, QString &line) const
{
    if (!m_singleUnits) {
        line.clear();
        for (const CellCode code : cells)
            line.append(m_glyphs[code]);
        return;
    }
    // Keeps the buffer, unless a line sink still holds it.
    line.resize(qsizetype(cells.size()));
    char16_t *units = reinterpret_cast<char16_t *>(line.data());
    for (std::size_t i = 0; i < cells.size(); ++i)
        units[i] = m_units[cells[i]];
}

}  // namespace orvendal
