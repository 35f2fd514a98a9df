/*
 * Runs generate() on 300 rounds of random settings and checks the shape of each banner rather than
 * its exact picture. One generator, started from a printed seed, first gives each pool character a
 * random picture on a shared fake surface, then picks text, font, direction and glyphs for each
 * round. The line, progress and cell counts are compared with computeBannerLayout() and the
 * picture widths, and each line is split back into glyphs of the round's table. Because everything
 * draws from that one generator, adding, removing or reordering a draw changes what a given seed
 * reproduces.
 */
#include "banner_layout.h"
#include "banner_settings.h"
#include "fake_surface.h"
#include "generate.h"
#include "glyph_table.h"
#include "recording_sinks.h"
#include "run_setup.h"
#include "text_characters.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Characters of every kind a user may type, each one user-perceived character.
const QStringList kPool = {
    "a", "W", "口", "日", "ア", "ｱ", "é", "e\u0301", "か\u3099", "𠮷", "😀", "👍🏽", "👩‍💻",
    "❤️", "א", "ب", " ", "!", "＠",
};
const QStringList kSizes = {"20", "30", "40", "50", "60", "70", "80", "90", "100",
                            "110", "120", "130", "140", "150", "200"};
// The last two take two UTF-16 units each, so a line's size() is not its number of cells.
const QStringList kReplacements = {"@", "#", "＠", "😀", "e\u0301"};

// Gives 0 to 59 rows of one shared width, 1 to 39 pixels, so the first row's size is the picture's
// width. No rows at all stands for a character without a picture.
QStringList randomArt(QRandomGenerator &random)
{
    static const char kInk[] = {'#', '.', '+', '-', ' '};
    QStringList rows;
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

// Counts without keeping every count: hundreds of banners go through it.
struct CountingProgressSink final : ProgressSink {
    qsizetype cells = 0;
    std::int32_t total = -1;
    void onCells(std::int32_t firstCell, std::int32_t lastCell, std::int32_t progressTotal) override
    {
        // A gap or an overlap in the counts leaves -1, never the expected count.
        cells = firstCell == cells + 1 ? lastCell : -1;
        // A -1 persists to the end: the next call would need a firstCell of 0 to match it, and
        // counts start at 1.
        total = progressTotal;
    }
    bool yield() override { return true; }
};

}  // namespace

class TestGenerateProperty : public QObject {
    Q_OBJECT

private slots:
    void shapeFollowsTheLayoutAndGlyphsComeFromTheTable();
};

