// What orvendal-banner prints: the engine's banner for its options, at any
// resolution, in cells as wide as the reader's terminal draws them; the
// notice of a blank banner; the font list.

#include "banner_shape.h"
#include "command_fixtures.h"
#include "engine/display_width.h"
#include "file_contents.h"
#include "render/image_renderer.h"
#include "engine/make_banner.h"
#include "test_fonts.h"

#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

// Runs the command with given arguments and checks its exit code, standard output and standard
// error. A test slot with a _data partner runs once per row of the table that the partner fills,
// and reads the columns by name, so names and types must agree in both. Some tests take the
// expected banner from the engine called in this process, which works only while both see the same
// fonts; initTestCase checks that the named ones are there. The later tests need no expected
// picture: they compare two runs, or measure the printed cells and then hold the file written by
// -o against standard output.
class TestCommandOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void outputIsTheEngineBanner_data();
    void outputIsTheEngineBanner();
    void blankBannerIsReported_data();
    void blankBannerIsReported();
    void listFonts();
    void dotsPerInch_data();
    void dotsPerInch();
    void fullWidthReplacement_data();
    void fullWidthReplacement();
    void dotsKeepTheirShape_data();
    void dotsKeepTheirShape();
};

// Qt Test calls this slot by its name before the first test, and a failure here keeps the tests
// below from running. A system without these fonts thus gives one message in place of many banners
// that do not match.
void TestCommandOutput::initTestCase()
{
    // The runs below name these families; the command sees the fonts this process does.
    const QByteArray lacking = orvendal::testing::lackingFamilies({"IPAGothic", "DejaVu Sans", "Standard Symbols PS"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

// Each row pairs a command line with the settings that must give the same banner. The two sides
// are written separately, so a row ties an option's spelling to the field it sets; a new option
// needs both.
void TestCommandOutput::outputIsTheEngineBanner_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<BannerSettings>("settings");
    QTest::addColumn<QString>("notice"); // expected on standard error; empty: silence

    // No option is given, so this row fails if the command's default size is no longer 50 points,
    // or if its default font is not the one makeSettings leaves in place.
    QTest::newRow("defaults: default gothic, 50 points")
        << QStringList{"口"} << makeSettings("口", 50) << QString();

    BannerSettings styled = makeSettings("Ab", 30);
    styled.fontName = "DejaVu Sans";
    styled.bold = true;
    styled.italic = true;
    QTest::newRow("installed font, bold italic")
        << QStringList{"--font", "DejaVu Sans", "--size", "30", "--bold", "--italic", "Ab"} << styled
        << QString();

    // --char does two things at once: it selects the Specified mode and gives the replacement, so
    // both fields are set here.
    BannerSettings vertical = makeSettings("縦書き", 20);
    vertical.horizontal = false;
    vertical.glyphMode = GlyphMode::Specified;
    // A skin-tone emoji is two code points and one character.
    vertical.replacement = "👍🏽";
    QTest::newRow("vertical, replacement of two code points")
        << QStringList{"--vertical", "--size", "20", "--char", "👍🏽", "縦書き"} << vertical << QString();

    BannerSettings dots = makeSettings("日本", 20);
    dots.glyphMode = GlyphMode::Dots;
    QTest::newRow("Braille dots") << QStringList{"--size", "20", "--braille", "日本"} << dots << QString();
    BannerSettings styledDots = makeSettings("縦Ab", 30);
    styledDots.glyphMode = GlyphMode::Dots;
    styledDots.horizontal = false;
    styledDots.bold = true;
    styledDots.italic = true;
    styledDots.blankWidth = BlankWidth::Narrow;
    QTest::newRow("Braille dots, vertical bold italic, blanks told spaces")
        << QStringList{"--size", "30", "--braille", "--vertical", "--bold", "--italic", "--blanks", "narrow", "縦Ab"}
        << styledDots << QString();

    // The writing stays vertical and only the choice of glyphs changes. The text has ー and 、,
    // which fonts commonly draw differently in vertical writing, so a flag without effect would
    // show.
    BannerSettings horizontalForms = makeSettings("ラーメン、", 20);
    horizontalForms.horizontal = false;
    horizontalForms.verticalForms = false;
    QTest::newRow("vertical, the horizontal forms on request")
        << QStringList{"--vertical", "--no-vertical-forms", "--size", "20", "ラーメン、"} << horizontalForms << QString();

    // か with a combining voiced mark, 25 times: 50 code units, 25 characters.
    const QString combining = QString("か\u3099").repeated(25);
    // 25 characters is the longest text taken. Counted in code units this one would be 50 and
    // refused, so the row holds the command to counting characters.
    QTest::newRow("25 characters of two code units each")
        << QStringList{"--size", "20", combining} << makeSettings(combining, 20) << QString();

    // The user's arguments are the command's own: Qt does not read -reverse.
    QTest::newRow("text after -- that looks like a Qt option")
        << QStringList{"--size", "20", "--", "-reverse"} << makeSettings("-reverse", 20) << QString();
    QTest::newRow("a lone - after -- is the text \"-\", not standard input")
        << QStringList{"--size", "20", "--", "-"} << makeSettings("-", 20) << QString();

    // Both rows expect IPAGothic's banner and no notice: another name or another case of an
    // installed family is a match, not a substitution.
    BannerSettings otherName = makeSettings("日本", 20);
    otherName.fontName = "IPAGothic";
    QTest::newRow("a family's other name, as fontconfig lists it")
        << QStringList{"--font", "IPAゴシック", "--size", "20", "日本"} << otherName << QString();
    QTest::newRow("a family's name in another case")
        << QStringList{"--font", "ipagothic", "--size", "20", "日本"} << otherName << QString();

    // The notice must name the family drawn with in place of the absent one. That family depends
    // on the system, so a renderer given the same font request is asked for it here, while the
    // table is built.
    BannerSettings missing = makeSettings("X", 20);
    missing.fontName = "Orvendal Missing Family";
    ImageRenderer probe;
    probe.setFont(fontRequestFor(missing));
    QTest::newRow("missing font names the family used")
        << QStringList{"--font", missing.fontName, "--size", "20", "X"} << missing << probe.fontFamily();

    // A box, the same for every such character: which ones is told, where
    // fontconfig can be asked (Windows' fonts are not).
#ifndef Q_OS_WIN
    const QString noFont = QStringLiteral("A\U0010FFFD");
    QTest::newRow("a character no installed font has is named")
        << QStringList{"--size", "20", noFont} << makeSettings(noFont, 20)
        << "どのフォントにもない文字は四角で描きました：U+10FFFD（\U0010FFFD）．";
#endif
}

void TestCommandOutput::outputIsTheEngineBanner()
{
    QFETCH(QStringList, arguments);
    QFETCH(BannerSettings, settings);
    QFETCH(QString, notice);

    // Two empty banners would compare equal, so the expected one is checked before the command
    // runs.
    const QStringList expected = engineBanner(settings);
    QVERIFY(!expected.isEmpty());
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, joined(expected, "\n"));
    // An empty notice does not ask for an empty standard error, only for no message with the
    // command's name in it. Text that a library writes there does not fail the row.
    if (notice.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(notice), qPrintable(outcome.err));
}

// A banner without a visible cell still counts as made. What differs between the rows is the
// warning: it is expected when the font or the replacement hid a visible text, and not when the
// text itself is blank.
void TestCommandOutput::blankBannerIsReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("warning"); // empty: none expected
    // Qt draws nothing at all with this symbol font, whatever the text.
    const QString symbols = "Standard Symbols PS [URW ]";
    QTest::newRow("a font without visible glyphs for the text")
        << QStringList{"--font", symbols, "--size", "20", "日本"}
        << QString("フォント「%1」にはこの文字列の見える字形がない").arg(symbols);
    // The warning must give the family as it was resolved, with its suffix, not as it was typed;
    // hence the same expected text as in the row above.
    QTest::newRow("the same family without its foundry suffix")
        << QStringList{"--font", "Standard Symbols PS", "--size", "20", "日本"}
        << QString("フォント「%1」にはこの文字列の見える字形がない").arg(symbols);
    QTest::newRow("a text of spaces is blank as asked") << QStringList{"--size", "20", "   "} << QString();
    const QString blankReplacement = "置き換えキャラクタが空白なので、バナーは空白だけになりました．";
    QTest::newRow("a space as the replacement")
        << QStringList{"--size", "20", "--char", " ", "日本"} << blankReplacement;
    // The replacement is blank here too, but a text of spaces would have no visible cell with any
    // replacement, so the warning of the row above must stay away.
    QTest::newRow("a blank text with a blank replacement is blank as asked")
        << QStringList{"--size", "20", "--char", " ", "   "} << QString();
}

