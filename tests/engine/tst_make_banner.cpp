#include "engine/banner_settings.h"
#include "engine_banner.h"
#include "fake_renderer.h"
#include "engine/make_banner.h"
#include "recording_sinks.h"
#include "engine/text_renderer.h"
#include "test_fonts.h"

#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

Q_DECLARE_METATYPE(orvendal::BannerSettings)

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

// Cell k of band 0 has one dark pixel, in its place k (left before right, top
// to bottom), and cell k of band 1 one in its place 7 - k: the glyphs name
// where each pixel of a cell is read from.
const QStringList kArtPlaces = {
    "#..#............",
    "....#..#........",
    "........#..#....",
    "............#..#",
    ".............##.",
    ".........##.....",
    ".....##.........",
    ".##.............",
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
    FakeRenderer renderer;
    RecordingLineSink lines;
    RecordingProgressSink progress;

    Run()
    {
        renderer.setArt("X", kArtX);
        renderer.setArt(".", kArtDot);
        renderer.setArt("W", kArtWide);
        renderer.setArt("P", kArtPlaces);
    }
    RunResult make(const BannerSettings &settings) { return makeBanner(settings, renderer, lines, progress); }
    RunOutcome generate(const BannerSettings &settings) { return make(settings).outcome; }
};

// Whether any cell of the banner is dark: blank cells are spaces, or the
// empty Braille pattern among dots.
bool hasInk(const QStringList &lines)
{
    for (const QString &line : lines)
        if (!QString(line).remove(u' ').remove(u'\u3000').remove(u'\u2800').isEmpty())
            return true;
    return false;
}

}  // namespace

class TestMakeBanner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twentyPointsOneCharacter();
    void boldWidensTheScan();
    void eachPixelIsReadIntoItsOwnCell();
    void aCharacterWiderThanOneMayDrawIsRefused_data();
    void aCharacterWiderThanOneMayDrawIsRefused();
    void noPictureEndsTheRunWithoutALine();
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
    void rendererGetsTheSettingsFont_data();
    void rendererGetsTheSettingsFont();
    void agreesWithTheReference_data();
    void agreesWithTheReference();
    void picturePartsGiveTheWholeBanner_data();
    void picturePartsGiveTheWholeBanner();
    void drawingInPartsGivesTheWholeBanner_data();
    void drawingInPartsGivesTheWholeBanner();
};

