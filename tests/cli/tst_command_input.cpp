// Banners for the lines of standard input: one a line, each as soon as it
// is read, the ones before a refused line; and a terminal as standard input.

#include "command_fixtures.h"
#include "file_contents.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

// Input lines go to the command, and its output is compared with banners from the engine or from a
// run on the good lines alone. Refused input must end in status 2 with a message that names the
// line. Two tests give a terminal as standard input, which never ends, so a command that waited
// for it would hang.
class TestCommandInput : public QObject {
    Q_OBJECT

private slots:
    void aRefusedLineStopsAfterTheBannersBeforeIt_data();
    void aRefusedLineStopsAfterTheBannersBeforeIt();
    void standardInput_data();
    void standardInput();
    void eachLineIsWrittenAsSoonAsItIsRead();
    void noTextFromATerminalIsRefused();
    void tooNarrowIsRefusedBeforeTheInputIsRead();
};

// The before column is the leading part of the input whose banners are still printed. The messages
// count lines from 1, and empty lines count too.
void TestCommandInput::aRefusedLineStopsAfterTheBannersBeforeIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("before"); // the lines whose banners are out by then
    QTest::addColumn<QString>("message");

    QTest::newRow("an empty line among good ones")
        << QStringList{} << QByteArray("日本\n\nAb\n") << QByteArray("日本\n")
        << "標準入力の2行目：文字列を入力してください！";
    QTest::newRow("26 characters on line 3")
        << QStringList{} << "a\nb\n" + QString(26, u'あ').toUtf8() + "\n" << QByteArray("a\nb\n")
        << "標準入力の3行目：文字列が長すぎます！";
    // The byte 0xFF occurs nowhere in valid UTF-8.
    QTest::newRow("bytes that are not UTF-8 on line 2")
        << QStringList{"-"} << QByteArray("a\n\xff\n") << QByteArray("a\n")
        << "標準入力の2行目：文字列がUTF-8ではありません．！";
    // The explicit length keeps the bytes after the NUL; built from the literal alone, the array
    // would stop there.
    QTest::newRow("a line of only NUL does not end the input")
        << QStringList{} << QByteArray("ab\n\0\ncd\n", 9) << QByteArray("ab\n")
        << "標準入力の2行目：文字列の1文字目に制御文字（U+0000）は使えません．！";
    QTest::newRow("a character of 10,000 combining marks")
        << QStringList{"--size", "200"} << "a\n" + (QStringLiteral("a") + QString(10000, QChar(0x0301))).toUtf8()
        << QByteArray("a\n") << "標準入力の2行目：文字列が長すぎます！";
    // One letter and 32 marks make 33 code points, one more than a character may have. The 10,000
    // marks of the row above are refused for the length of the text instead.
    QTest::newRow("a character of 33 combining marks")
        << QStringList{} << "a\n" + (QStringLiteral("a") + QString(32, QChar(0x0301))).toUtf8() << QByteArray("a\n")
        << "標準入力の2行目：文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
}

// The lines before the refused one run alone first, and their output is the measure for the full
// input.
void TestCommandInput::aRefusedLineStopsAfterTheBannersBeforeIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, before);
    QFETCH(QString, message);

    const CommandOutcome written = runInProcess(parsed(arguments, false), before);
    QCOMPARE(written.exitCode, 0);
    // On standard output, as any filter: what came before is out.
    const CommandOutcome streamed = runInProcess(parsed(arguments, false), input);
    // The status is 2 even though some banners are already out.
    QCOMPARE(streamed.exitCode, 2);
    QCOMPARE(streamed.err, "orvendal-banner: " + message + "\n");
    QCOMPARE(streamed.out, written.out);
    // A file is all or nothing.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    const CommandOutcome filed = runInProcess(parsed(QStringList{"-o", path} + arguments, false), input);
    QCOMPARE(filed.exitCode, 2);
    QCOMPARE(filed.err, "orvendal-banner: " + message + "\n");
    // The good lines before the refused one must not leave a file either.
    QVERIFY(!QFile::exists(path));
}

