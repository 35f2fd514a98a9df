#include "banner_settings.h"
#include "fake_surface.h"
#include "generate.h"
#include "glyph_table.h"
#include "recording_sinks.h"
#include "run_setup.h"

#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Two marks whose cells are easy to name: a full top half at column 0 of band 0
// and, in band 1, column 1, a left stroke on top of a full bottom half.
const QStringList kArtX = {
    "##......",
    "##......",
    "........",
    "........",
    "..#.....",
    "..#.....",
    "..##....",
    "..##....",
};
const QString kBlank14 = QString(14, u' ');
const QStringList kBannerX = {
    "1" + QString(13, u' '),
    " n" + QString(12, u' '),
    kBlank14, kBlank14, kBlank14, kBlank14, kBlank14,
};

// A character that darkens only its first cell, to tell blocks apart.
const QStringList kArtDot = {"#......."};

// Wider than the em of one character at 20 points (26.7 pixels), inked only at
// its right end: the top half of cell 19.
const QStringList kArtWide = {QString(38, u'.') + "##", QString(38, u'.') + "##"};

BannerSettings makeSettings(const QString &text, bool horizontal = true)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontSize = 20;
    settings.horizontal = horizontal;
    return settings;
}

// 20 points at 15 twips per pixel: 7 bands of 14 cells for one character.
struct Run {
    FakeSurface surface;
    GlyphTable table;
    RecordingLineSink lines;
    RecordingProgressSink progress;

    Run()
    {
        surface.setFontSize(20);
        surface.setArt("X", kArtX);
        surface.setArt(".", kArtDot);
        surface.setArt("W", kArtWide);
        table.fillAuto();
    }
    GenerateOutcome generate(const BannerSettings &settings)
    {
        return orvendal::generate(settings, table, surface, lines, progress).outcome;
    }
};

}  // namespace

class TestGenerate : public QObject {
    Q_OBJECT

private slots:
    void twentyPointsOneCharacter();
    void boldWidensTheScan();
    void readsEightPixelsInOrder();
    void verticalAgainstHorizontal();
    void readOutsideThePictureIsDark();
    void greysAroundTheThreshold();
    void specifiedGlyph_data();
    void specifiedGlyph();
    void stopsAtYieldWithCompleteLinesOnly();
    void stopsWhenTheSinkRefuses();
    void countsDarkCells_data();
    void countsDarkCells();
    void verticalDrawsWholeCharacters();
    void drawingPastTheScanWidensItsBlock_data();
    void drawingPastTheScanWidensItsBlock();
    void verticalFormsOnlyInVerticalWriting_data();
    void verticalFormsOnlyInVerticalWriting();
};

void TestGenerate::twentyPointsOneCharacter()
{
    Run run;
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::Completed);

    QCOMPARE(run.lines.lines, kBannerX);
    QCOMPARE(run.surface.pixelWidth(), 34);  // 500 twips
    QCOMPARE(run.surface.pixelHeight(), 30); // 440 twips
    QCOMPARE(run.progress.total, 78);
    QCOMPARE(run.progress.counts.size(), 98);
    QCOMPARE(run.progress.counts.first(), 1);
    QCOMPARE(run.progress.counts.last(), 98);
    QCOMPARE(run.progress.yields, 7); // one a band
}

void TestGenerate::boldWidensTheScan()
{
    Run run;
    BannerSettings settings = makeSettings("X");
    settings.bold = true;
    QCOMPARE(run.generate(settings), GenerateOutcome::Completed);

    QCOMPARE(run.lines.lines.size(), 7);
    for (const QString &line : run.lines.lines)
        QCOMPARE(line.size(), 17);
    QCOMPARE(run.progress.total, 96);
    QCOMPARE(run.progress.counts.size(), 7 * 17);
}

