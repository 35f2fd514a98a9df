// Japanese exactly as written on a Japanese desktop and in C and POSIX,
// English on every other; Qt's own words in the same language.
#include "banner_process.h"
#include "engine/banner_settings.h"
#include "engine/blank_banner.h"
#include "engine/display_width.h"
#include "engine/settings_rules.h"
#include "main_window_harness.h"
#include "app/program_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

using namespace orvendal;
using orvendal::testing::CommandOutcome;
using orvendal::testing::makeHarness;
using orvendal::testing::runCommand;

namespace {

// Checks which language the program's texts appear in, at two levels. Some tests hold a
// ProgramTranslations for a given locale in this process and read the captions, refusals and
// messages it yields. The others start the command with LANG set and read its exit status, its
// errors or its help. The in-process tests depend on lifetime: the texts change while the object
// exists and go back when it is destroyed, so no test passes its language on. The pattern below
// decides what counts as Japanese: kana, ideographs and full-width forms, and also Japanese
// punctuation.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

// The command with only this locale's variables, as a desktop session sets them.
QProcessEnvironment localeEnvironment(const QString &lang)
{
    // Starts from the whole environment, so the command still finds what it needs to run, such as
    // its libraries and display settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so one left over from the
    // developer's session would decide the language instead of the row. keys() returns a list of
    // its own, so removing names does not disturb the loop.
    for (const QString &name : environment.keys())
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    environment.insert(QStringLiteral("LANG"), lang);
    return environment;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// the ending _data. A data slot without its partner, or with a misspelt name, would never be run.
class TestProgramTranslations : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void englishWindowShowsNoJapanese();
    void englishRefusals_data();
    void englishRefusals();
    void commandSpeaksTheLocale_data();
    void commandSpeaksTheLocale();
    void helpIsInOneLanguage_data();
    void helpIsInOneLanguage();
};

void TestProgramTranslations::languageFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("start"); // the start button's caption
    QTest::addColumn<QString>("cancel"); // Qt's own Cancel button

    QTest::newRow("en_US: English") << QLocale("en_US") << true << "Start!" << "Cancel";
    QTest::newRow("en_GB: English") << QLocale("en_GB") << true << "Start!" << "Cancel";
    QTest::newRow("de_DE: English") << QLocale("de_DE") << true << "Start!" << "Cancel";
    QTest::newRow("fr_FR: English") << QLocale("fr_FR") << true << "Start!" << "Cancel";
    // The Japanese caption is the text in the source, so these rows expect the lookup to return
    // its own key. Qt's key is the English "Cancel", which needs a Japanese catalogue to become
    // キャンセル.
    QTest::newRow("C: Japanese, Qt's words too") << QLocale::c() << false << "はじめ～！" << "キャンセル";
    QTest::newRow("POSIX: Japanese, Qt's words too") << QLocale("POSIX") << false << "はじめ～！" << "キャンセル";
    QTest::newRow("ja_JP: Japanese, Qt's words too") << QLocale("ja_JP") << false << "はじめ～！" << "キャンセル";
}