// Each row gives the arguments and, beside them, the engine settings they should amount to. The
// two must be kept in step by hand.
void TestCommandInput::standardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<BannerSettings>("settings"); // all but the text
    QTest::addColumn<QStringList>("texts");       // a banner each, in order

    // The rows below start from copies of this, so styling one leaves the others plain.
    const BannerSettings twenty = makeSettings(QString(), 20);
    QTest::newRow("one piped line, no TEXT")
        << QStringList{"--size", "20"} << QByteArray("日本\n") << twenty << QStringList{"日本"};
    QTest::newRow("several piped lines, one banner each, in order")
        << QStringList{"--size", "20"} << QByteArray("日本\nAb\n口\n") << twenty << QStringList{"日本", "Ab", "口"};
    QTest::newRow("TEXT - reads the pipe")
        << QStringList{"--size", "20", "-"} << QByteArray("口\n") << twenty << QStringList{"口"};
    // The CR belongs to the line end and not to the text, and a last line without a newline still
    // gets its banner.
    QTest::newRow("CR LF, and a last line without its end")
        << QStringList{"--size", "20"} << QByteArray("日本\r\nAb") << twenty << QStringList{"日本", "Ab"};
    // The pipe holds 日本, but only 口 is expected: with a TEXT argument the input is not used.
    QTest::newRow("a TEXT argument wins over the pipe")
        << QStringList{"--size", "20", "口"} << QByteArray("日本\n") << twenty << QStringList{"口"};
    BannerSettings styled = twenty;
    styled.bold = true;
    styled.glyphMode = GlyphMode::Specified;
    styled.replacement = "#";
    QTest::newRow("the options hold for every line")
        << QStringList{"--size", "20", "--bold", "--char", "#"} << QByteArray("日\n本\n") << styled
        << QStringList{"日", "本"};
    // horizontal set to false is the counterpart of --vertical.
    BannerSettings dots = twenty;
    dots.glyphMode = GlyphMode::Dots;
    dots.horizontal = false;
    QTest::newRow("Braille dots for every line, in vertical writing")
        << QStringList{"--size", "20", "--braille", "--vertical"} << QByteArray("日本\n口\n") << dots
        << QStringList{"日本", "口"};
}

// Runs each row twice, to standard output and to a file, with the same input.
void TestCommandInput::standardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(BannerSettings, settings);
    QFETCH(QStringList, texts);

    const CommandOutcome printed = runCommand(arguments, headlessEnvironment(), QString(), input);
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.err, QString());
    QCOMPARE(printed.out, engineBanners(settings, texts));

    // The same banners in one file, in the window's format.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    const CommandOutcome written =
        runCommand(QStringList{"-o", path} + arguments, headlessEnvironment(), QString(), input);
    QCOMPARE(written.exitCode, 0);
    QStringEncoder encoder(QStringConverter::System);
    // Standard output is UTF-8 with LF. The expected file is that text with CR LF, turned into the
    // system encoding, so the first run serves as the reference for the second.
    QCOMPARE(fileContents(path), QByteArray(encoder.encode(QString::fromUtf8(printed.out).replace("\n", "\r\n"))));
}

// Talks to a running process, because the second line may be sent only after the first banner has
// been seen.
void TestCommandInput::eachLineIsWrittenAsSoonAsItIsRead()
{
    BannerSettings twenty = makeSettings(QString(), 20);
    // The size of this banner also tells the loop below when to stop reading.
    const QByteArray first = engineBanners(twenty, {"日本"});
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    process.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), {"--size", "20"});
    QVERIFY(process.waitForStarted());
    // The second line is written only once the first banner is out: a
    // command that waited for the end of its input would hang here.
    process.write("日本\n");
    QByteArray out;
    // A banner may arrive in several pieces. The wait gives up after 30 seconds or when the
    // process ends, and a command that holds its output back then fails the comparison below.
    while (out.size() < first.size() && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    QCOMPARE(out, first);
    process.write("口\n");
    // The end of the input is what lets the command finish; the line just written is still
    // delivered first.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // What was read earlier and what remains must join into both banners, with nothing lost or
    // repeated between them.
    QCOMPARE(out + process.readAllStandardOutput(), engineBanners(twenty, {"日本", "口"}));
}

void TestCommandInput::noTextFromATerminalIsRefused()
{
    // Nobody would know to type the text: refused, not waited for.
    const Terminal terminal(80);
    // Without a pseudo-terminal the case cannot be set up, so the test is skipped and not failed.
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    const CommandOutcome outcome =
        runCommand({"--size", "20"}, headlessEnvironment(), QString(), QByteArray(), terminal.asStandardInput());
    QCOMPARE(outcome.exitCode, 2);
    // The whole message is compared, including the second line that points to --help.
    QCOMPARE(outcome.err, QString("orvendal-banner: 文字列を入力してください！\n"
                                  "詳しくは「orvendal-banner --help」を見てください．\n"));
}

// Here "-" asks for standard input outright, so the terminal itself is no reason to refuse. The
// width alone must stop the command.
void TestCommandInput::tooNarrowIsRefusedBeforeTheInputIsRead()
{
    // The terminal never ends its input: a command that read first would wait.
    const Terminal terminal(80);
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    // At size 20 a character needs 14 columns, so 5 can hold none.
    const CommandOutcome outcome = runCommand({"--size", "20", "-w", "5", "-"}, headlessEnvironment(), QString(),
                                              QByteArray(), terminal.asStandardInput());
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.err, QString("orvendal-banner: 幅5桁では狭すぎます！この大きさでは１文字に14桁要ります．\n"));
}

QTEST_MAIN(TestCommandInput)
#include "tst_command_input.moc"