void TestMakeBanner::initTestCase()
{
    // The fake renderer takes any name; the reference rows draw with these.
    const QByteArray lacking = lackingFamilies({"IPAGothic", "DejaVu Sans"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

void TestMakeBanner::twentyPointsOneCharacter()
{
    Run run;
    QCOMPARE(run.generate(makeSettings("X")), RunOutcome::Completed);

    QCOMPARE(run.lines.lines, kBannerX);
    QCOMPARE(run.renderer.pictureSize(), QSize(34, 30)); // 500 x 440 twips
    QCOMPARE(run.progress.total, 78);
    QCOMPARE(run.progress.counts.size(), 98);
    QCOMPARE(run.progress.counts.first(), 1);
    QCOMPARE(run.progress.counts.last(), 98);
    QCOMPARE(run.progress.yields, 7); // one a band
}

void TestMakeBanner::boldWidensTheScan()
{
    Run run;
    BannerSettings settings = makeSettings("X");
    settings.bold = true;
    QCOMPARE(run.generate(settings), RunOutcome::Completed);

    QCOMPARE(run.lines.lines.size(), 7);
    for (const QString &line : run.lines.lines)
        QCOMPARE(line.size(), 17);
    QCOMPARE(run.progress.total, 96);
    QCOMPARE(run.progress.counts.size(), 7 * 17);
}

void TestMakeBanner::eachPixelIsReadIntoItsOwnCell()
{
    Run run;
    QCOMPARE(run.generate(makeSettings("P")), RunOutcome::Completed);
    // One dark pixel in the upper half is "`", in the lower ".".
    QStringList expected(7, kBlank14);
    expected[0] = "````...." + QString(6, u' ');
    expected[1] = "....````" + QString(6, u' ');
    QCOMPARE(run.lines.lines, expected);
}

void TestMakeBanner::verticalAgainstHorizontal()
{
    Run vertical;
    QCOMPARE(vertical.generate(makeSettings("X.X", false)), RunOutcome::Completed);
    QCOMPARE(vertical.renderer.drawn(), (QStringList{"X", ".", "X"}));
    QStringList expected = kBannerX;
    expected += QStringList{"`" + QString(13, u' ')} + QStringList(6, kBlank14);
    expected += kBannerX;
    QCOMPARE(vertical.lines.lines, expected);
    QCOMPARE(vertical.progress.total, 78 * 3);
    // The picture is as wide as the whole text, though one character is drawn at a time.
    QCOMPARE(vertical.renderer.pictureSize().width(), 100);

    Run horizontal;
    QCOMPARE(horizontal.generate(makeSettings("X.X")), RunOutcome::Completed);
    QCOMPARE(horizontal.renderer.drawn(), QStringList{"X.X"});
    QCOMPARE(horizontal.lines.lines.size(), 7);
    QCOMPARE(horizontal.lines.lines.first().size(), 41); // floor(80 / 2) + 1
    // Each mark is 8 pixels wide: the dot lands in column 4, the second X in column 8.
    QCOMPARE(horizontal.lines.lines.first().left(10), QStringLiteral("1   `   1 "));
    QCOMPARE(horizontal.progress.total, 6 * 40);
}

void TestMakeBanner::readOutsideThePictureIsDark()
{
    Run run;
    run.renderer.forceWidth(27); // columns 0..13 read x up to 27
    QCOMPARE(run.generate(makeSettings("X")), RunOutcome::Completed);
    // Column 13 reads x 26 (white) and x 27 (outside): one dark pixel per row.
    QCOMPARE(run.lines.lines[2].right(1), QStringLiteral("r"));
    QCOMPARE(run.lines.lines[2].chopped(1), QString(13, u' '));
}

void TestMakeBanner::greysAroundTheThreshold()
{
    Run run;
    run.renderer.setArt("G", {"++--", "++--", "++--", "++--"});
    QCOMPARE(run.generate(makeSettings("G")), RunOutcome::Completed);
    // Grey 127 is dark, grey 128 is not.
    QCOMPARE(run.lines.lines.first().left(3), QStringLiteral("a  "));
}

void TestMakeBanner::specifiedGlyph_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QChar>("blank");
    QTest::newRow("narrow") << "@" << QChar(u' ');
    QTest::newRow("full-width: blanks as wide") << "＠" << QChar(u'\u3000');
}

void TestMakeBanner::specifiedGlyph()
{
    QFETCH(QString, replacement);
    QFETCH(QChar, blank);
    Run run;
    BannerSettings settings = makeSettings("X");
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = replacement;
    QCOMPARE(run.generate(settings), RunOutcome::Completed);
    QCOMPARE(run.lines.lines[0], replacement + QString(13, blank));
    QCOMPARE(run.lines.lines[1], blank + replacement + QString(12, blank));
    QCOMPARE(run.lines.lines[2], QString(14, blank));
}

void TestMakeBanner::stopsAtYieldWithCompleteLinesOnly()
{
    Run run;
    run.progress.stopAfterYields = 2; // at the end of the second band, before its line goes out
    QCOMPARE(run.generate(makeSettings("X")), RunOutcome::Stopped);
    QCOMPARE(run.lines.lines, kBannerX.mid(0, 1));
    QCOMPARE(run.progress.counts.size(), 2 * 14);
}

void TestMakeBanner::aCharacterWiderThanOneMayDrawIsRefused_data()
{
    QTest::addColumn<int>("width"); // pixels of the second character's drawing
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("refused");
    // Eight ems of 26.7 pixels at 20 points reach 214 pixels.
    QTest::newRow("eight ems, horizontal") << 214 << true << false;
    QTest::newRow("a pixel more, horizontal") << 215 << true << true;
    QTest::newRow("a pixel more, vertical") << 215 << false << true;
}

void TestMakeBanner::aCharacterWiderThanOneMayDrawIsRefused()
{
    QFETCH(int, width);
    QFETCH(bool, horizontal);
    QFETCH(bool, refused);
    Run run;
    run.renderer.setArt("Z", {QString(width - 1, u'.') + "#"});
    const RunResult result = run.make(makeSettings("XZ", horizontal));
    if (!refused) {
        QCOMPARE(result.outcome, RunOutcome::Completed);
        return;
    }
    QCOMPARE(result.outcome, RunOutcome::CharacterTooWide);
    QCOMPARE(result.character, 2);
    // Refused before anything was drawn.
    QCOMPARE(run.renderer.drawn(), QStringList());
    QCOMPARE(run.lines.lines, QStringList());
}

void TestMakeBanner::noPictureEndsTheRunWithoutALine()
{
    Run run;
    run.renderer.refusePictures();
    QCOMPARE(run.generate(makeSettings("X")), RunOutcome::NoPicture);
    QCOMPARE(run.lines.lines, QStringList());
}

void TestMakeBanner::stopsWhenTheSinkRefuses()
{
    Run run;
    run.lines.refuseFrom = 2;
    QCOMPARE(run.generate(makeSettings("X")), RunOutcome::SinkFailed);
    QCOMPARE(run.lines.lines, kBannerX.mid(0, 2));
    QCOMPARE(run.progress.counts.size(), 3 * 14); // no cell scanned after the refusal
}

void TestMakeBanner::countsDarkCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specified");
    QTest::addColumn<int>("darkCells");
    QTest::newRow("the mark X") << "X" << false << 2;
    QTest::newRow("a character the font leaves blank") << "?" << false << 0;
    QTest::newRow("a space as the replacement still counts") << "X" << true << 2;
}

void TestMakeBanner::countsDarkCells()
{
    QFETCH(QString, text);
    QFETCH(bool, specified);
    Run run;
    BannerSettings settings = makeSettings(text);
    if (specified) {
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = QStringLiteral(" ");
    }
    const RunResult result = run.make(settings);
    QCOMPARE(result.outcome, RunOutcome::Completed);
    QTEST(int(result.darkCells), "darkCells");
}

void TestMakeBanner::verticalDrawsWholeCharacters()
{
    Run run;
    QCOMPARE(run.generate(makeSettings("e\u0301👩🏽‍💻𠮷", false)), RunOutcome::Completed);
    QCOMPARE(run.renderer.drawn(), (QStringList{"e\u0301", "👩🏽‍💻", "𠮷"}));
    QCOMPARE(run.lines.lines.size(), 3 * 7);
}

void TestMakeBanner::drawingPastTheScanWidensItsBlock_data()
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

void TestMakeBanner::drawingPastTheScanWidensItsBlock()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, banner);
    QFETCH(int, progressTotal);

    Run run;
    QCOMPARE(run.generate(makeSettings(text, horizontal)), RunOutcome::Completed);
    QCOMPARE(run.lines.lines, banner);
    // Every cell read is counted.
    qsizetype cells = 0;
    for (const QString &line : banner)
        cells += line.size();
    QCOMPARE(run.progress.counts.size(), cells);
    QCOMPARE(run.progress.counts.last(), cells);
    QCOMPARE(run.progress.total, progressTotal);
}

