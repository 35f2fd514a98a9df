// When a finished banner is blank though its text has something to see: the
// font has no visible glyphs for it, or the replacement is blank, and the
// user is told which.

#include "engine/blank_banner.h"

#include <QTest>

using namespace orvendal;

class TestBlankBanner : public QObject {
    Q_OBJECT

private slots:
    void isBlank_data();
    void isBlank();
    void messageNamesTheFamily();
    void noticeSaysWhatMadeItBlank_data();
    void noticeSaysWhatMadeItBlank();
};

// A banner counts as blank only when three things meet: the run completed, it counted no dark
// cell, and the text holds a character to see. The rows turn these off one at a time.
void TestBlankBanner::isBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<qint64>("darkCells");
    QTest::addColumn<bool>("blank");

    QTest::newRow("a text drawn without a dark cell") << "日本" << RunOutcome::Completed << qint64(0) << true;
    QTest::newRow("one dark cell is a banner") << "日本" << RunOutcome::Completed << qint64(1) << false;
    QTest::newRow("a letter and a space, drawn without a dark cell")
        << "a " << RunOutcome::Completed << qint64(0) << true;
    // Blank as asked: nothing to see, nothing to tell.
    QTest::newRow("spaces") << "   " << RunOutcome::Completed << qint64(0) << false;
    QTest::newRow("ideographic spaces") << "\u3000\u3000" << RunOutcome::Completed << qint64(0) << false;
    // Neither character is white space to Unicode: U+200B and U+2060 are format characters, so a
    // test that only looked for spaces would take this text for visible.
    QTest::newRow("a zero-width space and a joiner") << "\u200B\u2060" << RunOutcome::Completed << qint64(0)
                                                     << false;
    QTest::newRow("empty") << "" << RunOutcome::Completed << qint64(0) << false;
    // Unfinished: the run's own failure is what the user hears of.
    QTest::newRow("stopped before a dark cell") << "日本" << RunOutcome::Stopped << qint64(0) << false;
    QTest::newRow("a line refused before a dark cell") << "日本" << RunOutcome::SinkFailed << qint64(0) << false;
    QTest::newRow("a character too wide") << "日本" << RunOutcome::CharacterTooWide << qint64(0) << false;
    QTest::newRow("no picture") << "日本" << RunOutcome::NoPicture << qint64(0) << false;
}

void TestBlankBanner::isBlank()
{
    QFETCH(QString, text);
    QFETCH(RunOutcome, outcome);
    QFETCH(qint64, darkCells);
    RunResult result;
    result.outcome = outcome;
    result.darkCells = darkCells;
    QTEST(isBlankBanner(text, result), "blank");
}

// The message is compared whole, so an edit to the wording or its full-width punctuation must be
// made here too; the brackets and the spaces in the family name have to come through unchanged.
void TestBlankBanner::messageNamesTheFamily()
{
    // The family as the renderer names it, foundry and all.
    QCOMPARE(blankBannerMessage(QStringLiteral("Standard Symbols PS [URW ]")),
             QStringLiteral("フォント「Standard Symbols PS [URW ]」にはこの文字列の見える字形がないので、"
                            "バナーは空白だけになりました．ほかのフォントを選んでください．"));
}

// The rows fix an order of causes: a blank text gives no notice, then a count of no dark cells
// blames the font, and only then do dark cells printed with an invisible replacement blame the
// replacement.
void TestBlankBanner::noticeSaysWhatMadeItBlank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<GlyphMode>("mode");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<qint64>("darkCells");
    QTest::addColumn<QString>("notice"); // "font", "replacement" or empty: none

    QTest::newRow("the font drew nothing") << "日本" << GlyphMode::Auto << "@" << qint64(0) << "font";
    // With no dark cell there was no place to print the replacement, so the font is blamed
    // although the space is invisible too.
    QTest::newRow("the font drew nothing, whatever the replacement")
        << "日本" << GlyphMode::Specified << " " << qint64(0) << "font";
    QTest::newRow("a space for every dark cell") << "日本" << GlyphMode::Specified << " " << qint64(40)
                                                 << "replacement";
    QTest::newRow("an ideographic space for every dark cell")
        << "日本" << GlyphMode::Specified << "\u3000" << qint64(40) << "replacement";
    QTest::newRow("a zero-width space for every dark cell")
        << "日本" << GlyphMode::Specified << "\u200B" << qint64(40) << "replacement";
    QTest::newRow("a mark to see") << "日本" << GlyphMode::Specified << "#" << qint64(40) << "";
    // The space is only a leftover setting in this mode, which prints its own glyphs, so it must
    // not cause a notice.
    QTest::newRow("the automatic glyphs keep no replacement")
        << "日本" << GlyphMode::Auto << " " << qint64(40) << "";
    QTest::newRow("a blank text is blank as asked") << "  " << GlyphMode::Specified << " " << qint64(0) << "";
}

// Only the dark cells of the result are set; its outcome stays at the default, and the rows that
// expect a notice rely on that default not holding it back.
void TestBlankBanner::noticeSaysWhatMadeItBlank()
{
    QFETCH(QString, text);
    QFETCH(GlyphMode, mode);
    QFETCH(QString, replacement);
    QFETCH(qint64, darkCells);
    QFETCH(QString, notice);
    BannerSettings settings;
    settings.text = text;
    settings.glyphMode = mode;
    settings.replacement = replacement;
    RunResult result;
    result.darkCells = darkCells;
    const std::optional<QString> told = blankBannerNotice(settings, result, QStringLiteral("Symbol"));
    // An empty notice column stands for no notice at all, so the optional itself must be empty;
    // value_or supplies the failure text without reading an empty optional.
    if (notice.isEmpty())
        QVERIFY2(!told, qPrintable(told.value_or(QString())));
    else
        QCOMPARE(told, notice == u"font" ? blankBannerMessage(QStringLiteral("Symbol")) : blankReplacementMessage());
}

QTEST_GUILESS_MAIN(TestBlankBanner)
#include "tst_blank_banner.moc"
