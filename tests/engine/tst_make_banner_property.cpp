#include "engine/banner_settings.h"
#include "braille_pattern.h"
#include "fake_renderer.h"
#include "engine/glyph_table.h"
#include "engine/make_banner.h"
#include "recording_sinks.h"
#include "engine/text_characters.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Characters of every kind a user may type, each one user-perceived character.
const QStringList kPool = {
    "a", "W", "口", "日", "ア", "ｱ", "é", "e\u0301", "か\u3099", "𠮷", "😀", "👍🏽", "👩‍💻",
    "❤️", "א", "ب", " ", "!", "＠",
};
const QList<double> kSizes = {20, 22.5, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200};
const QStringList kReplacements = {"@", "#", "＠", "😀", "e\u0301"};
const QList<GlyphMode> kGlyphModes = {GlyphMode::Auto, GlyphMode::Specified, GlyphMode::Dots};
const QList<BlankWidth> kBlankWidths = {BlankWidth::AsReplacement, BlankWidth::Narrow, BlankWidth::Wide};

QStringList randomArt(QRandomGenerator &random)
{
    static const char kInk[] = {'#', '.', '+', '-', ' '};
    QStringList rows;
    // bounded() leaves out its upper end: 0 to 59 rows, 1 to 39 columns. Height 0 gives an empty
    // list, the case of a character that draws nothing.
    const int height = random.bounded(0, 60);
    const int width = random.bounded(1, 40);
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x)
            row.append(QChar::fromLatin1(kInk[random.bounded(5)]));
        rows.append(row);
    }
    return rows;
}

// std::nearbyint rounds halves to even in the default rounding mode.
int nearest(double value)
{
    return int(std::nearbyint(value));
}

struct ExpectedBanner {
    QStringList lines;
    qsizetype cells = 0;
    int progressTotal = 0;
};

// The banner the fake's art makes, worked out without the engine: the
// layout's rules written out again at 15 twips per pixel, and every cell
// counted from the art pixel by pixel.
ExpectedBanner expectedBanner(const BannerSettings &settings, const QHash<QString, QStringList> &art)
{
    const QStringList characters = splitCharacters(settings.text);
    const int count = int(characters.size());
    const int perDrawing = settings.horizontal ? count : 1;
    const double em = settings.fontSize * 1440 / (15.0 * 72);
    double scanWidth = em * perDrawing;
    if (settings.bold || settings.italic)
        scanWidth *= perDrawing == 1 ? 1.23 : 1.1;
    const int layoutColumns = int(std::floor(scanWidth / 2)) + 1;
    const int lastBand = nearest(nearest(em) / 4.0 - 1);
    const double pointTwips = settings.fontSize * 20;
    const int pictureWidth = std::max(1, int(std::ceil(float(pointTwips * count * 1.25) / 15.0f)));
    const int pictureHeight = std::max(1, int(std::ceil(float(pointTwips * 1.1) / 15.0f)));

    ExpectedBanner expected;
    expected.progressTotal = lastBand * nearest(scanWidth / 2) * (settings.horizontal ? 1 : count);
    const GlyphTable table = glyphTableFor(settings);
    for (int first = 0; first < count; first += perDrawing) {
        // Which character's art each pixel column of the drawing shows, and where in it.
        QList<std::pair<QString, int>> columnArt;
        for (const QString &character : characters.mid(first, perDrawing)) {
            const QStringList &rows = art[character];
            const int width = rows.isEmpty() ? 0 : int(rows.first().size());
            for (int x = 0; x < width; ++x)
                columnArt.append({character, x});
        }
        const int drawnWidth = int(columnArt.size());
        const int width = std::max(pictureWidth, drawnWidth); // the picture widens to hold the drawing
        const auto dark = [&](int x, int y) {
            if (x >= width || y >= pictureHeight)
                return 1;
            if (x >= drawnWidth)
                return 0;
            const QStringList &rows = art[columnArt[x].first];
            const QChar pixel = y < rows.size() ? rows[y][columnArt[x].second] : QChar(u'.');
            return int(pixel == u'#' || pixel == u'+');
        };
        // Only ink widens the block: one past its rightmost dark pixel in the picture.
        int inkReach = 0;
        for (int x = 0; x < drawnWidth; ++x)
            for (int y = 0; y < pictureHeight; ++y)
                if (dark(x, y))
                    inkReach = x + 1;
        const int columns = std::max(layoutColumns, (inkReach + 1) / 2);
        for (int band = 0; band <= lastBand; ++band) {
            QString line;
            for (int column = 0; column < columns; ++column) {
                const auto cellDark = [&](int row, int x) { return dark(2 * column + x, 4 * band + row); };
                if (settings.glyphMode == GlyphMode::Dots) {
                    const QChar pattern = braillePattern(cellDark);
                    line += pattern == QChar(0x2800) ? blankAmongDots(settings.blankWidth) : QString(pattern);
                    continue;
                }
                int half[2] = {0, 0};
                for (int row = 0; row < 4; ++row)
                    half[row / 2] += cellDark(row, 0) + cellDark(row, 1);
                line += table.lookup(half[0], half[1]);
            }
            expected.lines.append(line);
            expected.cells += columns;
        }
    }
    return expected;
}