void TestMakeBanner::rendererGetsTheSettingsFont_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("verticalForms");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("drawsVerticalForms");
    QTest::newRow("vertical writing") << false << true << false << false << true;
    QTest::newRow("vertical writing, forms turned off") << false << false << true << false << false;
    QTest::newRow("horizontal writing keeps its forms") << true << true << false << true << false;
    QTest::newRow("bold italic") << true << false << true << true << false;
}

void TestMakeBanner::rendererGetsTheSettingsFont()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, verticalForms);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    BannerSettings settings = makeSettings("X", horizontal);
    settings.fontName = QStringLiteral("DejaVu Serif");
    settings.fontSize = 22.5;
    settings.verticalForms = verticalForms;
    settings.bold = bold;
    settings.italic = italic;
    Run run;
    QCOMPARE(run.generate(settings), RunOutcome::Completed);
    const FontRequest &font = run.renderer.font();
    QCOMPARE(font.family, settings.fontName);
    QCOMPARE(font.points, 22.5);
    QCOMPARE(font.bold, bold);
    QCOMPARE(font.italic, italic);
    QTEST(font.verticalForms, "drawsVerticalForms");
}

void TestMakeBanner::agreesWithTheReference_data()
{
    QTest::addColumn<BannerSettings>("settings");
    // 0, or the columns the drawing must reach past its layout's to.
    QTest::addColumn<int>("atLeastColumns");

    const auto settingsOf = [](const QString &text, const QString &font, double points) {
        BannerSettings settings;
        settings.text = text;
        settings.fontName = font;
        settings.fontSize = points;
        return settings;
    };
    const QString gothic = QStringLiteral("IPAGothic");
    QTest::newRow("horizontal, kanji, kana and Latin") << settingsOf("漢字かなAb", gothic, 20) << 0;
    BannerSettings vertical = settingsOf("ラーメン、口", gothic, 20);
    vertical.horizontal = false;
    QTest::newRow("vertical, in vertical forms") << vertical << 0;
    BannerSettings slanted = settingsOf("Wyf", QStringLiteral("DejaVu Sans"), 30);
    slanted.bold = true;
    slanted.italic = true;
    QTest::newRow("bold italic, leaning past its box") << slanted << 0;
    BannerSettings bold = settingsOf("口", gothic, 20);
    bold.bold = true;
    bold.horizontal = false;
    QTest::newRow("one bold character, vertical") << bold << 0;
    BannerSettings replaced = settingsOf("田z", gothic, 20);
    replaced.glyphMode = GlyphMode::Specified;
    replaced.replacement = QStringLiteral("＠");
    QTest::newRow("a full-width replacement character") << replaced << 0;
    QTest::newRow("colour emoji from a fallback font") << settingsOf("😀👍🏽", gothic, 20) << 0;
    BannerSettings dots = settingsOf("漢字かなAb", gothic, 20);
    dots.glyphMode = GlyphMode::Dots;
    QTest::newRow("Braille dots") << dots << 0;
    dots.horizontal = false;
    dots.blankWidth = BlankWidth::Narrow;
    QTest::newRow("Braille dots in vertical writing, blanks told spaces") << dots << 0;
    // 25 ems of layout are 334 columns; DejaVu's per ten thousand sign is
    // wider than an em.
    QTest::newRow("25 characters drawn wider than their layout, 20 pt")
        << settingsOf(QString(25, u'\u2031'), QStringLiteral("DejaVu Sans"), 20) << 335;
}

