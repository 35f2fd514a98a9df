#pragma once

#include "banner_layout.h"
#include "banner_settings.h"
#include "dark_pixel.h"
#include "generate.h"
#include "glyph_table.h"
#include "text_characters.h"

#include <QStringList>

#include <array>

// The cell loop, for the types the caller has: with a final surface and final
// sinks every per-cell call is resolved, and inlined, at compile time. Generate
// is this loop for the abstract types.

namespace orvendal {

namespace detail {

// Dark samples among the four pixels of one half cell, rows y to y + 1.
[[gnu::always_inline]] inline int DarkCount(const Colour *pixels)
{
    // Most half cells lie wholly on the paper or wholly in a stroke.
    const Colour all = pixels[0] & pixels[1] & pixels[2] & pixels[3];
    const Colour any = pixels[0] | pixels[1] | pixels[2] | pixels[3];
    if (all == 0x00FFFFFF && any == 0x00FFFFFF)
        return 0;
    if (any == 0)
        return 4;
    return CountsAsDark(pixels[0]) + CountsAsDark(pixels[1]) + CountsAsDark(pixels[2])
        + CountsAsDark(pixels[3]);
}

// The table's glyph for every pair of dark counts, looked up once per run: the
// table does not change while a banner is made. When every glyph is a single
// UTF-16 unit, as in the built-in set, lines are written unit by unit.
class CellGlyphs {
public:
    explicit CellGlyphs(const GlyphTable &table)
    {
        for (int upper = 0; upper <= 4; ++upper) {
            for (int lower = 0; lower <= 4; ++lower) {
                const QString &glyph = table.Lookup(upper, lower);
                m_glyphs[index(upper, lower)] = glyph;
                m_units[index(upper, lower)] = glyph.size() == 1 ? glyph.front() : QChar();
                m_singleUnits = m_singleUnits && glyph.size() == 1;
            }
        }
    }

    static int index(int upper, int lower) { return upper * 5 + lower; }
    bool singleUnits() const { return m_singleUnits; }
    QChar unit(int index) const { return m_units[index]; }
    const QString &glyph(int index) const { return m_glyphs[index]; }

private:
    std::array<QString, 25> m_glyphs;
    std::array<QChar, 25> m_units;
    bool m_singleUnits = true;
};

inline QStringList Chunks(const QStringList &characters, int chunkLength)
{
    QStringList chunks;
    for (qsizetype k = 0; k < characters.size(); k += chunkLength)
        chunks.append(characters.mid(k, chunkLength).join(QString()));
    return chunks;
}

}  // namespace detail

template <class Surface, class Lines, class Progress>
GenerateResult GenerateWith(const BannerSettings &settings, const GlyphTable &table,
                             Surface &surface, Lines &lines, Progress &progress)
{
    const QStringList characters = SplitCharacters(settings.text);
    const BannerLayout layout = ComputeBannerLayout(
        LayoutInputFor(int(characters.size()), settings.horizontal, surface));
    surface.SetSize(layout.SurfaceWidth, layout.SurfaceHeight);

    const int columns = layout.ColumnCount();
    const detail::CellGlyphs glyphs(table);
    std::int32_t cellCount = 0;
    std::int64_t darkCells = 0;
    QString line;
    for (const QString &chunk : detail::Chunks(characters, layout.ChunkLength)) {
        surface.Clear();
        surface.DrawText(chunk);
        for (int band = 0; band <= layout.LastBand; ++band) {
            line.resize(glyphs.singleUnits() ? columns : 0); // keeps the buffer unless a sink holds it
            QChar *units = line.data();
            const int top = 4 * band;
            for (int column = 0; column < columns; ++column) {
                progress.OnCell(++cellCount, layout.ProgressTotal);
                Colour pixels[8];
                surface.ReadCell(2 * column, top, pixels);
                const int glyph = detail::CellGlyphs::index(detail::DarkCount(pixels), detail::DarkCount(pixels + 4));
                darkCells += glyph != 0;
                if (glyphs.singleUnits())
                    units[column] = glyphs.unit(glyph);
                else
                    line.append(glyphs.glyph(glyph));
                if (!progress.Yield())
                    return {GenerateOutcome::Stopped, darkCells};
            }
            if (!lines.TakeLine(line))
                return {GenerateOutcome::SinkFailed, darkCells};
        }
    }
    return {GenerateOutcome::Completed, darkCells};
}

}  // namespace orvendal
