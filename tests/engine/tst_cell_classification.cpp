#include "engine/banner_settings.h"
#include "engine/cell_glyphs.h"
#include "engine/cell_scan.h"
#include "engine/dark_pixel.h"
#include "fake_renderer.h"
#include "engine/glyph_table.h"
#include "engine/pixel_view.h"
#include "engine/round_half_even.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// One band of cells side by side, every pixel white until set, all of it
// touched: any colour can be put in any of a cell's eight places.
class Band {
public:
    explicit Band(int cells) : m_width(2 * cells), m_pixels(std::size_t(8) * std::size_t(cells), 0xFFFFFFFF) {}

    void fill(std::uint32_t rgb) { std::fill(m_pixels.begin(), m_pixels.end(), 0xFF000000 | rgb); }
    // Place 0 to 7: left before right, top to bottom; 0 to 3 are the upper half.
    void set(int cell, int place, std::uint32_t rgb)
    {
        m_pixels[std::size_t(place / 2) * std::size_t(m_width) + std::size_t(2 * cell + place % 2)] = 0xFF000000 | rgb;
    }
    PixelView view() const
    {
        PixelView view;
        view.bits = m_pixels.data();
        view.wordsPerLine = m_width;
        view.width = m_width;
        view.height = 4;
        view.touched = QRect(0, 0, m_width, 4);
        view.inkReach = m_width;
        return view;
    }

private:
    int m_width;
    std::vector<std::uint32_t> m_pixels;
};

// Qt's 0xRRGGBB of a colour the engine writes 0xBBGGRR.
std::uint32_t rgbOf(Colour colour)
{
    return std::uint32_t(((colour & 0xff) << 16) | (colour & 0xff00) | ((colour >> 16) & 0xff));
}

// The bit of a cell's place (0 to 7, left before right, top to bottom).
CellCode placeBit(int place)
{
    return cellBit(place % 2, place / 2);
}

// A cell as its four rows of two pixels, '#' where the code has a dark one:
// "#./../.#/##".
QString shown(CellCode code)
{
    QString art;
    for (int row = 0; row < 4; ++row) {
        if (row > 0)
            art += u'/';
        for (int column = 0; column < 2; ++column)
            art += code & cellBit(column, row) ? u'#' : u'.';
    }
    return art;
}

QString shown(const std::vector<CellCode> &cells)
{
    QStringList codes;
    for (const CellCode code : cells)
        codes.append(shown(code));
    return codes.join(u' ');
}

// The band scanned into cells: twice, from two complementary codes, since
// every code is some cell's and a cell the scan missed shows only as the
// two parting. Empty when they part.
std::vector<CellCode> scannedCells(const PixelView &view, int top, int cells, int *darkCells)
{
    std::vector<CellCode> scanned(std::size_t(cells), CellCode(0x5A));
    std::vector<CellCode> again(std::size_t(cells), CellCode(0xA5));
    *darkCells = scanBand(view, top, scanned);
    if (scanBand(view, top, again) != *darkCells || scanned != again)
        return {};
    return scanned;
}

// Scans the band and compares each cell with what `expected` says of it.
// Empty when all agree, else the first cell that does not.
QString firstWrongCell(const Band &band, int cells, const std::function<CellCode(int cell)> &expected)
{
    int dark = 0;
    const std::vector<CellCode> scanned = scannedCells(band.view(), 0, cells, &dark);
    if (scanned.empty())
        return QStringLiteral("a cell left as it was");
    int expectedDark = 0;
    for (int cell = 0; cell < cells; ++cell) {
        const CellCode code = expected(cell);
        expectedDark += code != kPaperCell;
        if (scanned[std::size_t(cell)] != code)
            return QStringLiteral("cell %1: %2, not %3").arg(cell).arg(shown(scanned[std::size_t(cell)]), shown(code));
    }
    return dark == expectedDark ? QString() : QStringLiteral("%1 dark cells, not %2").arg(dark).arg(expectedDark);
}

}  // namespace

