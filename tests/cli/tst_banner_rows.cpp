#include "engine/banner_layout.h"
#include "cli/banner_rows.h"

#include <QTest>

using namespace orvendal;

namespace {

LayoutInput layoutInput(double points, bool boldOrItalic = false, bool horizontal = true)
{
    LayoutInput input;
    input.points = points;
    input.boldOrItalic = boldOrItalic;
    input.horizontal = horizontal;
    return input; // 15 twips a pixel
}

}  // namespace

Q_DECLARE_METATYPE(orvendal::LayoutInput)

class TestBannerRows : public QObject {
    Q_OBJECT

private slots:
    void wrapIntoRows_data();
    void wrapIntoRows();
    void charactersThatFit_data();
    void charactersThatFit();
};

void TestBannerRows::wrapIntoRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("a text that fits is one row, spaces and all")
        << " 日本 " << 25 << QStringList{" 日本 "};
    QTest::newRow("exactly as many characters as fit") << "日本語" << 3 << QStringList{"日本語"};
    QTest::newRow("Japanese breaks between any two characters")
        << "日本語のテキスト" << 3 << QStringList{"日本語", "のテキ", "スト"};
    QTest::newRow("Japanese never starts a row with 。")
        << "日本語。日本語" << 3 << QStringList{"日本", "語。日", "本語"};
    QTest::newRow("Japanese never starts a row with a small kana or ー")
        << "ちょっとコーヒー" << 3 << QStringList{"ちょっ", "とコー", "ヒー"};
    QTest::newRow("Latin words break at spaces, which are dropped")
        << "one two six ten" << 8 << QStringList{"one two", "six ten"};
    QTest::newRow("the space at the break does not count against the row")
        << "abcd efgh" << 4 << QStringList{"abcd", "efgh"};
    QTest::newRow("several spaces at a break all go") << "ab   cd" << 3 << QStringList{"ab", "cd"};
    QTest::newRow("a Latin word longer than a row breaks between characters")
        << "internationalization" << 8 << QStringList{"internat", "ionaliza", "tion"};
    QTest::newRow("a long word after a short one starts its own row")
        << "a internationalization" << 8 << QStringList{"a", "internat", "ionaliza", "tion"};
    QTest::newRow("a hyphen allows a break after it") << "well-known" << 6 << QStringList{"well-", "known"};
    QTest::newRow("Japanese and Latin: between scripts and at the space")
        << "日本語 and English" << 8 << QStringList{"日本語 and", "English"};
    QTest::newRow("Latin glued to Japanese breaks at the script boundary")
        << "日本語English" << 5 << QStringList{"日本語", "Engli", "sh"};
    QTest::newRow("a combining mark stays with its letter")
        << "か\u3099か\u3099か\u3099" << 2 << QStringList{"か\u3099か\u3099", "か\u3099"};
    QTest::newRow("an emoji sequence stays whole")
        << "👩🏽‍💻👩🏽‍💻👩🏽‍💻" << 2 << QStringList{"👩🏽‍💻👩🏽‍💻", "👩🏽‍💻"};
    QTest::newRow("a flag stays whole") << "🇯🇵🇯🇵🇯🇵" << 1 << QStringList{"🇯🇵", "🇯🇵", "🇯🇵"};
    QTest::newRow("one character a row") << "日本" << 1 << QStringList{"日", "本"};
}

void TestBannerRows::wrapIntoRows()
{
    QFETCH(QString, text);
    QFETCH(int, maxCharacters);
    QTEST(orvendal::wrapIntoRows(text, maxCharacters), "rows");
}

void TestBannerRows::charactersThatFit_data()
{
    QTest::addColumn<LayoutInput>("input");
    QTest::addColumn<int>("cellColumns");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("oneCharacter"); // columns of the banner of one character
    QTest::addColumn<int>("fit");

    // 20 points: an em of 26.7 pixels, 13.3 columns; k characters take floor(13.3 k) + 1.
    QTest::newRow("20 points, 80 columns: 5 characters (67), not 6 (81)")
        << layoutInput(20) << 1 << 80 << 14 << 5;
    QTest::newRow("20 points, 81 columns: 6 characters") << layoutInput(20) << 1 << 81 << 14 << 6;
    QTest::newRow("one character exactly") << layoutInput(20) << 1 << 14 << 14 << 1;
    QTest::newRow("a column short of one character") << layoutInput(20) << 1 << 13 << 14 << 0;
    QTest::newRow("wide cells take twice the columns") << layoutInput(20) << 2 << 80 << 28 << 2;
    // One bold character is 1.23 ems, more than one 1.1 ems each.
    QTest::newRow("bold: one character is wider") << layoutInput(20, true) << 1 << 17 << 17 << 1;
    QTest::newRow("bold: 80 columns hold 5") << layoutInput(20, true) << 1 << 80 << 17 << 5;
    QTest::newRow("50 points, 80 columns: 2 characters") << layoutInput(50) << 1 << 80 << 34 << 2;
    QTest::newRow("no more than the text limit") << layoutInput(20) << 1 << 10000 << 14 << 25;
    QTest::newRow("vertical: each character its own block")
        << layoutInput(20, false, false) << 1 << 14 << 14 << 25;
    QTest::newRow("vertical: too narrow for one") << layoutInput(20, false, false) << 1 << 13 << 14 << 0;
}

void TestBannerRows::charactersThatFit()
{
    QFETCH(LayoutInput, input);
    QFETCH(int, cellColumns);
    QFETCH(int, width);
    LayoutInput one = input;
    one.characterCount = 1;
    QTEST(bannerColumns(one, cellColumns), "oneCharacter");
    QTEST(orvendal::charactersThatFit(input, cellColumns, width), "fit");
}

QTEST_GUILESS_MAIN(TestBannerRows)
#include "tst_banner_rows.moc"
