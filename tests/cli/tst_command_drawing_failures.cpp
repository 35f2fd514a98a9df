// What orvendal-banner does with a text it cannot draw: a character wider
// than one may be is refused, a picture the memory was refused for fails
// the run; either way the file is kept as it was and nothing more is printed.

#include "command_fixtures.h"
#include "fake_renderer.h"
#include "file_contents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

class TestCommandDrawingFailures : public QObject {
    Q_OBJECT

private slots:
    void drawingFailures_data();
    void drawingFailures();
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

QTEST_MAIN(TestCommandDrawingFailures)
#include "tst_command_drawing_failures.moc"