// Counts without keeping every count: hundreds of banners go through it.
struct CountingProgressSink final : ProgressSink {
    qsizetype cells = 0;
    std::int32_t total = -1;
    void onCells(std::int32_t firstCell, std::int32_t lastCell, std::int32_t progressTotal) override
    {
        // A gap or an overlap in the counts leaves -1, never the expected count.
        cells = firstCell == cells + 1 ? lastCell : -1;
        total = progressTotal;
    }
    bool yield() override { return true; }
};

}  // namespace

class TestMakeBannerProperty : public QObject {
    Q_OBJECT

private slots:
    void randomBannersMatchTheirArt();
};

void TestMakeBannerProperty::randomBannersMatchTheirArt()
{
    // Replay a failure with ORVENDAL_SEED=<seed printed below>.
    const quint32 seed = qEnvironmentVariableIsSet("ORVENDAL_SEED")
        ? quint32(qEnvironmentVariableIntValue("ORVENDAL_SEED"))
        : 20261220u;
    QRandomGenerator random(seed);
    FakeRenderer renderer;
    QHash<QString, QStringList> art;
    for (const QString &character : kPool) {
        art.insert(character, randomArt(random));
        renderer.setArt(character, art[character]);
    }

    for (int round = 0; round < 300; ++round) {
        BannerSettings settings;
        const int length = random.bounded(1, 26);
        for (int i = 0; i < length; ++i)
            settings.text += kPool[random.bounded(int(kPool.size()))];
        settings.fontSize = kSizes[random.bounded(int(kSizes.size()))];
        settings.bold = random.bounded(2);
        settings.italic = random.bounded(2);
        settings.horizontal = random.bounded(2);
        settings.glyphMode = kGlyphModes[random.bounded(int(kGlyphModes.size()))];
        settings.blankWidth = kBlankWidths[random.bounded(int(kBlankWidths.size()))];
        settings.replacement = kReplacements[random.bounded(int(kReplacements.size()))];

        RecordingLineSink lines;
        CountingProgressSink progress;
        const QString context = QStringLiteral("seed %1, round %2, text \"%3\", %4 pt%5%6%7, glyph mode %8")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(settings.text)
                                    .arg(settings.fontSize)
                                    .arg(settings.bold ? ", bold" : "", settings.italic ? ", italic" : "",
                                         settings.horizontal ? "" : ", vertical")
                                    .arg(int(settings.glyphMode));
        QVERIFY2(makeBanner(settings, renderer, lines, progress).outcome == RunOutcome::Completed,
                 qPrintable(context));

        const ExpectedBanner expected = expectedBanner(settings, art);
        QVERIFY2(progress.total == expected.progressTotal, qPrintable(context));
        QVERIFY2(progress.cells == expected.cells, qPrintable(context));
        QVERIFY2(lines.lines.size() == expected.lines.size(), qPrintable(context));
        for (qsizetype i = 0; i < lines.lines.size(); ++i)
            if (lines.lines[i] != expected.lines[i]) // QVERIFY2 would build its message for every line
                QFAIL(qPrintable(QStringLiteral("%1: line %2\n      made: |%3|\n  expected: |%4|")
                                     .arg(context).arg(i + 1).arg(lines.lines[i], expected.lines[i])));
    }
}

QTEST_GUILESS_MAIN(TestMakeBannerProperty)
#include "tst_make_banner_property.moc"
