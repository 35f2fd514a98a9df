// What orvendal-banner refuses, and that a refusal writes nothing: by the
// options, by the width, by a line's text, by arguments that are not UTF-8.

#include "command_fixtures.h"
#include "fake_renderer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

// Checks that a command line or text that is turned down gets its message and, where the command
// is run, exit code 2, nothing on standard output and no file. The tests go from the inside out:
// the option parser alone, then runs in this process, then the program started as a process, at
// last through bash for bytes that are not UTF-8. Each _data slot fills the table for the slot it
// is named after, which runs once per row. The in-process runs first require that the options
// parse, so a refusal by the parser cannot pass for one by the run.
class TestCommandRefusals : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void characterDrawnWiderThanTheWidth_data();
    void characterDrawnWiderThanTheWidth();
    void refusalsOfTheProgram_data();
    void refusalsOfTheProgram();
    void undecodableArgumentsAreRefused_data();
    void undecodableArgumentsAreRefused();
};

void TestCommandRefusals::refusals_data()
{
    // What the options alone refuse, as typed in a terminal.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // One more than the 25 characters allowed.
    QTest::newRow("26 characters") << QStringList{QString(26, u'あ')} << "文字列が長すぎます！";
    // Both the length and the size are wrong here, and the message must be the one about the
    // length. The order of the parser's checks is part of what these rows fix.
    QTest::newRow("too long wins over a bad size")
        << QStringList{"--size", "5", QString(26, u'a')} << "文字列が長すぎます！";
    // The marks join the letter before them, so 10,001 code points are one character and the limit
    // of 25 characters does not stop them. The limit of 32 code points in a character does.
    QTest::newRow("a character of 10,000 combining marks")
        << QStringList{"--size", "200", "a" + QString(10000, QChar(0x0301))}
        << "文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    // The first character is the plain "a", so the message must name the second: 1 + 100 × 2 = 201
    // code points joined into one. The emoji lies beyond U+FFFF and does not fit a QChar, hence
    // the UTF-32 literals.
    QTest::newRow("a character of 101 emoji joined by ZWJ")
        << QStringList{"--dpi", "480", "--size", "200",
                       "a" + QString::fromUcs4(U"👩") + QString::fromUcs4(U"\u200D👩").repeated(100)}
        << "文字列の2文字目は符号位置が多すぎます！１文字に32個までです．";
    // A spacing vowel sign takes room of its own when drawn but still belongs to the character
    // before it, so this too is one character, of 30,001 code points.
    QTest::newRow("क and 30,000 spacing vowel signs")
        << QStringList{"--dpi", "480", "--size", "200", QStringLiteral("क") + QString(30000, QChar(0x093E))}
        << "文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    // 1 + 32 = 33 code points, one over the limit. It is a single character, so the rule of one
    // character for a replacement does not catch it.
    QTest::newRow("a replacement of 33 code points")
        << QStringList{"--char", "a" + QString(32, QChar(0x0301)), "a"}
        << "置き換えキャラクタの1文字目は符号位置が多すぎます！１文字に32個までです．";
    // A text given as empty and no text at all get the same message.
    QTest::newRow("empty text") << QStringList{""} << "文字列を入力してください！";
    QTest::newRow("no text") << QStringList{"--bold"} << "文字列を入力してください！";
    QTest::newRow("two texts") << QStringList{"a", "b"} << "文字列は１つだけ指定してください！";
    QTest::newRow("empty replacement") << QStringList{"--char", "", "a"} << "置き換えキャラクタを指定してください．！";
    QTest::newRow("two-character replacement")
        << QStringList{"--char", "ab", "a"} << "置き換えキャラクタは１文字だけ指定してください．！";
    // Each says what every cell is drawn with; in either order, and before
    // what is wrong with the replacement itself.
    const QString glyphsMessage = "セルの描き方は--charと--brailleのどちらか一方で指定してください．！";
    QTest::newRow("--char with --braille") << QStringList{"--char", "#", "--braille", "a"} << glyphsMessage;
    QTest::newRow("--braille with --char") << QStringList{"--braille", "--char", "#", "a"} << glyphsMessage;
    // An empty --char is a fault by itself, as an earlier row shows. With --braille beside it, the
    // clash of the two options must be reported first.
    QTest::newRow("--braille with an empty --char") << QStringList{"--braille", "--char", "", "a"} << glyphsMessage;
    QTest::newRow("blanks of no known width")
        << QStringList{"--char", "#", "--blanks", "half", "a"} << "空白の幅はauto、wide、narrowのどれかで指定してください．！";
    const QString sizeMessage = "文字の大きさは20から200ポイントまでで指定してください．！";
    QTest::newRow("size below 20") << QStringList{"--size", "19.9", "a"} << sizeMessage;
    QTest::newRow("size above 200") << QStringList{"--size", "201", "a"} << sizeMessage;
    QTest::newRow("size not a number") << QStringList{"--size", "big", "a"} << sizeMessage;
    QTest::newRow("reading standard input: the options' own fault names no line")
        << QStringList{"--size", "5", "-"} << sizeMessage;
    // The parser's message is expected in English here, where only the parsing is tested. The
    // program's own run, tested further down, gives it in Japanese.
    QTest::newRow("unknown option") << QStringList{"--colour", "a"} << "Unknown option 'colour'";
    // Shown, not sent to the terminal.
    QTest::newRow("an escape in an unknown option's name")
        << QStringList{"--col\u001b[2Jour", "a"} << "Unknown option 'col\\x1B[2Jour'";
    QTest::newRow("--help-all is not offered, so not taken")
        << QStringList{"--help-all"} << "Unknown option 'help-all'";
    // Starts with a line break, since the pointer at --help stands on a line of its own under the
    // message.
    const QString helpHint = "\n詳しくは「orvendal-banner --help」を見てください．";
    // Checks only the second line; the message itself is covered by the row for the unknown option
    // above.
    QTest::newRow("an unknown option points at --help") << QStringList{"--colour", "a"} << helpHint;
    QTest::newRow("run alone: no text, and a pointer at --help")
        << QStringList{} << "文字列を入力してください！" + helpHint;

    QTest::newRow("C0 control in the text") << QStringList{"a\u0001b"} << "文字列の2文字目に制御文字（U+0001）は使えません．！";
    QTest::newRow("escape sequence in the text")
        << QStringList{"\u001b[31mred"} << "文字列の1文字目に制御文字（U+001B）は使えません．！";
    QTest::newRow("DEL in the text") << QStringList{"a\u007f"} << "文字列の2文字目に制御文字（U+007F）は使えません．！";
    QTest::newRow("C1 control in the text") << QStringList{"a\u009bb"} << "文字列の2文字目に制御文字（U+009B）は使えません．！";
    QTest::newRow("control as the replacement")
        << QStringList{"--char", "\u0007", "a"} << "置き換えキャラクタの1文字目に制御文字（U+0007）は使えません．！";
    QTest::newRow("control in the font name")
        << QStringList{"--font", "IPA\u0008Gothic", "a"} << "フォント名の4文字目に制御文字（U+0008）は使えません．！";

    // The upper bound is the largest int. A number beyond it must still give this message, not a
    // wrapped value.
    const QString widthMessage = "幅は1から2147483647桁までの整数で指定してください．！";
    QTest::newRow("width 0") << QStringList{"-w", "0", "a"} << widthMessage;
    // The message must be the one about the width, so -5 has to be read as the value of --width
    // and not as an unknown option.
    QTest::newRow("width below 0") << QStringList{"--width", "-5", "a"} << widthMessage;
    QTest::newRow("width not a number") << QStringList{"--width", "eighty", "a"} << widthMessage;
    QTest::newRow("width beyond an int: the range is named") << QStringList{"-w", "99999999999", "a"} << widthMessage;
    QTest::newRow("width given twice, as a number and as the terminal's")
        << QStringList{"-w", "80", "-t", "a"} << "幅は--widthと--terminalのどちらか一方で指定してください．！";
    const QString dpiMessage = "解像度は72から480dpiまでの整数で指定してください．！";
    QTest::newRow("resolution below 72") << QStringList{"--dpi", "71", "a"} << dpiMessage;
    QTest::newRow("resolution above 480") << QStringList{"--dpi", "481", "a"} << dpiMessage;
    QTest::newRow("resolution not a number") << QStringList{"--dpi", "high", "a"} << dpiMessage;
    QTest::newRow("resolution not whole") << QStringList{"--dpi", "96.5", "a"} << dpiMessage;
    // One more than the largest int, so the conversion itself fails; the message must be the same
    // as for a number merely out of range.
    QTest::newRow("resolution beyond an int") << QStringList{"--dpi", "2147483648", "a"} << dpiMessage;
    QTest::newRow("a tab as the replacement") << QStringList{"--char", "\t", "a"}
                                              << "置き換えキャラクタの1文字目に制御文字（U+0009）は使えません．！";
    QTest::newRow("a line break as the replacement")
        << QStringList{"--char", "\n", "a"} << "置き換えキャラクタの1文字目に制御文字（U+000A）は使えません．！";
}

