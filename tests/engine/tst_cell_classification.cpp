#include "dark_pixel.h"
#include "cell_glyphs.h"
#include "glyph_table.h"
#include "round_half_even.h"

#include <QTest>

#include <limits>

using namespace orvendal;

class TestCellClassification : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void isDarkPixel_data();
    void isDarkPixel();
    void integerRuleAgreesForEveryColour();
    void cellRuleAgreesForEveryColour();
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
    // Blue 127 with green and red 255: d is rounded up to 128, avg 212.
    QTest::newRow("blue byte rounds up from green and red") << 0x7FFFFF << 0;
    // a = 127, b = 127.496, d = 128: 382.496 / 3 = 127.5 rounds to even 128.
    QTest::newRow("channels 127/127/127 plus bias stays dark") << 0x7F7F7F << 1;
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

void TestCellClassification::cellRuleAgreesForEveryColour()
{
    // Eight colours in a row make a cell, so every colour, the ties and the
    // reads outside the picture among them, is classified in two positions.
    const auto check = [](const Colour *pixels) {
        int upper = 0, lower = 0;
        for (int i = 0; i < 4; ++i) {
            upper += countsAsDark(pixels[i]);
            lower += countsAsDark(pixels[4 + i]);
        }
        // countsAsDark is isDarkPixel for every colour, checked above.
        return detail::cellGlyphIndex(pixels) == detail::CellGlyphs::index(upper, lower);
    };
    Colour pixels[15];
    for (Colour start = -16; start <= 0x1000008; start += 8) {
        for (int i = 0; i < 15; ++i)
            pixels[i] = start + i;
        for (const int offset : {0, 5})
            if (!check(pixels + offset))
                QFAIL(qPrintable(QStringLiteral("the cell from 0x%1 differs").arg(start + offset, 6, 16, QChar(u'0'))));
    }
    const Colour mixed[8] = {kInvalidColour, 0x00FFFFFF, 0x007F7F7F, 0x00000000,
                             0x00807F7F, 0x007F807F, 0x01000000, std::numeric_limits<Colour>::min()};
    QVERIFY(check(mixed));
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
    // Blank cells as wide as the dark ones, so the picture keeps its shape
    // in a terminal or a fixed-pitch editor.
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("cellColumns");
    const QString ideographicSpace = QStringLiteral("\u3000");
    QTest::newRow("full-width at sign (F)") << "＠" << ideographicSpace << 2;
    QTest::newRow("hiragana (W)") << "あ" << ideographicSpace << 2;
    QTest::newRow("astral ideograph (W)") << "𠮷" << ideographicSpace << 2;
    QTest::newRow("emoji (W)") << "😀" << ideographicSpace << 2;
    QTest::newRow("emoji with a skin tone: its base decides") << "👍🏽" << ideographicSpace << 2;
    QTest::newRow("ASCII at sign (Na)") << "@" << " " << 1;
    QTest::newRow("half-width katakana (H)") << "ｱ" << " " << 1;
    QTest::newRow("ambiguous width counts narrow (A)") << "○" << " " << 1;
    QTest::newRow("heart with VS16: its base is neutral (N)") << "❤️" << " " << 1;
    QTest::newRow("letter with a combining mark") << "e\u0301" << " " << 1;
}

void TestCellClassification::lookupSpecified()
{
    QFETCH(QString, replacement);
    GlyphTable table;
    table.fillSpecified(replacement);
    QTEST(table.lookup(0, 0), "blank");
    for (int upper = 0; upper <= 4; ++upper)
        for (int lower = 0; lower <= 4; ++lower)
            if (upper + lower > 0)
                QCOMPARE(table.lookup(upper, lower), replacement);
    QTEST(table.cellColumns(), "cellColumns");
}

void TestCellClassification::refillOverwritesTheOtherMode()
{
    // The table lives as long as the window; each run refills it.
    GlyphTable table;
    table.fillSpecified(QStringLiteral("@"));
    table.fillAuto();
    QCOMPARE(table.lookup(4, 4), QStringLiteral("a"));
    table.fillSpecified(QStringLiteral("#"));
    QCOMPARE(table.lookup(4, 4), QStringLiteral("#"));
    table.fillSpecified(QStringLiteral("＃"));
    table.fillSpecified(QStringLiteral("#"));
    QCOMPARE(table.lookup(0, 0), QStringLiteral(" ")); // not the last wide one's blank
    QCOMPARE(table.cellColumns(), 1);
}

QTEST_GUILESS_MAIN(TestCellClassification)
#include "tst_cell_classification.moc"
