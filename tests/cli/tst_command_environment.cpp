// The command whatever the environment says of a display: it runs without
// one, ignores the desktop's scaling and stays quiet on standard error.

#include "command_fixtures.h"
#include "test_fonts.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

class TestCommandEnvironment : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runsWhateverTheDisplaySettings_data();
    void runsWhateverTheDisplaySettings();
    void sameBytesWhateverTheDisplay_data();
    void sameBytesWhateverTheDisplay();
    void quietStandardError_data();
    void quietStandardError();
    void onlyItsOwnWordsForAScriptFontsLack();
    void noFontInstalledIsSaid_data();
    void noFontInstalledIsSaid();
};

void TestCommandEnvironment::initTestCase()
{
    // The runs below name these families; the command sees the fonts this process does.
    const QByteArray lacking = orvendal::testing::lackingFamilies({"IPAGothic", "DejaVu Sans"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

void TestCommandEnvironment::runsWhateverTheDisplaySettings_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::newRow("no display at all") << QString() << QString();
    // Had the command honoured these, it would fail to connect and abort.
    QTest::newRow("dead X display asked for") << ":97" << "xcb";
}

void TestCommandEnvironment::runsWhateverTheDisplaySettings()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QProcessEnvironment environment = headlessEnvironment();
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    const CommandOutcome outcome = Run({"--size", "20", "口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, joined(engineBanner(makeSettings("口", 20)), "\n"));
}

void TestCommandEnvironment::sameBytesWhateverTheDisplay_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("QT_SCALE_FACTOR=2") << "QT_SCALE_FACTOR" << "2";
    QTest::newRow("QT_FONT_DPI=192") << "QT_FONT_DPI" << "192";
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=2") << "QT_SCREEN_SCALE_FACTORS" << "2";
    QTest::newRow("QT_USE_PHYSICAL_DPI=1") << "QT_USE_PHYSICAL_DPI" << "1";
    // Qt's glyph cache asked to keep larger glyphs, or fewer: above 64 pixels
    // its cached drawing would leave the banner blank.
    QTest::newRow("QT_MAX_CACHED_GLYPH_SIZE=512") << "QT_MAX_CACHED_GLYPH_SIZE" << "512";
    QTest::newRow("QT_MAX_CACHED_GLYPH_SIZE=16") << "QT_MAX_CACHED_GLYPH_SIZE" << "16";
}

void TestCommandEnvironment::sameBytesWhateverTheDisplay()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QProcessEnvironment environment = headlessEnvironment();
    environment.insert(variable, value);
    // Scaling also changes how Qt hints Latin glyphs, at any resolution.
    const QList<QStringList> runs = {
        {"--size", "30", "日本"},
        {"--size", "50", "日本"},
        {"--font", "DejaVu Sans", "--size", "30", "Ab"},
        {"--font", "DejaVu Sans", "--size", "20", "-w", "80", "--bold", "Orvendal"},
    };
    for (const QStringList &arguments : runs) {
        const CommandOutcome plain = Run(arguments);
        QCOMPARE(plain.exitCode, 0);
        const CommandOutcome scaled = Run(arguments, environment);
        QCOMPARE(scaled.exitCode, 0);
        QVERIFY2(scaled.out == plain.out, qPrintable(arguments.join(u' ')));
    }
    // And the plain run is the engine's at 96 dots per inch.
    QCOMPARE(Run(runs.front()).out, joined(engineBanner(makeSettings("日本", 30)), "\n"));
}

void TestCommandEnvironment::quietStandardError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("runtimeDirectory"); // XDG_RUNTIME_DIR set, or not at all

    // Relative: the run's working directory is a scratch folder of its own.
    const QString file = QStringLiteral("banner.txt");
    const QList<std::tuple<const char *, QStringList, QByteArray>> runs = {
        {"a text", {"--size", "20", "日本"}, {}},
        {"piped lines", {"--size", "20"}, "日本\nAb\n"},
        {"a file", {"--size", "20", "-o", file, "日本"}, {}},
        {"the terminal's width", {"--size", "20", "-t", "日本語のテキスト"}, {}},
        {"the font list", {"--list-fonts"}, {}},
        {"the help", {"--help"}, {}},
    };
    for (const auto &[name, arguments, input] : runs) {
        QTest::addRow("%s, without XDG_RUNTIME_DIR", name) << arguments << input << false;
        QTest::addRow("%s, with XDG_RUNTIME_DIR", name) << arguments << input << true;
    }
}

void TestCommandEnvironment::quietStandardError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, runtimeDirectory);

    QProcessEnvironment environment = headlessEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    QTemporaryDir runtime; // made 0700, as the directory must be
    QVERIFY(runtime.isValid());
    if (runtimeDirectory)
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const CommandOutcome outcome = runCommand(arguments, environment, QString(), input,
                                              [&](QProcess &process) { process.setWorkingDirectory(scratch.path()); });
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
}

void TestCommandEnvironment::onlyItsOwnWordsForAScriptFontsLack()
{
    // Qt says "OpenType support missing" for each fallback font without
    // tables for Devanagari, 43 lines for one word; the command says only
    // what it has to, if anything (that no font has the characters).
    const CommandOutcome outcome = Run({"--size", "20", "नमस्ते"});
    QCOMPARE(outcome.exitCode, 0);
    QStringList lines = outcome.err.split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(u"orvendal-banner: "), qPrintable(outcome.err));
}

void TestCommandEnvironment::noFontInstalledIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    // Not Qt's generic names, each standing in for nothing.
    QTest::newRow("the font list") << QStringList{"--list-fonts"} << QByteArray();
    // Not a banner of boxes, with success.
    QTest::newRow("a text") << QStringList{"--size", "20", "口"} << QByteArray();
    QTest::newRow("piped lines") << QStringList{"--size", "20"} << QByteArray("口\n");
}

void TestCommandEnvironment::noFontInstalledIsSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // A catalogue without a single font, as an empty configuration leaves it.
    QTemporaryDir scratch;
    const QString configuration = scratch.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<fontconfig></fontconfig>\n");
    file.close();
    QProcessEnvironment environment = headlessEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);

    const CommandOutcome outcome = runCommand(arguments, environment, QString(), input);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QStringLiteral("orvendal-banner: フォントが１つも見つかりません！フォントを入れるか、"
                                         "fontconfigの設定を確かめてください．\n"));
}

QTEST_MAIN(TestCommandEnvironment)
#include "tst_command_environment.moc"