void TestCommandRefusals::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // With true the parser treats the command as started from a terminal: no text is then a
    // refusal, as the row for it expects. The tests below pass false, and the same empty list
    // parses as a run that reads standard input.
    const BannerOptions options = parsed(arguments, true);
    QCOMPARE(options.action, BannerOptions::Action::Refuse);
    // Only a part is compared, so a row gives the words that matter to it and the text may go on,
    // for instance with the pointer at --help.
    QVERIFY2(options.text.contains(message), qPrintable(options.text));
}

// The widths are one column short of what is needed in every row up to the one about resolution,
// so a limit that is off by one shows at once: 13 is refused where 14 are needed.
void TestCommandRefusals::refusedBeforeAnythingIsWritten_data()
{
    // Options that parse, with texts that the run refuses before its first line.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<QString>("message");  // the whole of standard error's message

    // 20 points: one character is 14 columns.
    QTest::newRow("one character wider than the width")
        << QStringList{"--size", "20", "-w", "13", "a"} << QByteArray()
        << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    QTest::newRow("Braille dots: one column a cell")
        << QStringList{"--size", "20", "--braille", "-w", "13", "a"} << QByteArray()
        << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // A pattern takes one column but an ideographic space takes two, and the wider of them sets
    // the cell: 14 cells × 2 = 28 columns.
    QTest::newRow("Braille dots told ideographic blanks: two columns a cell")
        << QStringList{"--size", "20", "--braille", "--blanks", "wide", "-w", "27", "a"} << QByteArray()
        << "幅27桁では狭すぎます！この大きさでは１文字に28桁要ります．";
    QTest::newRow("a full-width replacement doubles a character's columns")
        << QStringList{"--size", "20", "--char", "＠", "-w", "27", "a"} << QByteArray()
        << "幅27桁では狭すぎます！この大きさでは１文字に28桁要ります．";
    // The bold character needs 17 columns against 14, so the check must measure with the style
    // asked for.
    QTest::newRow("bold widens one character")
        << QStringList{"--size", "20", "--bold", "-w", "16", "a"} << QByteArray()
        << "幅16桁では狭すぎます！この大きさでは１文字に17桁要ります．";
    QTest::newRow("vertical writing still checks that a character fits")
        << QStringList{"--size", "20", "--vertical", "-w", "13", "ab"} << QByteArray()
        << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // 20 points are 26.7 pixels at 96 dpi and 53.3 at 192. At two pixels a column that rounds up
    // to 14 and to 27, not to 28, because the rounding comes after the scaling.
    QTest::newRow("at a higher resolution a character takes more columns")
        << QStringList{"--size", "20", "--dpi", "192", "-w", "26", "a"} << QByteArray()
        << "幅26桁では狭すぎます！この大きさでは１文字に27桁要ります．";

    // With no text among the arguments the run reads standard input, and a fault in a line is told
    // with the line's number. In the NUL row below, the length 4 is given because a QByteArray
    // made from the literal alone would end at the NUL.
    QTest::newRow("an escape sequence on line 1")
        << QStringList{} << QByteArray("\x1b[31mred\n") << "標準入力の1行目：文字列の1文字目に制御文字（U+001B）は使えません．！";
    // A NUL is a control character too, wherever it stands.
    QTest::newRow("a NUL on line 1")
        << QStringList{} << QByteArray("a\0b\n", 4) << "標準入力の1行目：文字列の2文字目に制御文字（U+0000）は使えません．！";
    // Input without a single line has no line to name, so the message is the plain one. An empty
    // line, tested further down, is told by its number.
    QTest::newRow("no lines at all") << QStringList{} << QByteArray() << "文字列を入力してください！";
    // The width is too small for the size itself, whatever the line says, so this message carries
    // no line number.
    QTest::newRow("too narrow for a character of any line")
        << QStringList{"--size", "20", "-w", "10"} << QByteArray("日本\n")
        << "幅10桁では狭すぎます！この大きさでは１文字に14桁要ります．";
}

