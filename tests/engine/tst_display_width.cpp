// How many columns a line takes in a terminal or a fixed-pitch editor, and
// where characters of ambiguous width read wide.

#include "engine/display_width.h"

#include <QLocale>
#include <QTest>

using namespace orvendal;

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a renamed test must take its data slot along or it loses its rows.
class TestDisplayWidth : public QObject {
    Q_OBJECT

private slots:
    void displayWidth_data();
    void displayWidth();
    void ambiguousCharactersAsRead_data();
    void ambiguousCharactersAsRead();
    void ambiguousWidthOfALocale_data();
    void ambiguousWidthOfALocale();
};

void TestDisplayWidth::displayWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("columns");
    QTest::newRow("empty") << "" << 0;
    // The escaped quote is one character and the space counts like the rest: 15 narrow characters,
    // 15 columns.
    QTest::newRow("the automatic glyphs") << ".,^\"1rxYnTeVa `" << 15;
    // Three characters of two columns each; the space is as wide as the signs around it.
    QTest::newRow("full-width and ideographic space") << "＠\u3000＠" << 6;
    QTest::newRow("kana and kanji") << "日本語のテキスト" << 16;
    QTest::newRow("half-width katakana") << "ｱｲｳ" << 3;
    // Two UTF-16 units that must be measured as one code point: taken singly, a surrogate does not
    // tell the width.
    QTest::newRow("astral ideograph, one character") << "𠮷" << 2;
    QTest::newRow("emoji") << "😀" << 2;
    QTest::newRow("a letter with its combining mark") << "e\u0301" << 1;
    // With no second argument given, this row also pins the default reading, which is the narrow
    // one.
    QTest::newRow("ambiguous width counts one") << "○" << 1;
}

void TestDisplayWidth::displayWidth()
{
    QFETCH(QString, line);
    // QTEST takes the expected value from the row's column of that name, so it needs no QFETCH.
    QTEST(orvendal::displayWidth(line), "columns");
}

void TestDisplayWidth::ambiguousCharactersAsRead_data()
{
    // A line as a western terminal draws it, and as a Japanese one does.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    QTest::newRow("squares, circles, stars and reference marks") << "■●★※" << 4 << 8;
    // Only the three squares change: 3 + 2 spaces make 5 columns, 3 * 2 + 2 make 8.
    QTest::newRow("a banner line of squares and spaces") << "■■  ■" << 5 << 8;
    QTest::newRow("wide and narrow characters are read alike everywhere") << "日本 ab ｱ" << 9 << 9;
    // The selector makes a text-default character an emoji, two columns in both.
    QTest::newRow("a heart with and without its emoji selector") << "❤️❤" << 3 << 3;
    QTest::newRow("a flag of two code points, one character") << "🇯🇵" << 2 << 2;
    // The mark adds no column in either reading; the circle alone decides.
    QTest::newRow("an ambiguous letter with a combining mark, one character") << "○\u0301" << 1 << 2;
}

void TestDisplayWidth::ambiguousCharactersAsRead()
{
    QFETCH(QString, line);
    QTEST(orvendal::displayWidth(line, AmbiguousWidth::Narrow), "narrow");
    QTEST(orvendal::displayWidth(line, AmbiguousWidth::Wide), "wide");
}

void TestDisplayWidth::ambiguousWidthOfALocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<AmbiguousWidth>("ambiguous");
    QTest::newRow("Japanese") << QLocale("ja_JP") << AmbiguousWidth::Wide;
    QTest::newRow("Simplified Chinese") << QLocale("zh_CN") << AmbiguousWidth::Wide;
    QTest::newRow("Traditional Chinese") << QLocale("zh_TW") << AmbiguousWidth::Wide;
    QTest::newRow("Korean") << QLocale("ko_KR") << AmbiguousWidth::Wide;
    QTest::newRow("English") << QLocale("en_US") << AmbiguousWidth::Narrow;
    QTest::newRow("German") << QLocale("de_DE") << AmbiguousWidth::Narrow;
    // The C locale names no East Asian language, so it falls on the narrow side.
    QTest::newRow("C") << QLocale::c() << AmbiguousWidth::Narrow;
    // The language decides, not the country.
    QTest::newRow("English in Japan") << QLocale(QLocale::English, QLocale::Japan) << AmbiguousWidth::Narrow;
    QTest::newRow("Japanese in the United States")
        << QLocale(QLocale::Japanese, QLocale::UnitedStates) << AmbiguousWidth::Wide;
}

void TestDisplayWidth::ambiguousWidthOfALocale()
{
    QFETCH(QLocale, locale);
    QTEST(ambiguousWidthIn(locale), "ambiguous");
}

QTEST_GUILESS_MAIN(TestDisplayWidth)
#include "tst_display_width.moc"