class TestCellClassification : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void isDarkPixel_data();
    void isDarkPixel();
    void integerRuleAgreesForEveryColour();
    void scanAgreesWithThePixelRuleForEveryColour();
    void scanAgreesForMixedCells_data();
    void scanAgreesForMixedCells();
    void scanBand_data();
    void scanBand();
    void lookupAuto_data();
    void lookupAuto();
    void lookupSpecified_data();
    void lookupSpecified();
    void refillOverwritesTheOtherMode();
};

void TestCellClassification::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << 4;
    QTest::newRow("-0.5 to 0") << -0.5 << 0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2;
    QTest::newRow("5.75 up") << 5.75 << 6;
    QTest::newRow("13.33 down") << 40.0 / 3.0 << 13;
    QTest::newRow("just above a half") << 0.5000001 << 1;
    QTest::newRow("-2.6 away") << -2.6 << -3;
}

void TestCellClassification::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(orvendal::roundHalfEven(value), expected);
}

void TestCellClassification::isDarkPixel_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("dark");
    QTest::newRow("black") << 0x000000 << 1;
    QTest::newRow("white") << 0xFFFFFF << 0;
    QTest::newRow("grey 128 rounds to the threshold: light") << 0x808080 << 0;
    QTest::newRow("grey 127: dark") << 0x7F7F7F << 1;
    QTest::newRow("outside the picture: dark") << -1 << 1;
    // Pure red averages 85; the blue byte weighs like the others.
    QTest::newRow("red") << 0x0000FF << 1;
    QTest::newRow("blue") << 0xFF0000 << 1;
    QTest::newRow("yellow (red + green) averages 170") << 0x00FFFF << 0;
    // Blue 127 with green and red 255: d is rounded up to 128, the mean 213.
    QTest::newRow("blue byte rounds up from green and red") << 0x7FFFFF << 0;
    QTest::newRow("mixed 0x7F807F just light") << 0x7F807F << 0;
}

void TestCellClassification::isDarkPixel()
{
    QFETCH(int, colour);
    QFETCH(int, dark);
    QCOMPARE(int(orvendal::isDarkPixel(colour)), dark);
}

void TestCellClassification::integerRuleAgreesForEveryColour()
{
    // Every 24-bit colour, plus the invalid one and a few other negatives.
    for (Colour colour = -3; colour <= 0xFFFFFF; ++colour) {
        if (countsAsDark(colour) != orvendal::isDarkPixel(colour))
            QFAIL(qPrintable(QStringLiteral("colour 0x%1 differs").arg(colour, 6, 16, QChar(u'0'))));
    }
}

void TestCellClassification::scanAgreesWithThePixelRuleForEveryColour()
{
    // Every colour in each of a cell's eight places, among seven other
    // colours, among paper and among ink: the last two try the scan's
    // shortcuts for all-white and all-black cells with one pixel that is not.
    constexpr int kCells = 1 << 16;
    Band band(kCells);
    for (Colour first = 0; first <= 0xFFFFFF; first += 8 * kCells) {
        for (const int shift : {0, 5}) {
            const auto colourAt = [&](int cell, int place) { return first + 8 * cell + (place + shift) % 8; };
            for (int cell = 0; cell < kCells; ++cell)
                for (int place = 0; place < 8; ++place)
                    band.set(cell, place, rgbOf(colourAt(cell, place) & 0xFFFFFF));
            const QString wrong = firstWrongCell(band, kCells, [&](int cell) {
                CellCode dark = 0;
                for (int place = 0; place < 8; ++place)
                    dark |= countsAsDark(colourAt(cell, place) & 0xFFFFFF) ? placeBit(place) : 0;
                return dark;
            });
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("colours from 0x%1, shifted %2: ")
                                     .arg(first, 6, 16, QChar(u'0'))
                                     .arg(shift) + wrong));
        }
    }
    for (const std::uint32_t background : {0xFFFFFFu, 0x000000u}) {
        const CellCode backgroundCell = countsAsDark(Colour(background)) ? kInkCell : kPaperCell;
        for (Colour first = 0; first <= 0xFFFFFF; first += kCells) {
            band.fill(background);
            for (int cell = 0; cell < kCells; ++cell)
                band.set(cell, cell % 8, rgbOf(first + cell));
            const QString wrong = firstWrongCell(band, kCells, [&](int cell) {
                const CellCode bit = placeBit(cell % 8);
                return CellCode(countsAsDark(first + cell) ? backgroundCell | bit : backgroundCell & ~bit);
            });
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("colours from 0x%1 on 0x%2: ")
                                     .arg(first, 6, 16, QChar(u'0'))
                                     .arg(background, 6, 16, QChar(u'0')) + wrong));
        }
    }
}

