// What orvendal-banner does with a text it cannot draw: a character wider
// than one may be is refused, a picture the memory was refused for fails
// the run; either way the file is kept as it was and nothing more is printed.

#include "command_fixtures.h"
#include "fake_renderer.h"
#include "file_contents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// 15 twips a pixel: at 20 points an em is 26.7 pixels, and a character may
// draw 214 wide. A is small; W as wide as the row asks.
std::unique_ptr<FakeRenderer> rendererWith(int widthOfW)
{
    auto renderer = std::make_unique<FakeRenderer>();
    renderer->setArt(QStringLiteral("A"), {"##", "##"});
    renderer->setArt(QStringLiteral("W"), {QString(widthOfW - 1, u'.') + u'#'});
    return renderer;
}

// The command run as a script runs it, under an address-space limit (ulimit -v).
CommandOutcome runLimited(const QStringList &arguments, qint64 limitBytes)
{
    return runCommand(arguments, headlessEnvironment(), QString(), QByteArray(), [limitBytes](QProcess &process) {
        process.setChildProcessModifier([limitBytes] {
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = rlim_t(limitBytes);
            ::setrlimit(RLIMIT_AS, &limit);
        });
    });
}

constexpr qint64 kMiB = 1 << 20;

}  // namespace

class TestCommandDrawingFailures : public QObject {
    Q_OBJECT

private slots:
    void drawingFailures_data();
    void drawingFailures();
    void memoryLimitNearThePictureIsSaid_data();
    void memoryLimitNearThePictureIsSaid();
};

void TestCommandDrawingFailures::drawingFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<int>("widthOfW");
    QTest::addColumn<int>("refusedPicture"); // the drawing, from 0, whose memory is refused; -1: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("before"); // the input whose banners are out by then

    const QString tooWide = QStringLiteral("文字列の%1文字目は幅が広すぎます！１文字に描ける幅は8文字分までです．");
    const QString memory =
        QStringLiteral("文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．");
    const QStringList twenty{"--size", "20"};
    QTest::newRow("a character too wide: refused")
        << twenty + QStringList{"AW"} << QByteArray() << 215 << -1 << 2 << tooWide.arg(2) << QByteArray();
    QTest::newRow("a character as wide as one may be is drawn")
        << twenty + QStringList{"AW"} << QByteArray() << 214 << -1 << 0 << QString() << QByteArray("AW\n");
    QTest::newRow("no memory for the picture: failed")
        << twenty + QStringList{"AW"} << QByteArray() << 214 << 0 << 1 << memory << QByteArray();
    QTest::newRow("a character too wide on line 2: the banners before it are out")
        << twenty << QByteArray("A\nAW\nA\n") << 215 << -1 << 2 << "標準入力の2行目：" + tooWide.arg(2)
        << QByteArray("A\n");
    QTest::newRow("no memory on line 2: the banners before it are out")
        << twenty << QByteArray("A\nA\nA\n") << 214 << 1 << 1 << "標準入力の2行目：" + memory << QByteArray("A\n");
    // 28 columns hold two characters a row: AA, then W.
    QTest::newRow("a character too wide in a later row: its place in the text, and no row out")
        << twenty + QStringList{"-w", "28", "AAW"} << QByteArray() << 215 << -1 << 2 << tooWide.arg(3)
        << QByteArray();
    QTest::newRow("a character too wide in a later row of line 2")
        << twenty + QStringList{"-w", "28"} << QByteArray("A\nAAAW\n") << 215 << -1 << 2
        << "標準入力の2行目：" + tooWide.arg(4) << QByteArray("A\n");
}

void TestCommandDrawingFailures::drawingFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, widthOfW);
    QFETCH(int, refusedPicture);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, before);

    const QString told = message.isEmpty() ? QString() : "orvendal-banner: " + message + "\n";
    // What the lines before give, drawn with memory to spare.
    QByteArray out;
    if (!before.isEmpty()) {
        const auto spare = rendererWith(widthOfW);
        const QStringList withoutText = input.isEmpty() ? arguments.mid(0, arguments.size() - 1) : arguments;
        const CommandOutcome written = runInProcess(parsed(withoutText, false), before, spare.get());
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(written.err, QString());
        out = written.out;
        QVERIFY(!out.isEmpty());
    }

    const auto renderer = rendererWith(widthOfW);
    if (refusedPicture >= 0)
        renderer->refusePictures(refusedPicture, refusedPicture + 1);
    const CommandOutcome streamed = runInProcess(parsed(arguments, false), input, renderer.get());
    QCOMPARE(streamed.exitCode, status);
    QCOMPARE(streamed.err, told);
    QCOMPARE(streamed.out, out);

    // A file is all or nothing: the previous banner stays.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    const QByteArray previous("the previous banner\r\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(previous), previous.size());
    }
    const auto again = rendererWith(widthOfW);
    if (refusedPicture >= 0)
        again->refusePictures(refusedPicture, refusedPicture + 1);
    const CommandOutcome filed = runInProcess(parsed(QStringList{"-o", path} + arguments, false), input, again.get());
    QCOMPARE(filed.exitCode, status);
    QCOMPARE(filed.err, told);
    QVERIFY(filed.out.isEmpty());
    if (status != 0)
        QCOMPARE(fileContents(path), previous);
    else
        QVERIFY(fileContents(path) != previous);
}

void TestCommandDrawingFailures::memoryLimitNearThePictureIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 25 characters at 200 points: a picture of 10 MB, and Qt's glyphs and
    // paths beside it; vertical forms and colour emoji take more of Qt's own.
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    QTest::newRow("horizontal") << QStringList{"--size", "200", text};
    QTest::newRow("vertical") << QStringList{"--size", "200", "--vertical", text};
    QTest::newRow("bold emoji") << QStringList{"--size", "200", "--bold", "🐻‍❄️💏🏻👩🏽‍💻abcdefghij"};
}

void TestCommandDrawingFailures::memoryLimitNearThePictureIsSaid()
{
    // Under every limit from what a small banner needs to past what this one
    // does, a megabyte apart: the banner, or the message, never a crash in
    // Qt's path code or an uncaught std::bad_alloc.
    QFETCH(QStringList, arguments);
    const QStringList small{"--size", "20", "a"};
    qint64 fails = 16 * kMiB;
    qint64 runs = 4096 * kMiB;
    if (runLimited(small, runs).exitCode != 0)
        QSKIP("the address space cannot be limited here");
    while (runs - fails > kMiB) {
        const qint64 middle = (fails + runs) / 2;
        (runLimited(small, middle).exitCode == 0 ? runs : fails) = middle;
    }
    const QString memory =
        QStringLiteral("orvendal-banner: 文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．\n");
    int made = 0;
    for (qint64 limit = runs; limit <= runs + 40 * kMiB; limit += kMiB) {
        const CommandOutcome outcome = runLimited(arguments, limit);
        const QString at = QStringLiteral("%1 MiB: exit %2, %3").arg(limit / kMiB).arg(outcome.exitCode).arg(outcome.err);
        QVERIFY2(outcome.exitCode == 0 || (outcome.exitCode == 1 && outcome.err == memory), qPrintable(at));
        made += outcome.exitCode == 0;
    }
    QVERIFY(made > 0); // the limits reach past what the banner needs
}

QTEST_MAIN(TestCommandDrawingFailures)
#include "tst_command_drawing_failures.moc"
