#pragma once

#include "banner_layout.h"
#include "banner_settings.h"
#include "cell_glyphs.h"
#include "generate.h"
#include "glyph_table.h"
#include "raster_surface.h"
#include "text_characters.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

// The cell loop, for the types the caller has: with a final surface and final
// sinks every per-cell call is resolved, and inlined, at compile time. generate
// is this loop for the abstract types.

namespace orvendal {

namespace detail {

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
    constexpr int kInkGlyph = detail::CellGlyphs::index(4, 4);
    // The glyph of a cell the surface already knows, by what it read; -1: classify its pixels.
    constexpr std::array<int, 3> kKnownGlyph = {-1, kPaperGlyph, kInkGlyph};
    static_assert(int(CellRead::Pixels) == 0 && int(CellRead::Paper) == 1 && int(CellRead::Ink) == 2);
    static_assert(sizeof(CellRead) == 1);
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
            char16_t *units = reinterpret_cast<char16_t *>(line.data());
            const int top = 4 * band;
            // A few dozen cells at a time, read in one call and classified here.
            constexpr int kCellsPerRead = 64;
            Colour pixels[8 * kCellsPerRead];
            std::array<CellRead, kCellsPerRead> read;
            for (int first = 0; first < columns; first += kCellsPerRead) {
                const int count = std::min(kCellsPerRead, columns - first);
                const int pixelCells = surface.readCells(top, first, count, pixels, read.data());
                const auto glyphAt = [&](int k) {
                    const int known = kKnownGlyph[int(read[k])];
                    if (known >= 0)
                        return known;
                    const Colour *cell = pixels + 8 * k;
                    return detail::cellGlyphIndex(cell);
                };
                if (singleUnits) {
                    // Paper and ink first, without branches; the few cells
                    // read as pixels are put right after it.
                    char16_t *out = units + first;
                    darkCells += detail::writeKnownUnits(read.data(), count, glyphs.unit(kPaperGlyph).unicode(),
                                                         glyphs.unit(kInkGlyph).unicode(), out);
                    if (pixelCells > 0) {
                        detail::forEachPixelCell(read, count, [&](int k) {
                            const int glyph = glyphAt(k);
                            darkCells -= glyph == kPaperGlyph;
                            out[k] = glyphs.unit(glyph).unicode();
                        });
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