void TestCommandRefusals::refusedBeforeAnythingIsWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    // Every row runs twice, to standard output and to a file, because each must stay untouched and
    // the message must be the same for both.
    for (const QStringList &output : {QStringList(), QStringList{"-o", path}}) {
        const BannerOptions options = parsed(output + arguments, false);
        // The parser has to accept the options, otherwise the refusal would not come from the run.
        QCOMPARE(options.action, BannerOptions::Action::Run);
        const CommandOutcome outcome = runInProcess(options, input);
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err, "orvendal-banner: " + message + "\n");
        QVERIFY(outcome.out.isEmpty());
        // The file must not exist at all, not even empty, so the checks have to come before it is
        // opened.
        QVERIFY(!QFile::exists(path));
    }
}

// These widths have room for an em, 14 columns or 28 with the full-width replacement, so the check
// on the size lets them through. What is refused is one character drawn wider than its em.
void TestCommandRefusals::characterDrawnWiderThanTheWidth_data()
{
    QTest::addColumn<QStringList>("arguments"); // all but the width
    QTest::addColumn<QByteArray>("input");      // standard input
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("message");

    // 20 points: an em is 14 columns, but "W" draws 60 pixels, 30 columns.
    const QStringList twenty{"--size", "20"};
    QTest::newRow("one character, named with the columns it needs")
        << twenty + QStringList{"W"} << QByteArray() << 20 << "幅20桁では狭すぎます！文字列の1文字目「W」には30桁要ります．";
    // 29 is one column short of the 30 that "W" needs. Two characters are too wide, and the
    // message must name the first of them, the third in the text.
    QTest::newRow("the first that does not fit, by its place")
        << twenty + QStringList{"iiWW"} << QByteArray() << 29 << "幅29桁では狭すぎます！文字列の3文字目「W」には30桁要ります．";
    QTest::newRow("a full-width replacement doubles its columns")
        << twenty + QStringList{"--char", "＠", "W"} << QByteArray() << 59
        << "幅59桁では狭すぎます！文字列の1文字目「W」には60桁要ります．";
    QTest::newRow("vertical writing: its block")
        << twenty + QStringList{"--vertical", "iW"} << QByteArray() << 20
        << "幅20桁では狭すぎます！文字列の2文字目「W」には30桁要ります．";
    // The first line fits, yet no file may exist afterwards. All the lines must therefore be
    // checked before any is written.
    QTest::newRow("a line of standard input, by its number")
        << twenty << QByteArray("i\nW\n") << 20
        << "標準入力の2行目：幅20桁では狭すぎます！文字列の1文字目「W」には30桁要ります．";
}

