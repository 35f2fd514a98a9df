#pragma once

#include "banner_layout.h"
#include "banner_settings.h"
#include "dark_pixel.h"
#include "generate.h"
#include "glyph_table.h"
#include "raster_surface.h"
#include "text_characters.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// The cell loop, for the types the caller has: with a final surface and final
// sinks every per-cell call is resolved, and inlined, at compile time. generate
// is this loop for the abstract types.

namespace orvendal {

namespace detail {

// Dark samples among the four pixels of one half cell, rows y to y + 1.
[[gnu::always_inline]] inline int darkCount(const Colour *pixels)
{
    // Most half cells lie wholly on the paper or wholly in a stroke.
    const Colour all = pixels[0] & pixels[1] & pixels[2] & pixels[3];
    const Colour any = pixels[0] | pixels[1] | pixels[2] | pixels[3];
    if (all == 0x00FFFFFF && any == 0x00FFFFFF)
        return 0;
    if (any == 0)
        return 4;
    return countsAsDark(pixels[0]) + countsAsDark(pixels[1]) + countsAsDark(pixels[2])
        + countsAsDark(pixels[3]);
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
                const QString &glyph = table.lookup(upper, lower);
                m_glyphs[index(upper, lower)] = glyph;
                m_units[index(upper, lower)] = glyph.size() == 1 ? glyph.front() : QChar();
                m_singleUnits = m_singleUnits && glyph.size() == 1;
            }
        }
    }

    static constexpr int index(int upper, int lower) { return upper * 5 + lower; }
    bool singleUnits() const { return m_singleUnits; }
    QChar unit(int index) const { return m_units[index]; }
    const QString &glyph(int index) const { return m_glyphs[index]; }

private:
    std::array<QString, 25> m_glyphs;
    std::array<QChar, 25> m_units;
    bool m_singleUnits = true;
};

inline QStringList chunks(const QStringList &characters, int chunkLength)
{
    QStringList chunks;
    for (qsizetype k = 0; k < characters.size(); k += chunkLength)
        chunks.append(characters.mid(k, chunkLength).join(QString()));
    return chunks;
}

}  // namespace detail

template <class Surface, class Lines, class Progress>
GenerateResult generateWith(const BannerSettings &settings, const GlyphTable &table,
                             Surface &surface, Lines &lines, Progress &progress)
{
    const QStringList characters = splitCharacters(settings.text);
    const BannerLayout layout = bannerLayoutFor(settings, int(characters.size()), surface);
    surface.setSize(layout.surfaceWidth, layout.surfaceHeight);
    surface.setScanArea(2 * layout.columnCount(), 4 * layout.bandCount());

    const detail::CellGlyphs glyphs(table);
    const bool singleUnits = glyphs.singleUnits();
    constexpr int kPaperGlyph = detail::CellGlyphs::index(0, 0);
    // The glyph of a cell the surface already knows, by what it read; -1: classify its pixels.
    constexpr std::array<int, 3> kKnownGlyph = {-1, kPaperGlyph, detail::CellGlyphs::index(4, 4)};
    static_assert(int(CellRead::Pixels) == 0 && int(CellRead::Paper) == 1 && int(CellRead::Ink) == 2);
    static_assert(sizeof(CellRead) == 1);
    constexpr std::uint64_t kEightPaper = 0x0101010101010101 * std::uint64_t(CellRead::Paper);
    std::int32_t cellCount = 0;
    std::int64_t darkCells = 0;
    QString line;
    for (const QString &chunk : detail::chunks(characters, layout.chunkLength)) {
        surface.clear();
        surface.drawText(chunk);
        const int columns = layout.columnsHolding(surface.drawnWidth());
        for (int band = 0; band <= layout.lastBand; ++band) {
            progress.onCells(cellCount + 1, cellCount + columns, layout.progressTotal);
            cellCount += columns;
            line.resize(singleUnits ? columns : 0); // keeps the buffer unless a sink holds it
            QChar *units = line.data();
            const int top = 4 * band;
            // A few dozen cells at a time, read in one call and classified here.
            constexpr int kCellsPerRead = 64;
            Colour pixels[8 * kCellsPerRead];
            CellRead read[kCellsPerRead];
            for (int first = 0; first < columns; first += kCellsPerRead) {
                const int count = std::min(kCellsPerRead, columns - first);
                surface.readCells(top, first, count, pixels, read);
                const auto glyphAt = [&](int k) {
                    const int known = kKnownGlyph[int(read[k])];
                    if (known >= 0)
                        return known;
                    const Colour *cell = pixels + 8 * k;
                    return detail::CellGlyphs::index(detail::darkCount(cell), detail::darkCount(cell + 4));
                };
                if (singleUnits) {
                    const QChar paperUnit = glyphs.unit(kPaperGlyph);
                    for (int k = 0; k < count;) {
                        // Eight paper cells in a row, the most common thing on a banner.
                        std::uint64_t eight;
                        if (k + 8 <= count && (std::memcpy(&eight, read + k, 8), eight == kEightPaper)) {
                            std::fill_n(units + first + k, 8, paperUnit);
                            k += 8;
                            continue;
                        }
                        const int glyph = glyphAt(k);
                        darkCells += glyph != kPaperGlyph;
                        units[first + k] = glyphs.unit(glyph);
                        ++k;
                    }
                } else {
                    for (int k = 0; k < count; ++k) {
                        const int glyph = glyphAt(k);
                        darkCells += glyph != kPaperGlyph;
                        line.append(glyphs.glyph(glyph));
                    }
                }
            }
            if (!progress.yield())
                return {GenerateOutcome::Stopped, darkCells};
            if (!lines.takeLine(line))
                return {GenerateOutcome::SinkFailed, darkCells};
        }
    }
    return {GenerateOutcome::Completed, darkCells};
}

}  // namespace orvendal
