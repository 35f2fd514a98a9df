/*
 * Checks how wide a banner comes out and how a text is cut into rows that fit a width. Qt Test
 * runs each check once for every row its data function adds, and the check fetches that row's
 * columns by name. Row breaking is tested with a limit on characters, the layout's width with a
 * bare LayoutInput, and the drawn width with whole settings and a fake renderer whose glyph sizes
 * the test sets. No state passes from one check to the next.
 */
#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "cli/banner_rows.h"
#include "engine/text_characters.h"
#include "fake_renderer.h"

#include <QTest>

using namespace orvendal;

namespace {

// Leaves characterCount alone; the check that uses the input sets it.
LayoutInput layoutInput(double points, bool boldOrItalic = false, bool horizontal = true)
{
    LayoutInput input;
    input.points = points;
    input.boldOrItalic = boldOrItalic;
    input.horizontal = horizontal;
    return input; // 15 twips a pixel
}

}  // namespace

// A test column needs its type known to Qt's metatype system. The macro specialises a template, so
// it stands outside any namespace and takes the full name.
Q_DECLARE_METATYPE(orvendal::LayoutInput)

class TestBannerRows : public QObject {
    Q_OBJECT

private slots:
    void wrapIntoRows_data();
    void wrapIntoRows();
    void bannerColumns_data();
    void bannerColumns();
    void drawnBannerColumns_data();
    void drawnBannerColumns();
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
    // A plain cut after three characters would put 。 first in the second row, so 語 moves down with
    // it and the first row keeps only two.
    QTest::newRow("Japanese never starts a row with 。")
        << "日本語。日本語" << 3 << QStringList{"日本", "語。日", "本語"};
    QTest::newRow("Japanese never starts a row with a small kana or ー")
        << "ちょっとコーヒー" << 3 << QStringList{"ちょっ", "とコー", "ヒー"};
    QTest::newRow("Latin words break at spaces, which are dropped")
        << "one two six ten" << 8 << QStringList{"one two", "six ten"};
    // With its space the first row would be five characters against a limit of four, so a row is
    // judged without the space it breaks at.
    QTest::newRow("the space at the break does not count against the row")
        << "abcd efgh" << 4 << QStringList{"abcd", "efgh"};
    QTest::newRow("several spaces at a break all go") << "ab   cd" << 3 << QStringList{"ab", "cd"};
    QTest::newRow("a Latin word longer than a row breaks between characters")
        << "internationalization" << 8 << QStringList{"internat", "ionaliza", "tion"};
    // Seven places are still free after "a", yet the word is not begun there: it is cut only from
    // the start of a row, its 20 letters going 8, 8 and 4.
    QTest::newRow("a long word after a short one starts its own row")
        << "a internationalization" << 8 << QStringList{"a", "internat", "ionaliza", "tion"};
    QTest::newRow("a hyphen allows a break after it") << "well-known" << 6 << QStringList{"well-", "known"};
    QTest::newRow("Japanese and Latin: between scripts and at the space")
        << "日本語 and English" << 8 << QStringList{"日本語 and", "English"};
    QTest::newRow("Latin glued to Japanese breaks at the script boundary")
        << "日本語English" << 5 << QStringList{"日本語", "Engli", "sh"};
    // Each pair of code points counts as one character, so the first row holds four code points
    // under a limit of two.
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
    // The limit reaches the wrapping only through this predicate, which measures a whole candidate
    // row.
    const auto fits = [maxCharacters](const QString &row) { return countCharacters(row) <= maxCharacters; };
    // Qualified, since inside the class the bare name finds the test slot first.
    QTEST(orvendal::wrapIntoRows(text, fits), "rows");
}

void TestBannerRows::bannerColumns_data()
{
    QTest::addColumn<LayoutInput>("input");
    QTest::addColumn<int>("cellColumns");
    QTest::addColumn<int>("columns"); // of the banner of one character

    // 20 points: an em of 26.7 pixels, 13.3 columns; k characters take floor(13.3 k) + 1.
    QTest::newRow("20 points") << layoutInput(20) << 1 << 14;
    // The cell is doubled after rounding up to whole columns: 14 × 2 = 28, where doubling 13.3
    // first would give 27.
    QTest::newRow("wide cells take twice the columns") << layoutInput(20) << 2 << 28;
    // One bold character is 1.23 ems, more than one 1.1 ems each.
    QTest::newRow("bold: one character is wider") << layoutInput(20, true) << 1 << 17;
    QTest::newRow("50 points") << layoutInput(50) << 1 << 34;
    QTest::newRow("vertical: each character its own block") << layoutInput(20, false, false) << 1 << 14;
}

void TestBannerRows::bannerColumns()
{
    QFETCH(LayoutInput, input);
    QFETCH(int, cellColumns);
    // QFETCH made a local copy, so the table's row is not changed.
    input.characterCount = 1;
    QTEST(orvendal::bannerColumns(input, cellColumns), "columns");
}

void TestBannerRows::drawnBannerColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("replacement"); // empty: the automatic glyphs
    QTest::addColumn<int>("columns");

    // 20 points at 15 twips a pixel: k characters an em wide take floor(13.3 k) + 1
    // columns. "i" draws within its em; "W" reaches 60 pixels, 2.25 ems.
    QTest::newRow("drawn within the em: the layout's columns") << "iii" << true << "" << 41;
    QTest::newRow("a character drawn past its em: the columns it reaches") << "W" << true << "" << 30;
    // Each W takes a block of the 60 pixels it reaches, at two pixels a column: 120 pixels, 60
    // columns.
    QTest::newRow("two of them") << "WW" << true << "" << 60;
    QTest::newRow("a wide replacement doubles them") << "W" << true << "＠" << 60;
    // Vertical characters stack, so the widths are not added: W's 30 columns decide, against 14
    // for "i" alone.
    QTest::newRow("vertical: the widest character's block") << "iWi" << false << "" << 30;
    QTest::newRow("vertical: blocks drawn within the em") << "iii" << false << "" << 14;
}

void TestBannerRows::drawnBannerColumns()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(QString, replacement);
    testing::FakeRenderer renderer;
    renderer.setArt(QStringLiteral("i"), {QStringLiteral("#")});
    // One # is one pixel, so the string's length sets how far W reaches.
    renderer.setArt(QStringLiteral("W"), {QString(60, u'#')});
    BannerSettings settings;
    settings.text = text;
    settings.fontSize = 20;
    settings.horizontal = horizontal;
    // An empty replacement leaves the glyph mode at its default.
    if (!replacement.isEmpty()) {
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = replacement;
    }
    QTEST(orvendal::drawnBannerColumns(settings, renderer), "columns");
}

QTEST_GUILESS_MAIN(TestBannerRows)
#include "tst_banner_rows.moc"
