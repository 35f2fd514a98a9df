/*
 * Runs one banner from settings to lines of text. The renderer draws each chunk of characters,
 * scanBand reads the picture in bands four pixels high into cell codes, and the glyphs turn each
 * band into one line for the sink. The font is set and the picture prepared before the first draw.
 * A stop or a refused line ends the run early.
 */
#include "make_banner.h"

#include "banner_layout.h"
#include "banner_settings.h"
#include "cell_glyphs.h"
#include "cell_scan.h"
#include "glyph_table.h"
#include "line_sink.h"
#include "progress_sink.h"
#include "text_characters.h"
#include "text_renderer.h"

#include <QStringList>

#include <vector>

namespace orvendal {

namespace {

// The texts drawn one at a time: the whole text in horizontal writing, each
// character alone in vertical.
QStringList chunksOf(const QStringList &characters, int chunkLength)
{
    QStringList chunks;
    // The last chunk may be shorter: five characters in chunks of two give 2, 2 and 1. A
    // chunkLength of 0 would never end the loop.
    for (qsizetype k = 0; k < characters.size(); k += chunkLength)
        chunks.append(characters.mid(k, chunkLength).join(QString()));
    return chunks;
}

}  // namespace

FontRequest fontRequestFor(const BannerSettings &settings)
{
    FontRequest font;
    font.family = settings.fontName;
    font.points = settings.fontSize;
    font.bold = settings.bold;
    font.italic = settings.italic;
    font.verticalForms = !settings.horizontal && settings.verticalForms;
    return font;
}

GenerateResult makeBanner(const BannerSettings &settings, TextRenderer &renderer, LineSink &lines,
                          ProgressSink &progress)
{
    const CellGlyphs glyphs(glyphTableFor(settings));
    renderer.setFont(fontRequestFor(settings));
    const QStringList characters = splitCharacters(settings.text);
    const BannerLayout layout = bannerLayoutFor(settings, int(characters.size()), renderer.resolution());
    renderer.preparePicture(layout.picturePixels(renderer.resolution()), layout.scanPixels());

    std::int32_t cellCount = 0;
    std::int64_t darkCells = 0;
    std::vector<CellCode> cells;
    QString line;
    for (const QString &chunk : chunksOf(characters, layout.chunkLength)) {
        const PixelView view = renderer.draw(chunk);
        // Further than the layout where the drawing reaches past it, so nothing is cut off.
        const int columns = layout.columnsHolding(view.drawnWidth);
        // The vector's size tells scanBand how many cells to read, so it must follow the columns
        // of each drawing.
        cells.resize(std::size_t(columns));
        for (int band = 0; band <= layout.lastBand; ++band) {
            // Cells are numbered from 1 across all chunks: with 40 columns, the first band reports
            // 1 to 40 and the second 41 to 80.
            progress.onCells(cellCount + 1, cellCount + columns, layout.progressTotal);
            cellCount += columns;
            darkCells += scanBand(view, 4 * band, cells);
            glyphs.writeLine(cells, line);
            // Asked before the line is handed over, so a stop drops this band's line although its
            // dark cells are already counted.
            if (!progress.yield())
                return {GenerateOutcome::Stopped, darkCells};
            if (!lines.takeLine(line))
                return {GenerateOutcome::SinkFailed, darkCells};
        }
    }
    return {GenerateOutcome::Completed, darkCells};
}

}  // namespace orvendal
