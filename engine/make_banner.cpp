#include "engine/make_banner.h"

#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "engine/cell_glyphs.h"
#include "engine/character_bounds.h"
#include "engine/cell_scan.h"
#include "engine/glyph_table.h"
#include "engine/line_sink.h"
#include "engine/progress_sink.h"
#include "engine/text_characters.h"
#include "engine/text_renderer.h"
#include "engine/twips.h"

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

// The first character drawing wider than a character may, from 1, or 0.
// The renderer has the settings' font.
int firstTooWide(const QStringList &characters, const BannerSettings &settings, TextRenderer &renderer)
{
    const int limit = maxCharacterPixels(emPixels(settings.fontSize, renderer.resolution().twipsPerPixelX));
    for (qsizetype i = 0; i < characters.size(); ++i)
        if (renderer.textWidth(characters[i]) > limit)
            return int(i) + 1;
    return 0;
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

int firstTooWideCharacter(const BannerSettings &settings, TextRenderer &renderer)
{
    renderer.setFont(fontRequestFor(settings));
    return firstTooWide(splitCharacters(settings.text), settings, renderer);
}

RunResult makeBanner(const BannerSettings &settings, TextRenderer &renderer, LineSink &lines,
                     ProgressSink &progress)
{
    const CellGlyphs glyphs(glyphTableFor(settings));
    renderer.setFont(fontRequestFor(settings));
    const QStringList characters = splitCharacters(settings.text);
    const BannerLayout layout = bannerLayoutFor(settings, int(characters.size()), renderer.resolution());
    if (const int tooWide = firstTooWide(characters, settings, renderer))
        return {RunOutcome::CharacterTooWide, 0, tooWide};
    renderer.preparePicture(layout.picturePixels(renderer.resolution()), layout.scanPixels());

    std::int32_t cellCount = 0;
    std::int64_t darkCells = 0;
    std::vector<CellCode> cells;
    QString line;
    for (const QString &chunk : chunksOf(characters, layout.chunkLength)) {
        PixelView view;
        int columns = 0;
        for (int band = 0; band <= layout.lastBand; ++band) {
            // A large picture comes a part at a time, each from the band it starts at.
            if (band == 0 || !view.holdsBand(4 * band)) {
                view = renderer.draw(chunk, 4 * band);
                if (!view.hasPicture())
                    return {RunOutcome::NoPicture, darkCells};
                // Further than the layout where ink reaches past it, so none is cut off.
                columns = layout.columnsHolding(view.inkReach);
                cells.resize(std::size_t(columns));
            }
            progress.onCells(cellCount + 1, cellCount + columns, layout.progressTotal);
            cellCount += columns;
            darkCells += scanBand(view, 4 * band, cells);
            glyphs.writeLine(cells, line);
            if (!progress.yield())
                return {RunOutcome::Stopped, darkCells};
            if (!lines.takeLine(line))
                return {RunOutcome::SinkFailed, darkCells};
        }
    }
    return {RunOutcome::Completed, darkCells};
}

}  // namespace orvendal
