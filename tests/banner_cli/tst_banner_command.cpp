/*
 * Checks the banner command from outside: it is started with a list of arguments, and its exit
 * code, output bytes and messages are compared with what a row expects. Where a banner is
 * expected, the same settings go through engineBanner in the test's own process, so no drawn
 * output is stored here. Each _data slot fills a table, and Qt Test runs the slot of the same name
 * once for each row. Run starts the command in an environment without a display unless a test
 * passes another. Exit code 0 means the banner was made, 1 that it could not be written and 2 that
 * the input was refused.
 */
#include "banner_process.h"
#include "banner_settings.h"
#include "engine_banner.h"
#include "font_substitutes.h"
#include "generate.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "recording_sinks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// No display of any kind, as in a script run from cron or a container.
QProcessEnvironment headlessEnvironment()
{
    // A copy of the test's own environment, so PATH, the locale and the font settings stay as they
    // are; removing a variable here does not change the test process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// The command as a script without a display runs it.
CommandOutcome Run(const QStringList &arguments,
                   const QProcessEnvironment &environment = headlessEnvironment(),
                   const QString &standardOutputFile = QString())
{
    return runCommand(arguments, environment, standardOutputFile);
}

// Puts the end after the last line too, as the command does: two lines a and b with "\n" give
// "a\nb\n", and an empty list gives no bytes.
QByteArray joined(const QStringList &lines, const char *end)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

// Sets the three values that the rows vary most. The other fields keep the defaults of
// BannerSettings, so those defaults have to match what the command does when no option is given.
BannerSettings makeSettings(const QString &text, double points)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = kDefaultGothic;
    settings.fontSize = points;
    return settings;
}

}  // namespace

// Lets a QTest column hold the struct and QFETCH take it out again. The macro has to stand at
// global scope, after the type is complete and before its first use in a column.
Q_DECLARE_METATYPE(orvendal::BannerSettings)

class TestBannerCommand : public QObject {
    Q_OBJECT

private slots:
    void outputIsTheEngineBanner_data();
    void outputIsTheEngineBanner();
    void refusals_data();
    void refusals();
    void undecodableArgumentsAreRefused_data();
    void undecodableArgumentsAreRefused();
    void blankBannerIsReported_data();
    void blankBannerIsReported();
    void fileHasTheWindowFormat();
    void writeFailures_data();
    void writeFailures();
    void runsWhateverTheDisplaySettings_data();
    void runsWhateverTheDisplaySettings();
    void helpAndVersion_data();
    void helpAndVersion();
};