void TestCommandRefusals::characterDrawnWiderThanTheWidth()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, width);
    QFETCH(QString, message);
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    // Drawn by ASCII art, not a font: "i" an em's column, "W" 60 pixels.
    FakeRenderer renderer;
    renderer.setArt(QStringLiteral("i"), {QStringLiteral("#")});
    renderer.setArt(QStringLiteral("W"), {QString(60, u'#')});
    const BannerOptions options = parsed(QStringList{"-o", path, "-w", QString::number(width)} + arguments, false);
    QCOMPARE(options.action, BannerOptions::Action::Run);
    // The run draws with the renderer given here, so the widths do not depend on the fonts
    // installed. It must outlive the run, since its record of what was drawn is read afterwards.
    const CommandOutcome outcome = runInProcess(options, input, &renderer);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.err, "orvendal-banner: " + message + "\n");
    QVERIFY(!QFile::exists(path));
    // A text with "W" in it must not have reached the drawing step: the width is found by
    // measuring, and the refusal comes before any drawing.
    for (const QString &drawn : renderer.drawn()) // measured, never drawn
        QVERIFY2(!drawn.contains(u'W'), qPrintable(drawn));
}

// The messages are covered by the tests above. These rows check that the program passes them on
// with the same exit code and output, so one row for each source of a refusal is enough.
void TestCommandRefusals::refusalsOfTheProgram_data()
{
    // One of each kind, through the program as a script runs it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("by the options") << QStringList{QString(26, u'あ')} << QByteArray() << "文字列が長すぎます！";
    // Qt is given the program's name only.
    QTest::newRow("Qt's -platform is not an option of ours")
        << QStringList{"-platform", "xcb", "口"} << QByteArray() << "未知のオプション";
    QTest::newRow("by the width") << QStringList{"--size", "20", "-w", "13", "a"} << QByteArray()
                                  << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // The first line is empty and the second is fine; the good line must not save the run.
    QTest::newRow("by a line of standard input")
        << QStringList{} << QByteArray("\nAb\n") << "標準入力の1行目：文字列を入力してください！";
}

