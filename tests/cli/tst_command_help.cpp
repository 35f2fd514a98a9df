// --help and --version, and that every option the help offers works; they
// and every refusal of an option answer without fonts.

#include "command_fixtures.h"
#include "test_fonts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Each option the help offers, with a run that uses it and succeeds; a
// file named relative to the run's own scratch folder.
QList<std::pair<QString, QStringList>> runOfEachOption()
{
    // Without a folder the name is resolved against the working directory, which
    // everyOptionTheHelpOffersWorks sets to a scratch folder.
    const QString file = QStringLiteral("banner.txt");
    return {
        {"-h", {"-h"}},
        {"--help", {"--help"}},
        {"-v", {"-v"}},
        {"--version", {"--version"}},
        {"--font", {"--font", "DejaVu Sans", "--size", "20", "A"}},
        {"--list-fonts", {"--list-fonts"}},
        {"--size", {"--size", "20", "A"}},
        {"--bold", {"--bold", "--size", "20", "A"}},
        {"--italic", {"--italic", "--size", "20", "A"}},
        {"--vertical", {"--vertical", "--size", "20", "AB"}},
        {"--char", {"--char", "#", "--size", "20", "A"}},
        {"--braille", {"--braille", "--size", "20", "A"}},
        {"--blanks", {"--char", "#", "--blanks", "wide", "--size", "20", "A"}},
        {"--no-vertical-forms", {"--vertical", "--no-vertical-forms", "--size", "20", "AB"}},
        {"-w", {"-w", "40", "--size", "20", "ABC"}},
        {"--width", {"--width", "40", "--size", "20", "ABC"}},
        {"-t", {"-t", "--size", "20", "ABC"}},
        {"--terminal", {"--terminal", "--size", "20", "ABC"}},
        {"--dpi", {"--dpi", "120", "--size", "20", "A"}},
        {"-o", {"-o", file, "--size", "20", "A"}},
        {"--output", {"--output", file, "--size", "20", "A"}},
    };
}

}  // namespace

// One table of options serves two tests: one runs each entry, and the other compares its keys with
// the options printed by --help. An option added to the help without an entry fails, and so does
// an entry the help does not show. The last test checks answers that must come without starting
// the font system.
class TestCommandHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersion_data();
    void helpAndVersion();
    void everyOptionTheHelpOffersWorks_data();
    void everyOptionTheHelpOffersWorks();
    void helpOffersNoOtherOptions();
    void answersWithoutFonts_data();
    void answersWithoutFonts();
};

// Qt Test calls this before the other tests and skips them if it fails, so a missing font is
// reported once by name.
void TestCommandHelp::initTestCase()
{
    // A run below names it; the command sees the fonts this process does.
    const QByteArray lacking = orvendal::testing::lackingFamilies({"DejaVu Sans"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

void TestCommandHelp::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("help") << "--help" << "--vertical";
    // The two literals join into one, so the program's name and the version must appear together.
    QTest::newRow("version") << "--version" << "orvendal-banner " ORVENDAL_VERSION;
}

void TestCommandHelp::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);
    const CommandOutcome outcome = Run({option});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(QString::fromUtf8(outcome.out).contains(shows), outcome.out.constData());
}

// Rows are named after their option, so a failure shows which one broke.
void TestCommandHelp::everyOptionTheHelpOffersWorks_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const auto &[option, arguments] : runOfEachOption())
        QTest::newRow(qPrintable(option)) << arguments;
}

void TestCommandHelp::everyOptionTheHelpOffersWorks()
{
    QFETCH(QStringList, arguments);
    // A new folder for each row: the runs of -o and --output both write banner.txt and do not meet
    // each other's file.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const CommandOutcome outcome = runCommand(arguments, headlessEnvironment(), QString(), {},
                                              [&](QProcess &process) { process.setWorkingDirectory(scratch.path()); });
    QCOMPARE(outcome.exitCode, 0);
    // An option that works but prints a warning fails here.
    QCOMPARE(outcome.err, QString());
}

// Reads the option names out of the help text itself and compares them with the keys of the table.
void TestCommandHelp::helpOffersNoOtherOptions()
{
    const CommandOutcome outcome = Run({"--help"});
    QCOMPARE(outcome.exitCode, 0);
    const QString help = QString::fromUtf8(outcome.out);
    QStringList offered;
    // "  -w, --width <COLUMNS>  Wrap ..." and "  --bold  Bold."
    static const QRegularExpression optionLine(QStringLiteral("^  (?:(-\\w), )?(--[\\w-]+)"),
                                               QRegularExpression::MultilineOption);
    // Group 1 is the short name and group 2 the long one. "  -w, --width <COLUMNS>" gives -w and
    // --width, while "  --bold" has no group 1. Names in the middle of a description are passed
    // over, since a match must start a line after exactly two spaces.
    for (const QRegularExpressionMatch &match : optionLine.globalMatch(help)) {
        // Without this check, an option that has no short name would add an empty string.
        if (match.hasCaptured(1))
            offered.append(match.captured(1));
        offered.append(match.captured(2));
    }
    QStringList tested;
    for (const auto &[option, arguments] : runOfEachOption())
        tested.append(option);
    // Sorting makes the order in the help irrelevant. Duplicates stay in the lists, so an option
    // listed twice is still a mismatch.
    offered.sort();
    tested.sort();
    QCOMPARE(offered, tested);
    // The whole passage is compared, line breaks included. It promises the statuses 0, 1 and 2
    // that the command tests expect.
    QVERIFY(help.contains("終了ステータス:\n  0  バナーを書きました．\n"
                          "  1  標準入力を読めなかったか、出力を書けませんでした．\n"
                          "  2  入力を受け付けませんでした．-o では何も書いていません．標準出力には、\n"
                          "     受け付けなかった行より前の行のバナーが出ています．\n"));
}

// Covers both answers that succeed and refusals, because a bad option must be found before fonts
// are needed.
void TestCommandHelp::answersWithoutFonts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("--version") << QStringList{"--version"} << 0;
    QTest::newRow("an unknown option") << QStringList{"--shout", "A"} << 2;
    QTest::newRow("a size out of range") << QStringList{"--size", "10", "A"} << 2;
    QTest::newRow("a width no character fits") << QStringList{"-w", "3", "A"} << 2;
}

void TestCommandHelp::answersWithoutFonts()
{
    QFETCH(QStringList, arguments);
    // Fontconfig complains of a configuration it cannot read as soon as it
    // starts; these answers never start it, nor load a font.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment environment = headlessEnvironment();
    // The file is never created, so a start of Fontconfig would show in standard error.
    environment.insert("FONTCONFIG_FILE", scratch.filePath("missing.conf"));
    const CommandOutcome outcome = runCommand(arguments, environment);
    // QTEST compares with the row's exitCode column directly, so that column needs no QFETCH.
    QTEST(outcome.exitCode, "exitCode");
    // Refusals write a message of their own, so only Fontconfig's name is looked for, not an empty
    // standard error.
    QVERIFY2(!outcome.err.contains(u"Fontconfig"), qPrintable(outcome.err));
}

// Runs the private slots in the order they are declared, each with its _data rows.
QTEST_MAIN(TestCommandHelp)
#include "tst_command_help.moc"