void TestProgramTranslations::languageFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    QFETCH(QString, start);
    QFETCH(QString, cancel);

    {
        // The block ends the object's life before the last two checks, which look the same texts
        // up again without it.
        const ProgramTranslations translations(locale);
        QCOMPARE(translations.language() == ProgramLanguage::English, english);
        QCOMPARE(QCoreApplication::translate("orvendal::MainWindow", "はじめ～！"), start);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Qt's words count as loaded just where the row's Cancel button differs from Qt's key:
        // true for ja_JP with キャンセル, false for de_DE, where it stays "Cancel".
        QCOMPARE(translations.hasQtWords(), cancel != QLatin1String("Cancel"));
    }
    // Gone with the object: the next locale starts from the written texts.
    QCOMPARE(QCoreApplication::translate("orvendal::MainWindow", "はじめ～！"), QStringLiteral("はじめ～！"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestProgramTranslations::englishWindowShowsNoJapanese()
{
    // Declared before the harness, so it is in force while the window is built and is destroyed
    // after it.
    const ProgramTranslations english(QLocale("en_US"));
    auto h = makeHarness();
    QVERIFY(h);
    QStringList names;
    // Captions are looked up by object name, so widgets without one are passed over. Names are
    // gathered instead of stopping at the first, so the list holds each widget that failed.
    for (QWidget *widget : h->window->findChildren<QWidget *>())
        if (!widget->objectName().isEmpty() && h->caption(widget->objectName()).contains(kJapanese))
            names.append(widget->objectName());
    QCOMPARE(names, QStringList());

    // The messages a run can end with.
    h->setText("textBox", QString());
    // The empty text makes this run end with a refusal, the first message. The order of the two
    // runs matters, as the messages are checked by index below.
    h->run();
    // A text and a size that pass the checks let the second run get as far as writing its file,
    // where it has to fail.
    h->setText("textBox", QStringLiteral("A"));
    h->setSize(20);
    QVERIFY(QDir().mkpath(h->path)); // a folder where the file should go
    h->run();
    QCOMPARE(h->messages.size(), 2);
    QCOMPARE(h->messages[0].text, QStringLiteral("Please type a text!"));
    QString failure = h->messages[1].text;
    // Only the start is compared: what follows the bracket is the reason for the failure, which
    // depends on the system.
    QVERIFY2(failure.startsWith(QStringLiteral("The file could not be written!\n") + h->shownPath() + QStringLiteral("\n(")),
             qPrintable(failure));
    // The path is taken out first because a folder with a Japanese name would otherwise fail the
    // test. remove() changes the string in place, hence the copy that is not const.
    QVERIFY2(!failure.remove(h->shownPath()).contains(kJapanese), qPrintable(failure));
    // Asked for directly, as a run that ends with it would need a font without glyphs for the
    // text.
    QCOMPARE(blankBannerMessage(QStringLiteral("Symbol")),
             QStringLiteral("Font “Symbol” has no visible glyphs for this text, so the banner is only blanks. "
                            "Please choose another font."));
}

void TestProgramTranslations::englishRefusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement"); // empty: the automatic glyph set
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("message");

    QTest::newRow("too long") << QString(26, u'あ') << "" << 50.0 << "The text is too long!";
    QTest::newRow("no text") << "" << "" << 50.0 << "Please type a text!";
    QTest::newRow("control in the text")
        << "a\u0007b" << "" << 50.0 << "The text cannot contain a control character (U+0007, character 2)!";
    QTest::newRow("two replacement characters")
        << "A" << "xy" << 50.0 << "Please give only one replacement character!";
    QTest::newRow("control as the replacement")
        << "A" << "\u001B" << 50.0 << "The replacement character cannot contain a control character (U+001B, character 1)!";
    QTest::newRow("size out of range") << "A" << "" << 10.0 << "Please choose a size from 20 to 200 points!";
}

void TestProgramTranslations::englishRefusals()
{
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(double, points);

    const ProgramTranslations english(QLocale("en_US"));
    BannerSettings settings;
    settings.text = text;
    settings.fontSize = points;
    // Without a replacement the glyph mode keeps its default. Specified is set only together with
    // a replacement, so each row breaks one rule and its message cannot come from another.
    if (!replacement.isEmpty()) {
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = replacement;
    }
    const std::optional<SettingsRefusal> refusal = checkSettings(settings);
    // Stops the test when nothing was refused, since the next line reads through the optional.
    QVERIFY(refusal);
    QTEST(refusal->message, "message");
}

void TestProgramTranslations::commandSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<QString>("shown"); // on standard error, or in the help

    // One empty argument, not an empty list: it is an empty text, while the rows with no arguments
    // have the command read its standard input.
    QTest::newRow("en_US refusal") << "en_US.UTF-8" << QStringList{""} << QByteArray()
                                   << "orvendal-banner: Please type a text!\n";
    QTest::newRow("de_DE refusal in English") << "de_DE.UTF-8" << QStringList{""} << QByteArray()
                                              << "orvendal-banner: Please type a text!\n";
    // Qt has French words of its own for this refusal. The row expects English, so that one run
    // does not mix two languages.
    QTest::newRow("fr_FR Qt's refusal in English") << "fr_FR.UTF-8" << QStringList{"--colour", "日"} << QByteArray()
                                                   << "orvendal-banner: Unknown option 'colour'.\n";
    QTest::newRow("ja_JP Qt's refusal in Japanese") << "ja_JP.UTF-8" << QStringList{"--colour", "日"} << QByteArray()
                                                    << "orvendal-banner: 'colour' は未知のオプションです。\n";
    QTest::newRow("C refusal as written") << "C.UTF-8" << QStringList{""} << QByteArray()
                                          << "orvendal-banner: 文字列を入力してください！\n";
    QTest::newRow("POSIX refusal as written") << "POSIX" << QStringList{""} << QByteArray()
                                              << "orvendal-banner: 文字列を入力してください！\n";
    QTest::newRow("en_US refused line of standard input")
        << "en_US.UTF-8" << QStringList{} << QByteArray("日本\n\n")
        << "orvendal-banner: Standard input, line 2: Please type a text!\n";
    QTest::newRow("C refused line of standard input as written")
        << "C.UTF-8" << QStringList{} << QByteArray("日本\n\n")
        << "orvendal-banner: 標準入力の2行目：文字列を入力してください！\n";
    // The byte FF occurs nowhere in UTF-8, so this line cannot be decoded.
    QTest::newRow("en_US line not UTF-8") << "en_US.UTF-8" << QStringList{} << QByteArray("\xff\n")
                                          << "orvendal-banner: Standard input, line 1: The text is not UTF-8!\n";
    // The expected text stops before the number of columns, which depends on the font; the test
    // looks for it as a part of the output.
    QTest::newRow("en_US width too narrow") << "en_US.UTF-8" << QStringList{"-w", "5", "日"} << QByteArray()
                                            << "orvendal-banner: A width of 5 columns is too narrow! At this size "
                                               "one character takes ";
    QTest::newRow("C width too narrow as written") << "C.UTF-8" << QStringList{"-w", "5", "日"} << QByteArray()
                                                   << "orvendal-banner: 幅5桁では狭すぎます！";
    QTest::newRow("en_US width given twice")
        << "en_US.UTF-8" << QStringList{"-w", "80", "-t", "日"} << QByteArray()
        << "orvendal-banner: Please give the width with only one of --width and --terminal!\n";
    QTest::newRow("en_US --char with --braille")
        << "en_US.UTF-8" << QStringList{"--char", "#", "--braille", "日"} << QByteArray()
        << "orvendal-banner: Please choose how cells are drawn with only one of --char and --braille!\n";
    QTest::newRow("C --char with --braille as written")
        << "C.UTF-8" << QStringList{"--char", "#", "--braille", "日"} << QByteArray()
        << "orvendal-banner: セルの描き方は--charと--brailleのどちらか一方で指定してください．！\n";
    QTest::newRow("en_US resolution out of range")
        << "en_US.UTF-8" << QStringList{"--dpi", "20", "日"} << QByteArray()
        << "orvendal-banner: Please give the resolution as a whole number from 72 to 480 dpi!\n";
    QTest::newRow("en_US help") << "en_US.UTF-8" << QStringList{"--help"} << QByteArray() << "Options:";
    QTest::newRow("en_US help's exit statuses")
        << "en_US.UTF-8" << QStringList{"--help"} << QByteArray() << "Exit status:\n  0  The banner was written.";
    QTest::newRow("de_DE help's exit statuses")
        << "de_DE.UTF-8" << QStringList{"--help"} << QByteArray() << "Exit status:\n  0  The banner was written.";
    QTest::newRow("C help's exit statuses as written")
        << "C.UTF-8" << QStringList{"--help"} << QByteArray() << "終了ステータス:\n  0  バナーを書きました．";
    // Qt's own words of the help in the program's Japanese.
    QTest::newRow("ja_JP help") << "ja_JP.UTF-8" << QStringList{"--help"} << QByteArray() << "オプション:";
    QTest::newRow("POSIX help") << "POSIX" << QStringList{"--help"} << QByteArray() << "オプション:";
}