void TestGenerate::readsEightPixelsInOrder()
{
    Run run;
    run.surface.recordReads(true);
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::Completed);

    const QList<QPoint> reads = run.surface.reads();
    QCOMPARE(reads.size(), 98 * 8);
    // Band 1, column 2: pixels x 4 and 5, rows 4 to 7, left before right, top to bottom.
    const qsizetype cell = 14 + 2;
    const QList<QPoint> expected = {{4, 4}, {5, 4}, {4, 5}, {5, 5}, {4, 6}, {5, 6}, {4, 7}, {5, 7}};
    QCOMPARE(reads.mid(cell * 8, 8), expected);
}

void TestGenerate::verticalAgainstHorizontal()
{
    Run vertical;
    QCOMPARE(vertical.generate(makeSettings("X.X", false)), GenerateOutcome::Completed);
    QCOMPARE(vertical.surface.drawn(), (QStringList{"X", ".", "X"}));
    QStringList expected = kBannerX;
    expected += QStringList{"`" + QString(13, u' ')} + QStringList(6, kBlank14);
    expected += kBannerX;
    QCOMPARE(vertical.lines.lines, expected);
    QCOMPARE(vertical.progress.total, 78 * 3);
    // The picture is as wide as the whole text, though one character is drawn at a time.
    QCOMPARE(vertical.surface.pixelWidth(), 100);

    Run horizontal;
    QCOMPARE(horizontal.generate(makeSettings("X.X")), GenerateOutcome::Completed);
    QCOMPARE(horizontal.surface.drawn(), QStringList{"X.X"});
    QCOMPARE(horizontal.lines.lines.size(), 7);
    QCOMPARE(horizontal.lines.lines.first().size(), 41); // floor(80 / 2) + 1
    // Each mark is 8 pixels wide: the dot lands in column 4, the second X in column 8.
    QCOMPARE(horizontal.lines.lines.first().left(10), QStringLiteral("1   `   1 "));
    QCOMPARE(horizontal.progress.total, 6 * 40);
}

void TestGenerate::readOutsideThePictureIsDark()
{
    Run run;
    run.surface.forceWidth(27); // columns 0..13 read x up to 27
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::Completed);
    // Column 13 reads x 26 (white) and x 27 (outside): one dark pixel per row.
    QCOMPARE(run.lines.lines[2].right(1), QStringLiteral("r"));
    QCOMPARE(run.lines.lines[2].chopped(1), QString(13, u' '));
}

void TestGenerate::greysAroundTheThreshold()
{
    Run run;
    run.surface.setArt("G", {"++--", "++--", "++--", "++--"});
    QCOMPARE(run.generate(makeSettings("G")), GenerateOutcome::Completed);
    // Grey 127 is dark, grey 128 is not.
    QCOMPARE(run.lines.lines.first().left(3), QStringLiteral("a  "));
}

void TestGenerate::specifiedGlyph_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QChar>("blank");
    QTest::newRow("narrow") << "@" << QChar(u' ');
    QTest::newRow("full-width: blanks as wide") << "＠" << QChar(u'\u3000');
}

void TestGenerate::specifiedGlyph()
{
    QFETCH(QString, replacement);
    QFETCH(QChar, blank);
    Run run;
    run.table.fillSpecified(replacement);
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::Completed);
    QCOMPARE(run.lines.lines[0], replacement + QString(13, blank));
    QCOMPARE(run.lines.lines[1], blank + replacement + QString(12, blank));
    QCOMPARE(run.lines.lines[2], QString(14, blank));
}

void TestGenerate::stopsAtYieldWithCompleteLinesOnly()
{
    Run run;
    run.progress.stopAfterYields = 2; // at the end of the second band, before its line goes out
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::Stopped);
    QCOMPARE(run.lines.lines, kBannerX.mid(0, 1));
    QCOMPARE(run.progress.counts.size(), 2 * 14);
}

void TestGenerate::stopsWhenTheSinkRefuses()
{
    Run run;
    run.lines.refuseFrom = 2;
    QCOMPARE(run.generate(makeSettings("X")), GenerateOutcome::SinkFailed);
    QCOMPARE(run.lines.lines, kBannerX.mid(0, 2));
    QCOMPARE(run.progress.counts.size(), 3 * 14); // no cell scanned after the refusal
}

