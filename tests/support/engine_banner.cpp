/*
 * Makes a banner in two ways so that one can be compared with the other. engineBanner runs
 * makeBanner on a renderer and collects what the recording sink received. referenceBlocks draws
 * the same settings itself, works out the grid of cells and turns each cell's eight pixels into a
 * character. referenceBanner strings the lines of those blocks together, and blockColumns keeps
 * just their widths. Both ways draw through ImageRenderer, so a difference between them comes from
 * the layout or the cells rather than from font rendering.
 */
#include "engine_banner.h"

#include "engine/banner_settings.h"
#include "braille_pattern.h"
#include "engine/glyph_table.h"
#include "render/image_renderer.h"
#include "engine/make_banner.h"
#include "recording_sinks.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace orvendal::testing {

namespace {

// std::nearbyint rounds halves to even in the default rounding mode.
int nearest(double value)
{
    return int(std::nearbyint(value));
}

// The rounded mean of red, green + red / 256 and the rounded blue-and-below
// part, strictly below 128; a read outside the picture (-1) counts as dark.
bool isDark(int colour)
{
    // Grey 127 gives 127, 127.496 and 127, a mean of 127.17, so it is dark. Grey 128 gives 128,
    // 128.5 and 129, a mean of 128.5 that rounds to the even 128, so it is light.
    const double a = colour % 256;
    const double b = (colour % 65536) / 256.0;
    const double d = nearest(colour / 65536.0);
    return nearest((a + b + d) / 3.0) < 128;
}

int colourAt(const QImage &image, int x, int y)
{
    if (!image.valid(x, y))
        return -1;
    const QRgb rgb = image.pixel(x, y);
    // Red goes in the low byte, the order isDark takes apart; QRgb itself holds red above green
    // and blue.
    return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
}

QStringList charactersOf(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        characters.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return characters;
}

// One drawing's part of the banner: its lines, and the width in cells they share.
struct Block {
    int columns = 0;
    QStringList lines;
};

QList<Block> referenceBlocks(const BannerSettings &settings)
{
    ImageRenderer renderer;
    renderer.setFont(fontRequestFor(settings));
    const Resolution resolution = renderer.resolution();
    const QStringList characters = charactersOf(settings.text);
    const int count = int(characters.size());
    // Empty text makes this 0 for horizontal writing, but count is then 0 too, so the loop that
    // steps by it does not run.
    const int perDrawing = settings.horizontal ? count : 1;

    // At 15 twips a pixel, one upright 72-point character scans 96 pixels: floor(48) + 1 = 49
    // columns, and 23 + 1 = 24 bands of four rows.
    double scanWidth = settings.fontSize * 1440 / (double(resolution.twipsPerPixelX) * 72) * perDrawing;
    if (settings.bold || settings.italic)
        scanWidth *= perDrawing == 1 ? 1.23 : 1.1;
    const int layoutColumns = int(std::floor(scanWidth / 2)) + 1;
    const int emPixels = nearest(settings.fontSize * 1440 / (double(resolution.twipsPerPixelY) * 72));
    const int bands = nearest(emPixels / 4.0 - 1) + 1;
    const double pointTwips = settings.fontSize * 1440 / 72;
    // The width allows for the whole text even when characters are drawn singly. The floor of 1
    // keeps a tiny size from giving an empty picture.
    const QSize picture(std::max(1, int(std::ceil(float(pointTwips * count * 1.25) / resolution.twipsPerPixelX))),
                        std::max(1, int(std::ceil(float(pointTwips * 1.1) / resolution.twipsPerPixelY))));
    renderer.preparePicture(picture, QSize(2 * layoutColumns, 4 * bands));

    const GlyphTable table = glyphTableFor(settings);
    QList<Block> blocks;
    for (int first = 0; first < count; first += perDrawing) {
        const PixelView view = renderer.draw(characters.mid(first, perDrawing).join(QString()));
        const QImage &image = renderer.image();
        Block block;
        // Wider than the layout only where dark pixels of the bands lie past
        // it; outside what the drawing touched the picture is white.
        int inkReach = 0;
        // Each row is searched leftwards and stops at the reach already found, so the result is
        // one past the rightmost dark pixel, or 0 when none lies beyond the layout.
        const int right = std::min(image.width(), view.touched.right() + 1);
        for (int y = 0; y < 4 * bands && y < image.height(); ++y)
            for (int x = right - 1; x >= 2 * layoutColumns && x >= inkReach; --x)
                if (isDark(colourAt(image, x, y)))
                    inkReach = std::max(inkReach, x + 1);
        // Half a cell of ink still needs a whole one: with 49 layout columns, a dark pixel at x =
        // 100 gives a reach of 101 and 51 columns.
        block.columns = std::max(layoutColumns, (inkReach + 1) / 2);
        for (int band = 0; band < bands; ++band) {
            QString line;
            for (int column = 0; column < block.columns; ++column) {
                const auto dark = [&](int row, int x) {
                    return isDark(colourAt(image, 2 * column + x, 4 * band + row));
                };
                if (settings.glyphMode == GlyphMode::Dots) {
                    const QChar pattern = braillePattern(dark);
                    line += pattern == QChar(0x2800) ? blankAmongDots(settings.blankWidth) : QString(pattern);
                    continue;
                }
                // Dark pixels are counted, 0 to 4, in the cell's top two rows and its bottom two;
                // the pair picks the character.
                int upper = 0;
                int lower = 0;
                for (int row = 0; row < 4; ++row)
                    for (int x = 0; x < 2; ++x)
                        (row < 2 ? upper : lower) += dark(row, x);
                line += table.lookup(upper, lower);
            }
            block.lines.append(line);
        }
        blocks.append(block);
    }
    return blocks;
}

}  // namespace

BannerSettings settingsFor(const QString &text, const QString &font, double points, bool bold, bool italic,
                           bool horizontal)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = font;
    settings.fontSize = points;
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = horizontal;
    return settings;
}

BannerSettings markedSettingsFor(const QString &text, const QString &font, double points, const QString &mark)
{
    BannerSettings settings = settingsFor(text, font, points);
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = mark;
    return settings;
}

QStringList engineBanner(const BannerSettings &settings, qsizetype heldPixels)
{
    ImageRenderer renderer(screenResolution(), heldPixels);
    RecordingLineSink lines;
    RecordingProgressSink progress;
    // Lines recorded before a run stopped short are dropped, so a partial banner can't pass for a
    // whole one.
    if (makeBanner(settings, renderer, lines, progress).outcome != RunOutcome::Completed)
        return {};
    return lines.lines;
}

QStringList referenceBanner(const BannerSettings &settings)
{
    QStringList lines;
    for (const Block &block : referenceBlocks(settings))
        lines += block.lines;
    return lines;
}

QList<int> blockColumns(const BannerSettings &settings)
{
    // The widths need the full drawing, since ink past the layout can widen a block.
    QList<int> columns;
    for (const Block &block : referenceBlocks(settings))
        columns.append(block.columns);
    return columns;
}

}  // namespace orvendal::testing