void TestProgramTranslations::commandSpeaksTheLocale()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, shown);
#ifdef Q_OS_WIN
    if (lang.startsWith(u"C") || lang.startsWith(u"POSIX"))
        QSKIP("Windows has no C or POSIX locale: Wine takes them for English");
#endif

    const CommandOutcome outcome = runCommand(arguments, localeEnvironment(lang), QString(), input);
    // Help is the one request here that succeeds: it exits with 0 and writes to standard output.
    // The other rows are refusals, with exit status 2 and their text on standard error.
    const bool help = arguments.contains(QStringLiteral("--help"));
    QCOMPARE(outcome.exitCode, help ? 0 : 2);
    const QString said = help ? QString::fromUtf8(outcome.out) : outcome.err;
    QVERIFY2(said.contains(shown), qPrintable(said));
}

void TestProgramTranslations::helpIsInOneLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QStringList>("headings");

    const QStringList japanese{"使い方:", "オプション:", "引数:", "終了ステータス:"};
    const QStringList english{"Usage:", "Options:", "Arguments:", "Exit status:"};
    QTest::newRow("ja_JP: Japanese throughout") << "ja_JP.UTF-8" << true << japanese;
    QTest::newRow("C: Japanese throughout") << "C.UTF-8" << true << japanese;
    QTest::newRow("de_DE: English throughout") << "de_DE.UTF-8" << false << english;
    QTest::newRow("en_US: English throughout") << "en_US.UTF-8" << false << english;
}