// Pairs a command line with the settings it should amount to. A new option needs a row here whose
// settings differ from the defaults in just that field, or a command that ignores the option would
// still pass.
void TestBannerCommand::outputIsTheEngineBanner_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<BannerSettings>("settings");
    QTest::addColumn<QString>("notice"); // expected on standard error; empty: silence

    QTest::newRow("defaults: default gothic, 50 points")
        << QStringList{"口"} << makeSettings("口", 50) << QString();

    BannerSettings styled = makeSettings("Ab", 30);
    styled.fontName = "DejaVu Sans";
    styled.bold = true;
    styled.italic = true;
    QTest::newRow("installed font, bold italic")
        << QStringList{"--font", "DejaVu Sans", "--size", "30", "--bold", "--italic", "Ab"} << styled
        << QString();

    BannerSettings vertical = makeSettings("縦書き", 20);
    vertical.horizontal = false;
    vertical.glyphMode = GlyphMode::Specified;
    // A skin-tone emoji is two code points and one character.
    vertical.replacement = "👍🏽";
    QTest::newRow("vertical, replacement of two code points")
        << QStringList{"--vertical", "--size", "20", "--char", "👍🏽", "縦書き"} << vertical << QString();

    BannerSettings horizontalForms = makeSettings("ラーメン、", 20);
    horizontalForms.horizontal = false;
    horizontalForms.verticalForms = false;
    QTest::newRow("vertical, the horizontal forms on request")
        << QStringList{"--vertical", "--no-vertical-forms", "--size", "20", "ラーメン、"} << horizontalForms << QString();

    // か with a combining voiced mark, 25 times: 50 code units, 25 characters.
    const QString combining = QString("か\u3099").repeated(25);
    // The limit counts characters as a reader sees them. Counted in UTF-16 units this text would
    // be 50 long and refused; 26 characters are refused in refusals_data.
    QTest::newRow("25 characters of two code units each")
        << QStringList{"--size", "20", combining} << makeSettings(combining, 20) << QString();

    // The user's arguments are the command's own: Qt does not read -reverse.
    QTest::newRow("text after -- that looks like a Qt option")
        << QStringList{"--size", "20", "--", "-reverse"} << makeSettings("-reverse", 20) << QString();

    // The settings hold the name IPAGothic while the arguments use another spelling, so both rows
    // require the name to be resolved to the same family, and without a notice.
    BannerSettings otherName = makeSettings("日本", 20);
    otherName.fontName = "IPAGothic";
    QTest::newRow("a family's other name, as fontconfig lists it")
        << QStringList{"--font", "IPAゴシック", "--size", "20", "日本"} << otherName << QString();
    QTest::newRow("a family's name in another case")
        << QStringList{"--font", "ipagothic", "--size", "20", "日本"} << otherName << QString();

    BannerSettings missing = makeSettings("X", 20);
    missing.fontName = "Orvendal Missing Family";
    // Finds out which family stands in for the missing one on this system, so the row does not
    // depend on one fixed fallback font.
    ImageSurface probe;
    probe.setFontName(missing.fontName);
    QTest::newRow("missing font names the family used")
        << QStringList{"--font", missing.fontName, "--size", "20", "X"} << missing << probe.fontName();
}

void TestBannerCommand::outputIsTheEngineBanner()
{
    QFETCH(QStringList, arguments);
    QFETCH(BannerSettings, settings);
    QFETCH(QString, notice);

    const QStringList expected = engineBanner(settings);
    // Without this check an engine that drew nothing would agree with a command that printed
    // nothing.
    QVERIFY(!expected.isEmpty());
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, joined(expected, "\n"));
    // Silence means no message with the command's own name in it. Lines that a library writes to
    // standard error do not fail the row.
    if (notice.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(notice), qPrintable(outcome.err));
}