void TestGenerateProperty::shapeFollowsTheLayoutAndGlyphsComeFromTheTable()
{
    // Replay a failure with ORVENDAL_SEED=<seed printed below>.
    const quint32 seed = qEnvironmentVariableIsSet("ORVENDAL_SEED")
        ? quint32(qEnvironmentVariableIntValue("ORVENDAL_SEED"))
        : 20261220u;
    QRandomGenerator random(seed);
    FakeSurface surface;
    QHash<QString, int> artWidths;
    for (const QString &character : kPool) {
        const QStringList art = randomArt(random);
        surface.setArt(character, art);
        // The full row width counts, even where its right end has no ink.
        artWidths.insert(character, art.isEmpty() ? 0 : int(art.first().size()));
    }

    for (int round = 0; round < 300; ++round) {
        BannerSettings settings;
        const int length = random.bounded(1, 26);
        for (int i = 0; i < length; ++i)
            settings.text += kPool[random.bounded(int(kPool.size()))];
        // Neighbours may join (a letter and a following mark): count what came out.
        const int characters = countCharacters(settings.text);
        settings.fontSize = kSizes[random.bounded(int(kSizes.size()))].toDouble();
        settings.bold = random.bounded(2);
        settings.italic = random.bounded(2);
        settings.horizontal = random.bounded(2);
        settings.glyphMode = random.bounded(2) ? GlyphMode::Auto : GlyphMode::Specified;
        // Drawn in Auto mode too, so the mode does not shift the random sequence of later rounds.
        settings.replacement = kReplacements[random.bounded(int(kReplacements.size()))];

        GlyphTable table;
        fillGlyphTable(table, settings);
        QStringList glyphs; // longest first, so a replacement is not read as its first unit
        for (int upper = 0; upper <= 4; ++upper)
            for (int lower = 0; lower <= 4; ++lower)
                if (!glyphs.contains(table.lookup(upper, lower)))
                    glyphs.append(table.lookup(upper, lower));
        std::sort(glyphs.begin(), glyphs.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });

        // The surface outlives the round, so size, bold and italic are all set again before
        // generate() runs.
        surface.setFontSize(settings.fontSize);
        surface.setFontBold(settings.bold);
        surface.setFontItalic(settings.italic);
        RecordingLineSink lines;
        CountingProgressSink progress;
        const QString context = QStringLiteral("seed %1, round %2, text \"%3\"")
                                    .arg(seed).arg(round).arg(settings.text);
        QVERIFY2(generate(settings, table, surface, lines, progress).outcome == GenerateOutcome::Completed,
                 qPrintable(context));

        const BannerLayout layout = computeBannerLayout(
            {characters, settings.horizontal, settings.fontSize, settings.bold || settings.italic, 15, 15});
        const int chunks = settings.horizontal ? 1 : characters;
        QVERIFY2(lines.lines.size() == chunks * layout.bandCount(), qPrintable(context));
        // The total stays the layout's and can be below the cells read: 78 against 98 for one
        // plain character at 20 points.
        QVERIFY2(progress.total == layout.progressTotal, qPrintable(context));
        // A chunk whose drawing reaches past the layout's scan is read as far as it reaches.
        QList<int> chunkColumns;
        qsizetype cellsRead = 0;
        for (const QString &character : splitCharacters(settings.text)) {
            // Neighbours that joined into a character outside the pool have no entry, and value()
            // then gives 0.
            const int drawn = artWidths.value(character);
            // Horizontal text is one drawing, so its widths add up in a single entry; vertical
            // text keeps one entry per character.
            if (settings.horizontal && !chunkColumns.isEmpty())
                chunkColumns.last() += drawn;
            else
                chunkColumns.append(drawn);
        }
        for (int &columns : chunkColumns) {
            // Turns pixels into cells in place, two pixels to a cell, rounding up. With a layout
            // of 14 columns, a 27-pixel drawing stays at 14 and a 39-pixel one gives 20.
            columns = std::max(layout.columnCount(), (columns + 1) / 2);
            cellsRead += qsizetype(columns) * layout.bandCount();
        }
        QVERIFY2(progress.cells == cellsRead, qPrintable(context));
        for (qsizetype i = 0; i < lines.lines.size(); ++i) {
            const QString &line = lines.lines[i];
            // Split by the table's glyphs, which may be longer than one unit.
            int cells = 0;
            for (qsizetype at = 0; at < line.size(); ++cells) {
                const qsizetype before = at;
                for (const QString &glyph : glyphs) {
                    if (QStringView(line).sliced(at).startsWith(glyph)) {
                        at += glyph.size();
                        break;
                    }
                }
                // No glyph matched, so the position would never advance; QFAIL leaves the test
                // here instead of looping forever.
                if (at == before) // QVERIFY2 would build its message for every cell
                    QFAIL(qPrintable(context + ": a glyph not in the table"));
            }
            // Each chunk fills bandCount() lines in a row: with 7 bands, line index 15 belongs to
            // chunk 2. The line count checked above keeps this index in range.
            if (cells != chunkColumns[i / layout.bandCount()])
                QFAIL(qPrintable(context + ": a line of the wrong length"));
        }
    }
}

QTEST_GUILESS_MAIN(TestGenerateProperty)
#include "tst_generate_property.moc"