void TestCellClassification::scanAgreesForMixedCells_data()
{
    QTest::addColumn<QList<Colour>>("colours");
    // Paper, ink and the colours either side of the threshold in one cell.
    QTest::newRow("colours either side of the threshold")
        << QList<Colour>{0xFFFFFF, 0x7F7F7F, 0x000000, 0x807F7F, 0x7F807F, 0x808080, 0xFFFFFE, 0x000001};
    // Only greys, as black text on white draws: the scan reads a bit of each.
    QTest::newRow("greys either side of the threshold")
        << QList<Colour>{0xFFFFFF, 0x7F7F7F, 0x000000, 0x808080, 0x7E7E7E, 0x818181, 0xFEFEFE, 0x010101};
}

void TestCellClassification::scanAgreesForMixedCells()
{
    QFETCH(QList<Colour>, colours);
    const Colour *mixed = colours.constData();
    Band band(8);
    for (int cell = 0; cell < 8; ++cell)
        for (int place = 0; place < 8; ++place)
            band.set(cell, place, rgbOf(mixed[(place + cell) % 8]));
    const QString wrong = firstWrongCell(band, 8, [&](int cell) {
        CellCode dark = 0;
        for (int place = 0; place < 8; ++place)
            dark |= orvendal::isDarkPixel(mixed[(place + cell) % 8]) ? placeBit(place) : 0;
        return dark;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestCellClassification::scanBand_data()
{
    // ASCII art ('#' black, '+' grey 127, '-' grey 128, '.' white) drawn into
    // a picture of the given size; the drawing touches exactly its ink's box.
    QTest::addColumn<QStringList>("art");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("codes"); // each cell's rows of dark pixels, as shown()
    QTest::addColumn<int>("darkCells");

    // Cell k has one dark pixel, in its place k: the cells name where each
    // of their eight pixels is read from and which bit it sets.
    QTest::newRow("each pixel in its own cell and place")
        << QStringList{"#..#............", "....#..#........", "........#..#....", "............#..#"}
        << QSize(16, 4) << 0 << 8
        << "#./../../.. .#/../../.. ../#./../.. ../.#/../.. ../../#./.. ../../.#/.. ../../../#. ../../../.#" << 8;
    QTest::newRow("the second band, rows 4 to 7")
        << QStringList{"####", "####", "####", "####", ".#..", "....", "..#.", "...#"}
        << QSize(4, 8) << 4 << 2 << ".#/../../.. ../../#./.#" << 2;
    QTest::newRow("paper and ink")
        << QStringList{"##..##", "##..##", "##..##", "##..#."} << QSize(6, 4) << 0 << 3
        << "##/##/##/## ../../../.. ##/##/##/#." << 2;
    QTest::newRow("grey 127 is dark, grey 128 is not")
        << QStringList{"+-", "+-", "-+", "-+"} << QSize(2, 4) << 0 << 1 << "#./#./.#/.#" << 1;
    // The drawing touched one pixel: the cells around it are paper.
    QTest::newRow("a touched box ending on an odd column")
        << QStringList{"...#....", "........", "........", "........"} << QSize(8, 4) << 0 << 4
        << "../../../.. .#/../../.. ../../../.. ../../../.." << 1;
    QTest::newRow("a touched box starting on an even column")
        << QStringList{"........", "........", "........", "....#..."} << QSize(8, 4) << 0 << 4
        << "../../../.. ../../../.. ../../../#. ../../../.." << 1;
    QTest::newRow("a touched box across two bands, the upper")
        << QStringList{"", "", "", "..#.", "..#."} << QSize(4, 8) << 0 << 2 << "../../../.. ../../../#." << 1;
    QTest::newRow("a touched box across two bands, the lower")
        << QStringList{"", "", "", "..#.", "..#."} << QSize(4, 8) << 4 << 2 << "../../../.. #./../../.." << 1;
    QTest::newRow("a band the drawing did not touch")
        << QStringList{"####", "####"} << QSize(4, 8) << 4 << 2 << "../../../.. ../../../.." << 0;
    QTest::newRow("nothing drawn") << QStringList{} << QSize(4, 4) << 0 << 2 << "../../../.. ../../../.." << 0;
    // Outside the picture every pixel counts as dark.
    QTest::newRow("a cell half past the right edge, and one wholly past it")
        << QStringList{"....#", ".....", ".....", "....."} << QSize(5, 4) << 0 << 4
        << "../../../.. ../../../.. ##/.#/.#/.# ##/##/##/##" << 2;
    QTest::newRow("past the right edge of a blank picture")
        << QStringList{} << QSize(5, 4) << 0 << 4 << "../../../.. ../../../.. .#/.#/.#/.# ##/##/##/##" << 2;
    QTest::newRow("a band half below the bottom edge")
        << QStringList{"....", "....", "....", "....", "#...", "...."} << QSize(4, 6) << 4 << 2
        << "#./../##/## ../../##/##" << 2;
    QTest::newRow("a band wholly below the picture")
        << QStringList{"####"} << QSize(4, 4) << 4 << 2 << "##/##/##/## ##/##/##/##" << 2;
}

void TestCellClassification::scanBand()
{
    QFETCH(QStringList, art);
    QFETCH(QSize, picture);
    QFETCH(int, top);
    QFETCH(int, cells);
    FakeRenderer renderer;
    renderer.setArt(QStringLiteral("a"), art);
    renderer.forceWidth(picture.width());
    renderer.preparePicture(picture, picture);
    const PixelView view = renderer.draw(QStringLiteral("a"));

    int darkCells = 0;
    const std::vector<CellCode> scanned = scannedCells(view, top, cells, &darkCells);
    QVERIFY2(!scanned.empty(), "a cell left as it was");
    QTEST(shown(scanned), "codes");
    QTEST(darkCells, "darkCells");
}

void TestCellClassification::lookupAuto_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("empty cell") << 0 << 0 << " ";
    QTest::newRow("one dot on top") << 1 << 0 << "`";
    QTest::newRow("one dot below") << 0 << 1 << ".";
    QTest::newRow("upper darker") << 2 << 0 << "^";
    QTest::newRow("lower darker") << 0 << 2 << ",";
    QTest::newRow("three, lower darker") << 1 << 2 << "_";
    QTest::newRow("three, upper darker") << 3 << 0 << "\"";
    QTest::newRow("equal halves use column 1") << 2 << 2 << "r";
    QTest::newRow("rows 4 and 5 of column 0 are both 1") << 4 << 1 << "1";
    QTest::newRow("five, lower darker") << 1 << 4 << "x";
    QTest::newRow("seven, upper darker") << 4 << 3 << "T";
    QTest::newRow("full cell") << 4 << 4 << "a";
}

void TestCellClassification::lookupAuto()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(QString, glyph);
    GlyphTable table;
    table.fillAuto();
    QCOMPARE(table.lookup(upper, lower), glyph);
}

void TestCellClassification::lookupSpecified_data()
{
    // Blank cells as wide as the dark ones as the reader's terminal or editor
    // draws them, so the picture keeps its shape there.
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<AmbiguousWidth>("ambiguous"); // wide in a Chinese, Japanese or Korean locale
    QTest::addColumn<BlankWidth>("blanks");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("cellColumns");
    const QString wide = QStringLiteral("\u3000");
    const QString narrow = QStringLiteral(" ");
    const auto row = [](const char *name, const QString &replacement, AmbiguousWidth ambiguous,
                        BlankWidth blanks, const QString &blank, int columns) {
        QTest::newRow(name) << replacement << ambiguous << blanks << blank << columns;
    };
    constexpr auto western = AmbiguousWidth::Narrow;
    constexpr auto eastAsian = AmbiguousWidth::Wide;
    constexpr auto asRead = BlankWidth::AsReplacement;
    row("full-width at sign (F)", "＠", western, asRead, wide, 2);
    row("hiragana (W)", "あ", western, asRead, wide, 2);
    row("astral ideograph (W)", "𠮷", western, asRead, wide, 2);
    row("emoji (W)", "😀", western, asRead, wide, 2);
    row("emoji with a skin tone: its base decides", "👍🏽", western, asRead, wide, 2);
    row("flag: regional indicators (N) have an emoji presentation", "🇯🇵", western, asRead, wide, 2);
    row("heart with VS16: emoji presentation", "❤️", western, asRead, wide, 2);
    row("heart without VS16: text presentation (N)", "❤", western, asRead, narrow, 1);
    row("ASCII at sign (Na)", "@", western, asRead, narrow, 1);
    row("ASCII at sign (Na), East Asian locale", "@", eastAsian, asRead, narrow, 1);
    row("half-width katakana (H)", "ｱ", eastAsian, asRead, narrow, 1);
    row("black square (A), western locale", "■", western, asRead, narrow, 1);
    row("black square (A), East Asian locale", "■", eastAsian, asRead, wide, 2);
    row("reference mark (A), East Asian locale", "※", eastAsian, asRead, wide, 2);
    row("letter with a combining mark", "e\u0301", eastAsian, asRead, narrow, 1);
    // Told: the replacement's own width still counts for the cell.
    row("told narrow beside a full-width one", "＠", western, BlankWidth::Narrow, narrow, 2);
    row("told narrow beside an ambiguous one read wide", "■", eastAsian, BlankWidth::Narrow, narrow, 2);
    row("told wide beside an ASCII one", "@", western, BlankWidth::Wide, wide, 2);
}

void TestCellClassification::lookupSpecified()
{
    QFETCH(QString, replacement);
    QFETCH(AmbiguousWidth, ambiguous);
    QFETCH(BlankWidth, blanks);
    BannerSettings settings;
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = replacement;
    settings.ambiguousWidth = ambiguous;
    settings.blankWidth = blanks;
    const GlyphTable table = glyphTableFor(settings);
    QTEST(table.lookup(0, 0), "blank");
    for (int upper = 0; upper <= 4; ++upper)
        for (int lower = 0; lower <= 4; ++lower)
            if (upper + lower > 0)
                QCOMPARE(table.lookup(upper, lower), replacement);
    QTEST(table.cellColumns(ambiguous), "cellColumns");
}

void TestCellClassification::refillOverwritesTheOtherMode()
{
    // The table lives as long as the window; each run refills it.
    GlyphTable table;
    table.fillSpecified(QStringLiteral("@"), false);
    table.fillAuto();
    QCOMPARE(table.lookup(4, 4), QStringLiteral("a"));
    table.fillSpecified(QStringLiteral("#"), false);
    QCOMPARE(table.lookup(4, 4), QStringLiteral("#"));
    table.fillSpecified(QStringLiteral("＃"), true);
    table.fillSpecified(QStringLiteral("#"), false);
    QCOMPARE(table.lookup(0, 0), QStringLiteral(" ")); // not the last wide one's blank
    QCOMPARE(table.cellColumns(), 1);
    table.fillDots(u' ');
    table.fillDots();
    QCOMPARE(table.glyphOf(kPaperCell), QStringLiteral("\u2800")); // not the last one's space
    QCOMPARE(table.glyphOf(kInkCell), QStringLiteral("\u28FF"));
    table.fillAuto();
    QCOMPARE(table.glyphOf(kInkCell), QStringLiteral("a"));
    QCOMPARE(table.glyphOf(kPaperCell), QStringLiteral(" "));
}

QTEST_GUILESS_MAIN(TestCellClassification)
#include "tst_cell_classification.moc"