void TestGenerate::countsDarkCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specified");
    QTest::addColumn<int>("darkCells");
    QTest::newRow("the mark X") << "X" << false << 2;
    QTest::newRow("a character the font leaves blank") << "?" << false << 0;
    QTest::newRow("a space as the replacement still counts") << "X" << true << 2;
}

void TestGenerate::countsDarkCells()
{
    QFETCH(QString, text);
    QFETCH(bool, specified);
    Run run;
    if (specified)
        run.table.fillSpecified(QStringLiteral(" "));
    const GenerateResult result = generate(makeSettings(text), run.table, run.surface, run.lines, run.progress);
    QCOMPARE(result.outcome, GenerateOutcome::Completed);
    QTEST(int(result.darkCells), "darkCells");
}

void TestGenerate::verticalDrawsWholeCharacters()
{
    Run run;
    QCOMPARE(run.generate(makeSettings("e\u0301👩🏽‍💻𠮷", false)), GenerateOutcome::Completed);
    QCOMPARE(run.surface.drawn(), (QStringList{"e\u0301", "👩🏽‍💻", "𠮷"}));
    QCOMPARE(run.lines.lines.size(), 3 * 7);
}

void TestGenerate::drawingPastTheScanWidensItsBlock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("banner");
    QTest::addColumn<int>("progressTotal"); // the layout's, however wide the drawing

    const auto block = [](int columns, int inkedColumn) {
        QStringList lines(7, QString(columns, u' '));
        if (inkedColumn >= 0)
            lines[0][inkedColumn] = u'1';
        return lines;
    };
    // One character's scan is 14 columns; the wide mark reaches 20.
    QTest::newRow("vertical: only the wide character's block")
        << "XWX" << false << kBannerX + block(20, 19) + kBannerX << 78 * 3;
    // Two characters' scan is 27 columns; two wide marks reach 40.
    QStringList both = block(40, 39);
    both[0][19] = u'1';
    QTest::newRow("horizontal: the whole line") << "WW" << true << both << 6 * 27;
    QTest::newRow("horizontal, drawn within the scan") << "XW" << true << [&] {
        QStringList lines = block(27, 23);
        lines[0][0] = u'1';
        lines[1][1] = u'n';
        return lines;
    }() << 6 * 27;
}

void TestGenerate::drawingPastTheScanWidensItsBlock()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, banner);
    QFETCH(int, progressTotal);

    Run run;
    QCOMPARE(run.generate(makeSettings(text, horizontal)), GenerateOutcome::Completed);
    QCOMPARE(run.lines.lines, banner);
    // Every cell read is counted.
    qsizetype cells = 0;
    for (const QString &line : banner)
        cells += line.size();
    QCOMPARE(run.progress.counts.size(), cells);
    QCOMPARE(run.progress.counts.last(), cells);
    QCOMPARE(run.progress.total, progressTotal);
}

void TestGenerate::verticalFormsOnlyInVerticalWriting_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("verticalForms");
    QTest::addColumn<bool>("surfaceDrawsThem");
    QTest::newRow("vertical writing") << false << true << true;
    QTest::newRow("vertical writing, turned off") << false << false << false;
    QTest::newRow("horizontal writing keeps its forms") << true << true << false;
}

void TestGenerate::verticalFormsOnlyInVerticalWriting()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, verticalForms);
    BannerSettings settings = makeSettings("X", horizontal);
    settings.verticalForms = verticalForms;
    FakeSurface surface;
    surface.setVerticalForms(!horizontal); // the previous run's
    setSurfaceFont(surface, settings);
    QTEST(surface.verticalForms(), "surfaceDrawsThem");
}

QTEST_GUILESS_MAIN(TestGenerate)
#include "tst_generate.moc"