void TestCommandRefusals::refusalsOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    for (const QStringList &output : {QStringList(), QStringList{"-o", path}}) {
        const CommandOutcome outcome = runCommand(output + arguments, headlessEnvironment(), QString(), input);
        QCOMPARE(outcome.exitCode, 2);
        // One line, and for a usage error the pointer at --help after it.
        QString said = outcome.err;
        // Usage errors carry this second line and other refusals do not. Taking it out where it
        // occurs lets one check serve both: exactly one line must be left.
        said.remove(QStringLiteral("詳しくは「orvendal-banner --help」を見てください．\n"));
        QVERIFY2(said.startsWith("orvendal-banner: ") && said.contains(message) && said.count(u'\n') == 1
                     && said.endsWith(u'\n'),
                 qPrintable(outcome.err));
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
}

// The strings are raw, so the backslashes reach bash as written and bash turns them into bytes.
// The byte 0xFF occurs nowhere in UTF-8, so one of them makes an argument undecodable.
void TestCommandRefusals::undecodableArgumentsAreRefused_data()
{
    // Bash's $'...' makes bytes that are not UTF-8; QProcess would encode them.
    QTest::addColumn<QString>("arguments");
    QTest::newRow("text") << R"($'\xff\xfe')";
    QTest::newRow("replacement") << R"(--char $'\xff' A)";
    QTest::newRow("font") << R"(--font $'IPA\xffGothic' A)";
    QTest::newRow("output file") << R"(-o $'\xff.txt' A)";
}

void TestCommandRefusals::undecodableArgumentsAreRefused()
{
    QFETCH(QString, arguments);
    QTemporaryDir directory;
    QProcess process;
    // A relative output name would be created in this directory, so finding it empty at the end
    // shows that no file was written under any name.
    process.setWorkingDirectory(directory.path());
    process.setProcessEnvironment(headlessEnvironment());
    // The program's path is passed as $0, so it needs no quoting inside the script. exec replaces
    // the shell with the program, and the exit status read below is then the program's own.
    process.start(QStringLiteral("bash"),
                  {"-c", QStringLiteral("exec \"$0\" %1").arg(arguments), QStringLiteral(ORVENDAL_BANNER_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    // The exit code means something only after a normal exit, so this is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Only the end of the message is compared, as it is the same for a text, a replacement, a font
    // and a file name.
    QVERIFY2(err.contains("はUTF-8の文字列ではありません"), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Supplies main() and the application object; moc's output for the class above has to follow it in
// this same source.
QTEST_MAIN(TestCommandRefusals)
#include "tst_command_refusals.moc"