// The expected code is 2 in each row. Rows that break two rules at once fix the order of the
// checks: with 26 characters and size 5 the message is about the length, so the length is tested
// first.
void TestBannerCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("26 characters") << QStringList{QString(26, u'あ')} << "文字列が長すぎます！" << 2;
    QTest::newRow("too long wins over a bad size")
        << QStringList{"--size", "5", QString(26, u'a')} << "文字列が長すぎます！" << 2;
    QTest::newRow("empty text") << QStringList{""} << "文字列を入力してください！" << 2;
    QTest::newRow("no text") << QStringList{"--bold"} << "文字列を入力してください！" << 2;
    QTest::newRow("two texts") << QStringList{"a", "b"} << "文字列は１つだけ指定してください！" << 2;
    QTest::newRow("empty replacement")
        << QStringList{"--char", "", "a"} << "置き換えキャラクタを指定してください．！" << 2;
    QTest::newRow("two-character replacement")
        << QStringList{"--char", "ab", "a"} << "置き換えキャラクタは１文字だけ指定してください．！" << 2;
    const QString sizeMessage = "文字の大きさは20から200ポイントまでで指定してください．！";
    // 19.9 is just under the limit of 20, so a size rounded to a whole number before the check
    // would slip through as 20.
    QTest::newRow("size below 20") << QStringList{"--size", "19.9", "a"} << sizeMessage << 2;
    QTest::newRow("size above 200") << QStringList{"--size", "201", "a"} << sizeMessage << 2;
    QTest::newRow("size not a number") << QStringList{"--size", "big", "a"} << sizeMessage << 2;
    QTest::newRow("unknown option") << QStringList{"--colour", "a"} << "Unknown option 'colour'" << 2;
    QTest::newRow("Qt's -platform is not an option of ours")
        << QStringList{"-platform", "xcb", "口"} << "Unknown options" << 2;

    // The control rows check that the message names the code point in four hexadecimal digits, as
    // U+0001. A raw control character echoed to a terminal could act on it.
    QTest::newRow("C0 control in the text")
        << QStringList{"a\u0001b"} << "文字列に制御文字（U+0001）は使えません．！" << 2;
    QTest::newRow("escape sequence in the text")
        << QStringList{"\u001b[31mred"} << "文字列に制御文字（U+001B）は使えません．！" << 2;
    QTest::newRow("DEL in the text") << QStringList{"a\u007f"} << "文字列に制御文字（U+007F）は使えません．！" << 2;
    // U+009B is two bytes in UTF-8, C2 9B, so it has to be looked for in the decoded text and not
    // byte by byte.
    QTest::newRow("C1 control in the text")
        << QStringList{"a\u009bb"} << "文字列に制御文字（U+009B）は使えません．！" << 2;
    QTest::newRow("control as the replacement")
        << QStringList{"--char", "\u0007", "a"} << "置き換えキャラクタに制御文字（U+0007）は使えません．！" << 2;
    QTest::newRow("control in the font name")
        << QStringList{"--font", "IPA\u0008Gothic", "a"} << "フォント名に制御文字（U+0008）は使えません．！" << 2;
}

void TestBannerCommand::undecodableArgumentsAreRefused_data()
{
    // Bash's $'...' makes bytes that are not UTF-8; QProcess would encode them.
    QTest::addColumn<QString>("arguments");
    // The raw literals keep the backslashes for bash to expand. The byte FF cannot occur in UTF-8,
    // so each of these arguments fails to decode.
    QTest::newRow("text") << R"($'\xff\xfe')";
    QTest::newRow("replacement") << R"(--char $'\xff' A)";
    QTest::newRow("font") << R"(--font $'IPA\xffGothic' A)";
    QTest::newRow("output file") << R"(-o $'\xff.txt' A)";
}