void TestCommandOutput::blankBannerIsReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0); // the banner was made as asked
    // trimmed() strips line breaks, spaces and ideographic spaces alike. Together the two checks
    // say that something was printed and that none of it can be seen, whichever blank was used.
    QVERIFY(!outcome.out.isEmpty());
    QVERIFY(outcome.out.trimmed().isEmpty());
    if (warning.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(warning), qPrintable(outcome.err));
    QVERIFY2(!outcome.err.contains("見つからない"), qPrintable(outcome.err)); // the family is installed
}

void TestCommandOutput::listFonts()
{
    const CommandOutcome outcome = Run({"--list-fonts"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QStringList lines = printedLines(outcome.out);
    // Last, the family each Windows font name stands for on this system.
    const QStringList windowsNames = {
        "ＭＳ ゴシック → IPAGothic",
        "MS Gothic → IPAGothic",
        "ＭＳ Ｐゴシック → IPAPGothic",
        "MS PGothic → IPAPGothic",
    };
    // Strictly more: at least one installed family must stand before the four fixed lines. It also
    // keeps the start index given to mid() above zero.
    QVERIFY(lines.size() > windowsNames.size());
    QCOMPARE(lines.mid(lines.size() - windowsNames.size()), windowsNames);
    // The lines with an arrow are cut off here, since the loop below passes each remaining line to
    // --font as it stands.
    lines.resize(lines.size() - windowsNames.size());
    QVERIFY(lines.contains("IPAGothic"));
    QVERIFY(lines.contains("DejaVu Sans"));
    // Every family listed is a name --font takes as it is.
    for (const QString &family : lines) {
        // The command runs once for every family listed, so this test takes longer on a system
        // with many fonts. A family without a glyph for A may still warn of a blank banner; only
        // the notice that the family was not found fails it.
        const CommandOutcome drawn = Run({"--font", family, "--size", "20", "A"});
        QCOMPARE(drawn.exitCode, 0);
        QVERIFY2(!drawn.err.contains("見つからない"), qPrintable(family + ": " + drawn.err));
    }
}

// A point is 1/72 inch, so the pixels are points × dpi / 72: 30 points at 192 dpi and 60 points at
// 96 dpi are both 80. A new row must keep the product equal on both sides, as 144 × 20 = 96 × 30 =
// 2880.
void TestCommandOutput::dotsPerInch_data()
{
    // Points become pixels through the resolution: only the product matters.
    QTest::addColumn<QStringList>("atResolution");
    QTest::addColumn<QStringList>("at96");
    QTest::newRow("192 dpi at 30 points is 96 dpi at 60")
        << QStringList{"--dpi", "192", "--size", "30"} << QStringList{"--size", "60"};
    QTest::newRow("144 dpi at 20 points is 96 dpi at 30")
        << QStringList{"--dpi", "144", "--size", "20"} << QStringList{"--size", "30"};
    QTest::newRow("72 dpi, the lowest, at 40 points is 96 dpi at 30")
        << QStringList{"--dpi", "72", "--size", "40"} << QStringList{"--size", "30"};
    // Both sides come to 133.33 pixels, not a whole number, so this row also needs the two ways to
    // round alike.
    QTest::newRow("480 dpi, the highest, at 20 points is 96 dpi at 100")
        << QStringList{"--dpi", "480", "--size", "20"} << QStringList{"--size", "100"};
    QTest::newRow("96 dpi is the default") << QStringList{"--dpi", "96", "--size", "30"} << QStringList{"--size", "30"};
}

void TestCommandOutput::dotsPerInch()
{
    QFETCH(QStringList, atResolution);
    QFETCH(QStringList, at96);
    const CommandOutcome drawn = Run(atResolution + QStringList{"日本"});
    QCOMPARE(drawn.exitCode, 0);
    QCOMPARE(drawn.err, QString());
    // Two runs that print nothing would match each other, so the first must have printed something
    // before the outputs are compared.
    QVERIFY(!drawn.out.isEmpty());
    QVERIFY(drawn.out == Run(at96 + QStringList{"日本"}).out);
}

// A blank must be as wide as the replacement, or the columns of the banner shift from line to
// line. cellColumns is the width the two share; -1 marks the rows where --blanks makes them
// differ, so that there is no one width to measure.
void TestCommandOutput::fullWidthReplacement_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("locale"); // LANG, as the reader's terminal is set up
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("cellColumns"); // in that terminal
    const QString c = "C.UTF-8";
    const QString japanese = "ja_JP.UTF-8";
    const QString english = "en_US.UTF-8";
    QTest::newRow("full-width at sign: blanks are ideographic spaces") << "＠" << c << QStringList() << "\u3000" << 2;
    QTest::newRow("full-width at sign, Japanese locale") << "＠" << japanese << QStringList() << "\u3000" << 2;
    QTest::newRow("kanji") << "米" << c << QStringList() << "\u3000" << 2;
    QTest::newRow("emoji") << "😀" << c << QStringList() << "\u3000" << 2;
    // The heart is two code units, U+2764 and the selector U+FE0F. Without the selector the
    // character is narrow, so the blanks must follow the whole sequence and not its first code
    // point.
    QTest::newRow("heart with VS16: emoji presentation") << "❤️" << english << QStringList() << "\u3000" << 2;
    // Ambiguous width: full width where terminals and editors draw it so.
    QTest::newRow("black square, Japanese locale") << "■" << japanese << QStringList() << "\u3000" << 2;
    // The character is the same as in the row above. The locale alone takes the blank from two
    // columns to one.
    QTest::newRow("black square, English locale") << "■" << english << QStringList() << " " << 1;
    QTest::newRow("ASCII at sign: blanks are spaces") << "@" << c << QStringList() << " " << 1;
    QTest::newRow("ASCII letter, Japanese locale") << "A" << japanese << QStringList() << " " << 1;
    QTest::newRow("half-width katakana") << "ｱ" << c << QStringList() << " " << 1;
    // Told: for a terminal that draws the square narrow in Japanese, or a
    // letter in a full-width grid.
    QTest::newRow("black square told narrow blanks, Japanese locale")
        << "■" << japanese << QStringList{"--blanks", "narrow"} << " " << -1;
    QTest::newRow("ASCII letter told wide blanks") << "A" << english << QStringList{"--blanks", "wide"} << "\u3000"
                                                   << -1;
}

void TestCommandOutput::fullWidthReplacement()
{
    QFETCH(QString, replacement);
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, blank);
    QFETCH(int, cellColumns);

    QProcessEnvironment environment = headlessEnvironment();
    // LC_ALL and LC_CTYPE take precedence over LANG, so a value inherited from the shell that
    // starts the tests would hide the row's locale. LC_MESSAGES and LANGUAGE could likewise change
    // the language of messages.
    for (const char *category : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(category);
    environment.insert("LANG", locale);
    // 口 at 20 points: 7 lines of 14 cells, every line as wide in a terminal.
    const QStringList arguments = QStringList{"--size", "20", "--char", replacement} + options;
    const CommandOutcome outcome = Run(arguments + QStringList{"口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = printedLines(outcome.out);
    QCOMPARE(lines.size(), 7);
    // The test must measure by the rule of the row's locale: ■ counts two columns in the Japanese
    // locale and one elsewhere. ＠ is full width under either rule, so its lines are 14 × 2 = 28
    // columns in C.UTF-8 as well.
    const AmbiguousWidth ambiguous = locale == u"ja_JP.UTF-8" ? AmbiguousWidth::Wide : AmbiguousWidth::Narrow;
    if (cellColumns > 0) {
        const QString fault = shapeFault(lines, replacement, blank, 14 * cellColumns, ambiguous);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        // Cells of two widths, as told: only which blanks they are.
        const QString banner = lines.join(QString());
        QVERIFY(banner.contains(blank));
        // remove() changes the string it is called on, so it works on a copy and a failure can
        // still show the whole banner. Anything left over is a cell that is neither the
        // replacement nor the expected blank.
        QVERIFY2(QString(banner).remove(replacement).remove(blank).isEmpty(), qPrintable(banner));
    }

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    QCOMPARE(Run(arguments + QStringList{"-o", path, "口"}, environment).exitCode, 0);
    QStringDecoder decoder(QStringConverter::System);
    // The lines come from standard output, so the file must hold the same banner, with CR LF after
    // every line, the last one included. The bytes are decoded with the system's encoding before
    // they are compared.
    QCOMPARE(QString(decoder(fileContents(path))), lines.join("\r\n") + "\r\n");
}

void TestCommandOutput::dotsKeepTheirShape_data()
{
    QTest::addColumn<QString>("locale"); // LANG, as the reader's terminal is set up
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("cellColumns");
    QTest::newRow("blanks the empty pattern") << "C.UTF-8" << QStringList() << "\u2800" << 1;
    // Braille is narrow (East Asian Width N) where ambiguous characters are wide.
    QTest::newRow("Japanese locale: still one column a cell") << "ja_JP.UTF-8" << QStringList() << "\u2800" << 1;
    QTest::newRow("blanks told spaces") << "C.UTF-8" << QStringList{"--blanks", "narrow"} << " " << 1;
    QTest::newRow("twice the resolution") << "C.UTF-8" << QStringList{"--dpi", "192"} << "\u2800" << 1;
}

void TestCommandOutput::dotsKeepTheirShape()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, blank);
    QFETCH(int, cellColumns);

    QProcessEnvironment environment = headlessEnvironment();
    // As in fullWidthReplacement, nothing that outranks LANG may remain, or the Japanese row would
    // not test its locale.
    for (const char *category : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(category);
    environment.insert("LANG", locale);
    const QStringList arguments = QStringList{"--size", "20", "--braille"} + options;
    const CommandOutcome outcome = Run(arguments + QStringList{"口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    const QStringList lines = printedLines(outcome.out);
    QVERIFY(!lines.isEmpty());
    const AmbiguousWidth ambiguous = locale == u"ja_JP.UTF-8" ? AmbiguousWidth::Wide : AmbiguousWidth::Narrow;
    // Set by the first cell that has a dot and checked after the loop, because lines of nothing
    // but blanks would pass every check inside it.
    bool anyDot = false;
    // size() counts UTF-16 units, and a Braille pattern or a blank is one unit, so the first
    // line's size is its number of cells. The Japanese row measures with the wide rule and must
    // still get one column for each.
    for (const QString &line : lines) {
        // Every line as wide as the first, each cell one pattern or a blank.
        QCOMPARE(displayWidth(line, ambiguous), int(lines.first().size()) * cellColumns);
        for (const QChar cell : line) {
            // The range starts above U+2800, the pattern without dots, because that one is a
            // blank. Where --blanks narrow makes the blank a space, a U+2800 left in the output is
            // neither and fails the row.
            const bool dot = cell.unicode() > 0x2800 && cell.unicode() <= 0x28FF;
            QVERIFY2(dot || cell == blank.front(), qPrintable(line));
            anyDot = anyDot || dot;
        }
    }
    QVERIFY(anyDot);

    // The file: the system's code page, UTF-8 here, without a byte order mark.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    QCOMPARE(Run(arguments + QStringList{"-o", path, "口"}, environment).exitCode, 0);
    QCOMPARE(fileContents(path), (lines.join("\r\n") + "\r\n").toUtf8());
}

// The macro supplies main() with an application object, which the fonts used in this process need.
// The class with Q_OBJECT stands in a .cpp file, so moc's output is included after it.
QTEST_MAIN(TestCommandOutput)
#include "tst_command_output.moc"