void TestMakeBanner::agreesWithTheReference()
{
    QFETCH(BannerSettings, settings);
    QFETCH(int, atLeastColumns);
    const QStringList reference = referenceBanner(settings);
    QVERIFY2(hasInk(reference), qPrintable(reference.join(u'\n')));
    if (atLeastColumns > 0) {
        const int columns = blockColumns(settings).first();
        QVERIFY2(columns >= atLeastColumns, qPrintable(QString::number(columns)));
    }
    const QStringList made = engineBanner(settings);
    QCOMPARE(made.size(), reference.size());
    for (qsizetype i = 0; i < made.size(); ++i)
        QVERIFY2(made[i] == reference[i], qPrintable(QStringLiteral("line %1\n  made: |%2|\n  reference: |%3|")
                                                         .arg(i + 1).arg(made[i], reference[i])));
}

void TestMakeBanner::picturePartsGiveTheWholeBanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("rows");
    // The picture is 30 rows, the scan 28: parts end inside it, at its
    // bottom and past it.
    QTest::newRow("a band at a time") << "XP" << true << 4;
    QTest::newRow("parts of three bands, the last cut by the picture") << "XP" << true << 12;
    QTest::newRow("one part past the scan") << "XP" << true << 28;
    QTest::newRow("vertical, each character in parts") << "XPX" << false << 8;
    QTest::newRow("ink past the scan") << "WX" << true << 8;
}

void TestMakeBanner::picturePartsGiveTheWholeBanner()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(int, rows);
    Run whole;
    QCOMPARE(whole.generate(makeSettings(text, horizontal)), RunOutcome::Completed);
    Run parts;
    parts.renderer.holdRows(rows);
    QCOMPARE(parts.generate(makeSettings(text, horizontal)), RunOutcome::Completed);
    QCOMPARE(parts.lines.lines, whole.lines.lines);
    QCOMPARE(parts.progress.counts, whole.progress.counts);
    // A part from each band that the last one did not hold.
    const int drawings = horizontal ? 1 : int(text.size());
    QCOMPARE(parts.renderer.drawn().size(), drawings * ((7 * 4 + rows - 1) / rows));
}

void TestMakeBanner::drawingInPartsGivesTheWholeBanner_data()
{
    QTest::addColumn<BannerSettings>("settings");
    const QString gothic = QStringLiteral("IPAGothic");
    QTest::newRow("200 points, bold") << settingsFor("漢字", gothic, 200, true);
    QTest::newRow("slanted past the scan, vertical") << settingsFor("口W", gothic, 40, false, true, false);
    QTest::newRow("joined emoji drawn past the scan") << settingsFor("👨‍👩‍👧‍👦🏳️‍🌈A", gothic, 50, true, true);
}

void TestMakeBanner::drawingInPartsGivesTheWholeBanner()
{
    QFETCH(BannerSettings, settings);
    const QStringList whole = engineBanner(settings);
    QVERIFY(hasInk(whole));
    // A few thousand pixels: parts of a band or two.
    QCOMPARE(engineBanner(settings, 4096), whole);
}

// Real fonts: a GUI application.
QTEST_MAIN(TestMakeBanner)
#include "tst_make_banner.moc"
