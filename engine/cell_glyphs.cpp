/*
 * Copies the glyph of each of the 256 cell codes out of a table, then turns bands of codes into
 * lines of text. The constructor settles which of two forms holds the glyphs, single UTF-16 units
 * or one joined string with offsets, and writeLine reads only that form.
 */
#include "engine/cell_glyphs.h"

#include "engine/glyph_table.h"

namespace orvendal {

CellGlyphs::CellGlyphs(const GlyphTable &table)
{
    for (int code = 0; code < kCellCodes; ++code) {
        const QStringView glyph = table.glyphOf(CellCode(code));
        m_units[code] = glyph.size() == 1 ? glyph.front().unicode() : u'\0';
        m_singleUnits = m_singleUnits && glyph.size() == 1;
    }
    if (m_singleUnits)
        return;
    // Each offset is taken before its glyph is appended, so an empty glyph gets two equal offsets
    // and adds nothing to a line.
    for (int code = 0; code < kCellCodes; ++code) {
        m_offsets[code] = m_text.size();
        m_text += table.glyphOf(CellCode(code));
    }
    // The extra entry ends code 255, so writeLine can read code + 1 for every code.
    m_offsets[kCellCodes] = m_text.size();
}

void CellGlyphs::writeLine(std::span<const CellCode> cells, QString &line) const
{
    if (!m_singleUnits) {
        line.clear();
        for (const CellCode code : cells)
            line.append(QStringView(m_text).sliced(m_offsets[code], m_offsets[code + 1] - m_offsets[code]));
        return;
    }
    // Keeps the buffer, unless a line sink still holds it.
    line.resize(qsizetype(cells.size()));
    // Taken after the resize, which may move the buffer.
    char16_t *units = reinterpret_cast<char16_t *>(line.data());
    for (std::size_t i = 0; i < cells.size(); ++i)
        units[i] = m_units[cells[i]];
}

}  // namespace orvendal