void TestProgramTranslations::helpIsInOneLanguage()
{
    QFETCH(QString, lang);
    QFETCH(bool, japanese);
    QFETCH(QStringList, headings);
#ifdef Q_OS_WIN
    if (lang.startsWith(u"C"))
        QSKIP("Windows has no C locale: Wine takes it for English");
#endif

    const CommandOutcome outcome = runCommand({QStringLiteral("--help")}, localeEnvironment(lang));
    QCOMPARE(outcome.exitCode, 0);
    QString help = QString::fromUtf8(outcome.out);
    for (const QString &heading : headings)
        QVERIFY2(help.contains(heading), qPrintable(heading));

    QStringList lines = help.split(u'\n');
    lines.removeFirst(); // the usage line: its width is the program's path
    QStringList tooWide;
    // The limit is in columns, not characters: in a terminal, 使い方: is 4 characters but 7 columns
    // wide. A line of exactly 80 passes.
    for (const QString &line : lines)
        if (displayWidth(line) > 80)
            tooWide.append(line);
    QCOMPARE(tooWide, QStringList());

    // What is the same in either language: the program, its options, their
    // values' names, and the names of things.
    help.remove(QStringLiteral(ORVENDAL_BANNER_PROGRAM));
    help.remove(QDir::toNativeSeparators(QStringLiteral(ORVENDAL_BANNER_PROGRAM))); // Windows names it so
    // An option counts only at the start or after a space or an opening bracket, so a hyphen
    // inside an ordinary word does not hide that word from the check below. The lookbehind leaves
    // the character before the option in place.
    help.remove(QRegularExpression(QStringLiteral("(^|(?<=[\\s（(]))--?[a-z][a-z-]*")));
    help.remove(QStringLiteral("Windows"));
    // The word boundaries keep a longer word such as "automatic" whole, so it still counts as
    // English.
    help.remove(QRegularExpression(QStringLiteral("\\b(auto|wide|narrow)\\b"))); // --blanks takes them as typed
    // This font name is written in Japanese in either language and would fail the check of the
    // English help.
    help.remove(QStringLiteral("ＭＳ ゴシック"));
    if (japanese) {
        // Two lower-case letters in a row make an English word here; single letters and capitals,
        // as in UTF-8, may stand in Japanese text.
        const QRegularExpression englishWord(QStringLiteral("[a-z]{2,}"));
        QVERIFY2(!help.contains(englishWord), qPrintable(help));
    } else {
        QVERIFY2(!help.contains(kJapanese), qPrintable(help));
    }
}

// The window test needs widgets, so this main creates a GUI application and not just a core one.
QTEST_MAIN(TestProgramTranslations)
#include "tst_program_translations.moc"
