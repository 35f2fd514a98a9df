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
QProcessEnvironment HeadlessEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// The command as a script without a display runs it.
CommandOutcome Run(const QStringList &arguments,
                   const QProcessEnvironment &environment = HeadlessEnvironment(),
                   const QString &standardOutputFile = QString())
{
    return RunCommand(arguments, environment, standardOutputFile);
}

QByteArray Joined(const QStringList &lines, const char *end)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

BannerSettings Settings(const QString &text, double points)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = kDesignGothic;
    settings.fontSize = points;
    return settings;
}

}  // namespace

Q_DECLARE_METATYPE(orvendal::BannerSettings)

class TestBannerCommand : public QObject {
    Q_OBJECT

private slots:
    void outputIsTheEngineBanner_data();
    void outputIsTheEngineBanner();
    void refusals_data();
    void refusals();
    void fileHasTheWindowFormat();
    void writeFailures_data();
    void writeFailures();
    void runsWhateverTheDisplaySettings_data();
    void runsWhateverTheDisplaySettings();
    void helpAndVersion_data();
    void helpAndVersion();
};

void TestBannerCommand::outputIsTheEngineBanner_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<BannerSettings>("settings");
    QTest::addColumn<QString>("notice"); // expected on standard error; empty: silence

    QTest::newRow("defaults: design gothic, 50 points")
        << QStringList{"口"} << Settings("口", 50) << QString();

    BannerSettings styled = Settings("Ab", 30);
    styled.fontName = "DejaVu Sans";
    styled.bold = true;
    styled.italic = true;
    QTest::newRow("installed font, bold italic")
        << QStringList{"--font", "DejaVu Sans", "--size", "30", "--bold", "--italic", "Ab"} << styled
        << QString();

    BannerSettings vertical = Settings("縦書き", 20);
    vertical.horizontal = false;
    vertical.glyphMode = GlyphMode::Specified;
    // A skin-tone emoji is two code points and one character.
    vertical.replacement = "👍🏽";
    QTest::newRow("vertical, replacement of two code points")
        << QStringList{"--vertical", "--size", "20", "--char", "👍🏽", "縦書き"} << vertical << QString();

    // か with a combining voiced mark, 25 times: 50 code units, 25 characters.
    const QString combining = QString("か\u3099").repeated(25);
    QTest::newRow("25 characters of two code units each")
        << QStringList{"--size", "20", combining} << Settings(combining, 20) << QString();

    BannerSettings missing = Settings("X", 20);
    missing.fontName = "Orvendal Missing Family";
    ImageSurface probe;
    probe.SetFontName(missing.fontName);
    QTest::newRow("missing font names the family used")
        << QStringList{"--font", missing.fontName, "--size", "20", "X"} << missing << probe.FontName();
}

void TestBannerCommand::outputIsTheEngineBanner()
{
    QFETCH(QStringList, arguments);
    QFETCH(BannerSettings, settings);
    QFETCH(QString, notice);

    const QStringList expected = EngineBanner(settings);
    QVERIFY(!expected.isEmpty());
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, Joined(expected, "\n"));
    if (notice.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(notice), qPrintable(outcome.err));
}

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
    QTest::newRow("size below 20") << QStringList{"--size", "19.9", "a"} << sizeMessage << 2;
    QTest::newRow("size above 200") << QStringList{"--size", "201", "a"} << sizeMessage << 2;
    QTest::newRow("size not a number") << QStringList{"--size", "big", "a"} << sizeMessage << 2;
    QTest::newRow("unknown option") << QStringList{"--colour", "a"} << "Unknown option 'colour'" << 2;
}

void TestBannerCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath("banner.txt");
    const CommandOutcome outcome = Run(QStringList{"-o", path} + arguments);
    QTEST(outcome.exitCode, "exitCode");
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(outcome.out.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestBannerCommand::fileHasTheWindowFormat()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath("banner.txt");
    // A full-width replacement shows the system encoding at work.
    BannerSettings settings = Settings("口", 20);
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = "＃";

    const CommandOutcome outcome = Run({"-o", path, "--size", "20", "--char", "＃", "口"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(outcome.out.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    QStringEncoder encoder(QStringConverter::System);
    for (const QString &line : EngineBanner(settings))
        expected += QByteArray(encoder.encode(line)) + "\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TestBannerCommand::writeFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("message");
    QTest::newRow("file in a missing directory")
        << QStringList{"-o", "/nonexistent-orvendal/banner.txt", "口"} << QString()
        << "/nonexistent-orvendal/banner.txt";
    // A small banner stays in stdio's buffer: only the final flush can see the failure.
    QTest::newRow("standard output on a full device")
        << QStringList{"口"} << "/dev/full" << "標準出力に書けませんでした";
}

void TestBannerCommand::writeFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    QFETCH(QString, message);
    const CommandOutcome outcome = Run(arguments, HeadlessEnvironment(), standardOutput);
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
    QProcessEnvironment environment = HeadlessEnvironment();
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    const CommandOutcome outcome = Run({"--size", "20", "口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, Joined(EngineBanner(Settings("口", 20)), "\n"));
}

void TestBannerCommand::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("help") << "--help" << "--vertical";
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

QTEST_MAIN(TestBannerCommand)
#include "tst_banner_command.moc"
