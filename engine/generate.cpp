#include "generate.h"

#include "banner_layout.h"
#include "banner_settings.h"
#include "dark_pixel.h"
#include "glyph_table.h"
#include "line_sink.h"
#include "progress_sink.h"
#include "raster_surface.h"
#include "text_characters.h"

namespace orvendal {

namespace {

// Dark samples among the four pixels of one half cell, rows y to y + 1.
// Read left to right, top to bottom, one statement each so the order is fixed.
int DarkInHalf(const RasterSurface &surface, int x, int y)
{
    int dark = IsDarkPixel(surface.GetPixel(x, y));
    dark += IsDarkPixel(surface.GetPixel(x + 1, y));
    dark += IsDarkPixel(surface.GetPixel(x, y + 1));
    dark += IsDarkPixel(surface.GetPixel(x + 1, y + 1));
    return dark;
}

QStringList Chunks(const QStringList &characters, int chunkLength)
{
    QStringList chunks;
    for (qsizetype k = 0; k < characters.size(); k += chunkLength)
        chunks.append(characters.mid(k, chunkLength).join(QString()));
    return chunks;
}

}  // namespace

GenerateOutcome Generate(const BannerSettings &settings, const GlyphTable &table,
                         RasterSurface &surface, LineSink &lines, ProgressSink &progress)
{
    const QStringList characters = SplitCharacters(settings.text);
    const BannerLayout layout = ComputeBannerLayout(
        LayoutInputFor(int(characters.size()), settings.horizontal, surface));
    surface.SetSize(layout.SurfaceWidth, layout.SurfaceHeight);

    const int columns = layout.ColumnCount();
    std::int32_t cellCount = 0;
    QString line;
    for (const QString &chunk : Chunks(characters, layout.ChunkLength)) {
        surface.Clear();
        surface.DrawText(chunk);
        for (int band = 0; band <= layout.LastBand; ++band) {
            line.clear();
            const int top = 4 * band;
            for (int column = 0; column < columns; ++column) {
                progress.OnCell(++cellCount, layout.ProgressTotal);
                const int left = 2 * column;
                const int upper = DarkInHalf(surface, left, top);
                const int lower = DarkInHalf(surface, left, top + 2);
                line.append(table.Lookup(upper, lower));
                if (!progress.Yield())
                    return GenerateOutcome::Stopped;
            }
            if (!lines.TakeLine(line))
                return GenerateOutcome::SinkFailed;
        }
    }
    return GenerateOutcome::Completed;
}

}  // namespace orvendal