void TestBannerCommand::undecodableArgumentsAreRefused()
{
    QFETCH(QString, arguments);
    QTemporaryDir directory;
    QProcess process;
    // Makes a relative output path land in the scratch folder, where the listing at the end would
    // show a file made by mistake.
    process.setWorkingDirectory(directory.path());
    process.setProcessEnvironment(headlessEnvironment());
    // With bash -c the first argument after the script becomes $0, here the program's path. The
    // exec replaces the shell, so the exit code and the streams read below are the command's own.
    process.start(QStringLiteral("bash"),
                  {"-c", QStringLiteral("exec \"$0\" %1").arg(arguments), QStringLiteral(ORVENDAL_BANNER_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("はUTF-8の文字列ではありません"), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBannerCommand::blankBannerIsReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("warning"); // empty: none expected
    // Qt draws nothing at all with this symbol font, whatever the text.
    const QString symbols = "Standard Symbols PS [URW ]";
    QTest::newRow("a font without visible glyphs for the text")
        << QStringList{"--font", symbols, "--size", "20", "日本"}
        << QString("フォント「%1」にはこの文字列の見える字形がない").arg(symbols);
    // The warning is expected with the full family name although the short one was asked for: it
    // names the family that was found, not the words typed.
    QTest::newRow("the same family without its foundry suffix")
        << QStringList{"--font", "Standard Symbols PS", "--size", "20", "日本"}
        << QString("フォント「%1」にはこの文字列の見える字形がない").arg(symbols);
    // Blank output is worth a warning only when the font is the cause. Spaces in the text, or a
    // space as the replacement, ask for a blank banner.
    QTest::newRow("a text of spaces is blank as asked") << QStringList{"--size", "20", "   "} << QString();
    QTest::newRow("a space as the replacement is blank as asked")
        << QStringList{"--size", "20", "--char", " ", "日本"} << QString();
}

void TestBannerCommand::blankBannerIsReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0); // the banner was made as asked
    // The output must have bytes, and all of them must be ASCII white space, because that is what
    // QByteArray::trimmed removes. An ideographic space would survive the trimming and fail the
    // row.
    QVERIFY(!outcome.out.isEmpty());
    QVERIFY(outcome.out.trimmed().isEmpty());
    if (warning.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(warning), qPrintable(outcome.err));
    QVERIFY2(!outcome.err.contains("見つからない"), qPrintable(outcome.err)); // the family is installed
}

void TestBannerCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath("banner.txt");
    // The output file is put before the row's own arguments, so each refusal is also checked for
    // leaving no file behind.
    const CommandOutcome outcome = Run(QStringList{"-o", path} + arguments);
    // QTEST compares with the column of that name in the current row, so exitCode needs no QFETCH.
    QTEST(outcome.exitCode, "exitCode");
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(outcome.out.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// A file differs from standard output in two ways: its text is in the system's encoding instead of
// UTF-8, and its lines end with CR LF.
void TestBannerCommand::fileHasTheWindowFormat()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath("banner.txt");
    // A full-width replacement shows the system encoding at work.
    BannerSettings settings = makeSettings("口", 20);
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = "＃";

    const CommandOutcome outcome = Run({"-o", path, "--size", "20", "--char", "＃", "口"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(outcome.out.isEmpty());
    QFile file(path);
    // Opened without QIODevice::Text, which would turn CR LF into a bare line feed on reading and
    // hide the line ends under test.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    QStringEncoder encoder(QStringConverter::System);
    for (const QString &line : engineBanner(settings))
        expected += QByteArray(encoder.encode(line)) + "\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TestBannerCommand::writeFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The path that takes the place of the command's standard output; empty leaves the output to
    // be captured as usual.
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("message");
    QTest::newRow("file in a missing directory")
        << QStringList{"-o", "/nonexistent-orvendal/banner.txt", "口"} << QString()
        << "/nonexistent-orvendal/banner.txt";
    // A small banner stays in stdio's buffer: only the final flush can see the failure.
    QTest::newRow("standard output on a full device")
        << QStringList{"口"} << "/dev/full" << "標準出力に書けませんでした";
}

// Exit code 1 sets a failed write apart from refused input, which gives 2, so a script can tell
// the two.
void TestBannerCommand::writeFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    QFETCH(QString, message);
    const CommandOutcome outcome = Run(arguments, headlessEnvironment(), standardOutput);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
}

void TestBannerCommand::runsWhateverTheDisplaySettings_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::newRow("no display at all") << QString() << QString();
    // Had the command honoured these, it would fail to connect and abort.
    QTest::newRow("dead X display asked for") << ":97" << "xcb";
}

void TestBannerCommand::runsWhateverTheDisplaySettings()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QProcessEnvironment environment = headlessEnvironment();
    // An empty column leaves the variable out of the environment, which is not the same as setting
    // it to an empty value.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    const CommandOutcome outcome = Run({"--size", "20", "口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, joined(engineBanner(makeSettings("口", 20)), "\n"));
}

void TestBannerCommand::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("help") << "--help" << "--vertical";
    // ORVENDAL_VERSION has to be a string literal, since it is joined to the one before it when
    // the code is compiled.
    QTest::newRow("version") << "--version" << "orvendal-banner " ORVENDAL_VERSION;
}

void TestBannerCommand::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);
    const CommandOutcome outcome = Run({option});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(QString::fromUtf8(outcome.out).contains(shows), outcome.out.constData());
}

// Supplies main with an application object, which exists before the data slots draw with the
// probe. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TestBannerCommand)
#include "tst_banner_command.moc"
