/*
 * Tests the banner command at three depths: options parsed alone, a run in this process on
 * temporary files, and the real program started as a child. Cases that need only the parser go
 * through parsed, cases about refusals during a run go through runInProcess, and what depends on
 * the program itself, such as its environment, terminal, language or concurrent runs, goes through
 * runCommand or QProcess. Expected banners come from engineBanner or from a second, simpler run of
 * the command, so no drawn output is stored. Each _data slot fills the rows for the slot of the
 * same name. Exit code 0 stands for success, 1 for a failed write and 2 for refused input.
 */
#include "cli/banner_options.h"
#include "banner_process.h"
#include "engine/banner_settings.h"
#include "banner_shape.h"
#include "cli/command_arguments.h"
#include "cli/command_run.h"
#include "engine/display_width.h"
#include "engine_banner.h"
#include "file_contents.h"
#include "render/font_substitutes.h"
#include "render/image_renderer.h"
#include "engine/make_banner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// No display of any kind, as in a script run from cron or a container.
QProcessEnvironment headlessEnvironment()
{
    // Works on a copy, so tests may insert variables of their own afterwards without touching the
    // test process or one another.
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

// The options of the command line, program name first, as main parses them.
BannerOptions parsed(const QStringList &arguments, bool inputIsTerminal)
{
    // inputIsTerminal is told, not detected, so both cases can be tested without a terminal: with
    // true a missing text is refused, with false it means that the lines of standard input are the
    // texts.
    return parseBannerOptions(CommandArguments{QStringList{"orvendal-banner"} + arguments, {}}, inputIsTerminal);
}

// Reads a stream from its start, whatever its position. The flush pushes out what the run left in
// stdio's buffer, and moving the position is also what the C library requires between writing and
// reading one stream.
QByteArray streamContents(std::FILE *stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char buffer[4096];
    // A read of 0 ends the loop. With 5000 bytes the reads give 4096, then 904, then 0, and only
    // the bytes really read are appended.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, qsizetype(read));
    return bytes;
}

// A run of the options in this process, on files standing in for its
// streams; standard input holds `input`.
CommandOutcome runInProcess(const BannerOptions &options, const QByteArray &input)
{
    using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
    // tmpfile gives a nameless file that vanishes when it is closed, so nothing is left behind. On
    // failure it returns null, for which unique_ptr does not call fclose.
    const Stream in(std::tmpfile(), &std::fclose);
    const Stream out(std::tmpfile(), &std::fclose);
    const Stream err(std::tmpfile(), &std::fclose);
    CommandOutcome outcome;
    if (!in || !out || !err)
        return outcome;
    // Written by size and not as a C string, since some inputs hold NUL bytes that have to reach
    // the command.
    std::fwrite(input.constData(), 1, std::size_t(input.size()), in.get());
    // Without the rewind the command would start reading at the end of the input and find no
    // lines.
    std::rewind(in.get());
    outcome.exitCode = runBannerCommand(options, in.get(), out.get(), err.get());
    // Read after the run and before the streams are closed at the end of this function, when the
    // temporary files disappear.
    outcome.out = streamContents(out.get());
    outcome.err = QString::fromUtf8(streamContents(err.get()));
    return outcome;
}

// Ends the last line as well as those before it, so the results for several banners can be put
// together without a separator.
QByteArray joined(const QStringList &lines, const char *end)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

// Fields not set here keep the defaults of BannerSettings; the expected banners are right only
// while those match the command's own defaults.
BannerSettings makeSettings(const QString &text, double points)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = kDefaultGothic;
    settings.fontSize = points;
    return settings;
}

// The banners of the texts, one after another, as the engine makes them.
QByteArray engineBanners(BannerSettings settings, const QStringList &texts)
{
    QByteArray bytes;
    // settings is this function's own copy, so replacing its text for each banner leaves the
    // caller's settings alone. The banners follow each other with no blank line between them.
    for (const QString &text : texts) {
        settings.text = text;
        bytes += joined(engineBanner(settings), "\n");
    }
    return bytes;
}

QStringList printedLines(const QByteArray &out)
{
    // Splitting "a\nb\n" gives a, b and an empty string after the last line end. The output is
    // expected to end with a line end; empty output gives one empty string and so an empty list.
    QStringList lines = QString::fromUtf8(out).split(u'\n');
    lines.removeLast(); // after the last line end
    return lines;
}

// A pseudo terminal as the command's standard input, as when a user types
// the command in a terminal window of `columns` columns.
class Terminal {
public:
    // Any step that fails leaves m_slave at -1, which isOpen reports, so a test can skip on a
    // system without pseudo-terminals instead of failing.
    explicit Terminal(int columns)
    {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side can be opened only after grantpt and unlockpt have both succeeded on the
        // master.
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        winsize size{};
        size.ws_row = 24;
        // The number of columns is what the command's -t option reads; the 24 rows only make the
        // size a plausible one.
        size.ws_col = static_cast<unsigned short>(columns);
        // A terminal with some other width would make the width tests compare the wrong thing, so
        // one whose size cannot be set counts as not open.
        if (m_slave >= 0 && ::ioctl(m_slave, TIOCSWINSZ, &size) != 0) {
            ::close(m_slave);
            m_slave = -1;
        }
    }
    // Closes whichever of the two descriptors were opened; after an early return from the
    // constructor one or both may still be -1.
    ~Terminal()
    {
        for (const int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }
    // A copy would hold the same descriptor numbers, and each would then be closed twice.
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool isOpen() const { return m_slave >= 0; }
    // Returns a step to apply to a QProcess before it starts. The lambda keeps the bare descriptor
    // number, so the Terminal must stay alive until the child has started. The master stays open
    // in the test as well, which is why the child sees a terminal that is silent and not one that
    // has ended.
    std::function<void(QProcess &)> asStandardInput() const
    {
        const int slave = m_slave;
        return [slave](QProcess &process) {
            // Runs in the child between fork and exec, after QProcess has set up its own standard
            // channels, so this dup2 has the last word on standard input. Only calls allowed after
            // a fork may stand here, and dup2 is one.
            process.setChildProcessModifier([slave] { ::dup2(slave, STDIN_FILENO); });
        };
    }

private:
    int m_master = -1;
    int m_slave = -1;
};

// Each option the help offers, with a run that uses it and succeeds.
QList<std::pair<QString, QStringList>> runOfEachOption()
{
    // The same name is spelled out again in everyOptionTheHelpOffersWorks, which removes the file;
    // the two have to change together.
    const QString file = QDir::temp().filePath(QStringLiteral("orvendal-help-option.txt"));
    // Short and long spellings have entries of their own, because helpOffersNoOtherOptions
    // compares the names here with those in the help text one by one. Each run must succeed with
    // nothing on standard error, so a new entry needs an installed font and a text that fits.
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

Q_DECLARE_METATYPE(orvendal::BannerSettings)

class TestBannerCommand : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then the slot without it once per row. A
    // slot without such a partner runs once.
    void outputIsTheEngineBanner_data();
    void outputIsTheEngineBanner();
    void refusals_data();
    void refusals();
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void aRefusedLineStopsAfterTheBannersBeforeIt_data();
    void aRefusedLineStopsAfterTheBannersBeforeIt();
    void refusalsOfTheProgram_data();
    void refusalsOfTheProgram();
    void undecodableArgumentsAreRefused_data();
    void undecodableArgumentsAreRefused();
    void blankBannerIsReported_data();
    void blankBannerIsReported();
    void fileHasTheWindowFormat();
    void writeFailures_data();
    void writeFailures();
    void fileFailuresNameTheFileAndAdviseWhatFits_data();
    void fileFailuresNameTheFileAndAdviseWhatFits();
    void concurrentRunsLeaveOneWholeBanner();
    void runsWhateverTheDisplaySettings_data();
    void runsWhateverTheDisplaySettings();
    void helpAndVersion_data();
    void helpAndVersion();
    void standardInput_data();
    void standardInput();
    void eachLineIsWrittenAsSoonAsItIsRead();
    void noTextFromATerminalIsRefused();
    void tooNarrowIsRefusedBeforeTheInputIsRead();
    void width_data();
    void width();
    void terminalWidth_data();
    void terminalWidth();
    void listFonts();
    void sameBytesWhateverTheDisplay_data();
    void sameBytesWhateverTheDisplay();
    void dotsPerInch_data();
    void dotsPerInch();
    void everyOptionTheHelpOffersWorks_data();
    void everyOptionTheHelpOffersWorks();
    void helpOffersNoOtherOptions();
    void quietStandardError_data();
    void quietStandardError();
    void fullWidthReplacement_data();
    void fullWidthReplacement();
};

// Each row states one command line and the settings it should amount to. The expected notice is
// empty for all but the missing font, so names that resolve to an installed family must do so
// quietly.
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

    // Vertical writing is horizontal switched off in the settings, and a replacement counts only
    // together with GlyphMode::Specified; the command's --vertical and --char have to set these
    // fields.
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
    // 50 UTF-16 units pass although 26 characters are refused in refusals_data, so the limit is
    // counted in characters as a reader sees them.
    QTest::newRow("25 characters of two code units each")
        << QStringList{"--size", "20", combining} << makeSettings(combining, 20) << QString();

    // The user's arguments are the command's own: Qt does not read -reverse.
    QTest::newRow("text after -- that looks like a Qt option")
        << QStringList{"--size", "20", "--", "-reverse"} << makeSettings("-reverse", 20) << QString();
    // After -- nothing is an option or a special name any more. The same hyphen without -- makes
    // the command read its standard input.
    QTest::newRow("a lone - after -- is the text \"-\", not standard input")
        << QStringList{"--size", "20", "--", "-"} << makeSettings("-", 20) << QString();

    // Both spellings are compared with the banner for IPAGothic, so the alias and the lower-case
    // name have to resolve to that very family.
    BannerSettings otherName = makeSettings("日本", 20);
    otherName.fontName = "IPAGothic";
    QTest::newRow("a family's other name, as fontconfig lists it")
        << QStringList{"--font", "IPAゴシック", "--size", "20", "日本"} << otherName << QString();
    QTest::newRow("a family's name in another case")
        << QStringList{"--font", "ipagothic", "--size", "20", "日本"} << otherName << QString();

    BannerSettings missing = makeSettings("X", 20);
    missing.fontName = "Orvendal Missing Family";
    // Asks the renderer which family it falls back to for the missing name, since that depends on
    // the fonts installed. It is set up through fontRequestFor, the same settings as the expected
    // banner uses.
    ImageRenderer probe;
    probe.setFont(fontRequestFor(missing));
    QTest::newRow("missing font names the family used")
        << QStringList{"--font", missing.fontName, "--size", "20", "X"} << missing << probe.fontFamily();
}

void TestBannerCommand::outputIsTheEngineBanner()
{
    QFETCH(QStringList, arguments);
    QFETCH(BannerSettings, settings);
    QFETCH(QString, notice);

    const QStringList expected = engineBanner(settings);
    // Two empty results would compare equal, so the expected banner is checked first.
    QVERIFY(!expected.isEmpty());
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, joined(expected, "\n"));
    // Only lines with the command's own name count as a notice here; messages that a library
    // writes do not fail the row.
    if (notice.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(notice), qPrintable(outcome.err));
}

void TestBannerCommand::refusals_data()
{
    // What the options alone refuse, as typed in a terminal.
    QTest::addColumn<QStringList>("arguments");
    // Matched as a part of the refusal text, so a row gives only the words that tell its case from
    // the others.
    QTest::addColumn<QString>("message");

    QTest::newRow("26 characters") << QStringList{QString(26, u'あ')} << "文字列が長すぎます！";
    // Both the size and the length are out of range; the length is expected to be reported, which
    // fixes the order of the two checks.
    QTest::newRow("too long wins over a bad size")
        << QStringList{"--size", "5", QString(26, u'a')} << "文字列が長すぎます！";
    // A base letter and its marks are one character, so the text is within the limit of 25. A
    // separate limit of 32 code points to a character stops it, and the message gives the position
    // of that character, here the first.
    QTest::newRow("a character of 10,000 combining marks")
        << QStringList{"--size", "200", "a" + QString(10000, QChar(0x0301))}
        << "文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    // The letter a is the first character. The second is one emoji plus 100 pairs of joiner and
    // emoji, 201 code points in all; repeated applies to the pair only.
    QTest::newRow("a character of 101 emoji joined by ZWJ")
        << QStringList{"--dpi", "480", "--size", "200",
                       "a" + QString::fromUcs4(U"👩") + QString::fromUcs4(U"\u200D👩").repeated(100)}
        << "文字列の2文字目は符号位置が多すぎます！１文字に32個までです．";
    // Spacing vowel signs take up room when drawn but still belong to the character before them,
    // so this too is a single character, of 30,001 code points.
    QTest::newRow("क and 30,000 spacing vowel signs")
        << QStringList{"--dpi", "480", "--size", "200", QStringLiteral("क") + QString(30000, QChar(0x093E))}
        << "文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    // The letter and 32 marks make 33 code points, one more than allowed. The message speaks of
    // the replacement, not of the text.
    QTest::newRow("a replacement of 33 code points")
        << QStringList{"--char", "a" + QString(32, QChar(0x0301)), "a"}
        << "置き換えキャラクタの1文字目は符号位置が多すぎます！１文字に32個までです．";
    QTest::newRow("empty text") << QStringList{""} << "文字列を入力してください！";
    QTest::newRow("no text") << QStringList{"--bold"} << "文字列を入力してください！";
    QTest::newRow("two texts") << QStringList{"a", "b"} << "文字列は１つだけ指定してください！";
    QTest::newRow("empty replacement") << QStringList{"--char", "", "a"} << "置き換えキャラクタを指定してください．！";
    QTest::newRow("two-character replacement")
        << QStringList{"--char", "ab", "a"} << "置き換えキャラクタは１文字だけ指定してください．！";
    QTest::newRow("blanks of no known width")
        << QStringList{"--char", "#", "--blanks", "half", "a"} << "空白の幅はauto、wide、narrowのどれかで指定してください．！";
    const QString sizeMessage = "文字の大きさは20から200ポイントまでで指定してください．！";
    // 19.9 would pass if the size were rounded before it is checked; 201 is the first whole size
    // above the range.
    QTest::newRow("size below 20") << QStringList{"--size", "19.9", "a"} << sizeMessage;
    QTest::newRow("size above 200") << QStringList{"--size", "201", "a"} << sizeMessage;
    QTest::newRow("size not a number") << QStringList{"--size", "big", "a"} << sizeMessage;
    // The fault is found while the options are parsed, and parsed is given no stream, so the
    // refusal cannot depend on what the input holds.
    QTest::newRow("reading standard input: the options' own fault names no line")
        << QStringList{"--size", "5", "-"} << sizeMessage;
    QTest::newRow("unknown option") << QStringList{"--colour", "a"} << "Unknown option 'colour'";
    QTest::newRow("--help-all is not offered, so not taken")
        << QStringList{"--help-all"} << "Unknown option 'help-all'";

    // The position in the message counts from 1: the control character comes after the letter a
    // and is reported as the second character.
    QTest::newRow("C0 control in the text") << QStringList{"a\u0001b"} << "文字列の2文字目に制御文字（U+0001）は使えません．！";
    QTest::newRow("escape sequence in the text")
        << QStringList{"\u001b[31mred"} << "文字列の1文字目に制御文字（U+001B）は使えません．！";
    QTest::newRow("DEL in the text") << QStringList{"a\u007f"} << "文字列の2文字目に制御文字（U+007F）は使えません．！";
    // U+009B is encoded as the two bytes C2 9B, so this row needs a check on decoded characters
    // and not on bytes.
    QTest::newRow("C1 control in the text") << QStringList{"a\u009bb"} << "文字列の2文字目に制御文字（U+009B）は使えません．！";
    QTest::newRow("control as the replacement")
        << QStringList{"--char", "\u0007", "a"} << "置き換えキャラクタの1文字目に制御文字（U+0007）は使えません．！";
    QTest::newRow("control in the font name")
        << QStringList{"--font", "IPA\u0008Gothic", "a"} << "フォント名の4文字目に制御文字（U+0008）は使えません．！";

    // The upper limit is the largest 32-bit int. Text that is no number, a value below 1 and a
    // value too large for an int all get this one message, which names the range.
    const QString widthMessage = "幅は1から2147483647桁までの整数で指定してください．！";
    QTest::newRow("width 0") << QStringList{"-w", "0", "a"} << widthMessage;
    QTest::newRow("width below 0") << QStringList{"--width", "-5", "a"} << widthMessage;
    QTest::newRow("width not a number") << QStringList{"--width", "eighty", "a"} << widthMessage;
    QTest::newRow("width beyond an int: the range is named") << QStringList{"-w", "99999999999", "a"} << widthMessage;
    QTest::newRow("width given twice, as a number and as the terminal's")
        << QStringList{"-w", "80", "-t", "a"} << "幅は--widthと--terminalのどちらか一方で指定してください．！";
    const QString dpiMessage = "解像度は72から480dpiまでの整数で指定してください．！";
    // 71 and 481 lie just outside the range at each end. 96.5 shows that a fraction is refused and
    // not cut down to 96, and 2147483648 is one more than an int can hold.
    QTest::newRow("resolution below 72") << QStringList{"--dpi", "71", "a"} << dpiMessage;
    QTest::newRow("resolution above 480") << QStringList{"--dpi", "481", "a"} << dpiMessage;
    QTest::newRow("resolution not a number") << QStringList{"--dpi", "high", "a"} << dpiMessage;
    QTest::newRow("resolution not whole") << QStringList{"--dpi", "96.5", "a"} << dpiMessage;
    QTest::newRow("resolution beyond an int") << QStringList{"--dpi", "2147483648", "a"} << dpiMessage;
    QTest::newRow("a tab as the replacement") << QStringList{"--char", "\t", "a"}
                                              << "置き換えキャラクタの1文字目に制御文字（U+0009）は使えません．！";
    QTest::newRow("a line break as the replacement")
        << QStringList{"--char", "\n", "a"} << "置き換えキャラクタの1文字目に制御文字（U+000A）は使えません．！";
}

// Only the parser runs here: no program is started and nothing is drawn, so rows with texts of
// thousands of code points stay cheap. Parsing has to end in the action Refuse with the message in
// text.
void TestBannerCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const BannerOptions options = parsed(arguments, true);
    QCOMPARE(options.action, BannerOptions::Action::Refuse);
    QVERIFY2(options.text.contains(message), qPrintable(options.text));
}

void TestBannerCommand::refusedBeforeAnythingIsWritten_data()
{
    // Options that parse, with texts that the run refuses before its first line.
    QTest::addColumn<QStringList>("arguments");
    // Given as bytes, because some rows hold bytes that a QString column could not carry
    // unchanged.
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<QString>("message");  // the whole of standard error's message

    // 20 points: one character is 14 columns.
    QTest::newRow("one character wider than the width")
        << QStringList{"--size", "20", "-w", "13", "a"} << QByteArray()
        << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // Each cell of a character is one replacement, and a full-width one takes two columns: 14
    // cells become 28 columns, one more than the 27 allowed.
    QTest::newRow("a full-width replacement doubles a character's columns")
        << QStringList{"--size", "20", "--char", "＠", "-w", "27", "a"} << QByteArray()
        << "幅27桁では狭すぎます！この大きさでは１文字に28桁要ります．";
    // A bold character on its own needs 17 columns and not 14, so 16 is one too few.
    QTest::newRow("bold widens one character")
        << QStringList{"--size", "20", "--bold", "-w", "16", "a"} << QByteArray()
        << "幅16桁では狭すぎます！この大きさでは１文字に17桁要ります．";
    // The width does not break vertical writing into rows, yet it is still compared with the 14
    // columns of one character.
    QTest::newRow("vertical writing still checks that a character fits")
        << QStringList{"--size", "20", "--vertical", "-w", "13", "ab"} << QByteArray()
        << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // Twice the default 96 dpi doubles the character before it is rounded: floor(26.67) + 1 = 27
    // columns, not 2 × 14 = 28.
    QTest::newRow("at a higher resolution a character takes more columns")
        << QStringList{"--size", "20", "--dpi", "192", "-w", "26", "a"} << QByteArray()
        << "幅26桁では狭すぎます！この大きさでは１文字に27桁要ります．";

    QTest::newRow("an escape sequence on line 1")
        << QStringList{} << QByteArray("\x1b[31mred\n") << "標準入力の1行目：文字列の1文字目に制御文字（U+001B）は使えません．！";
    // A NUL is a control character too, wherever it stands.
    QTest::newRow("a NUL on line 1")
        << QStringList{} << QByteArray("a\0b\n", 4) << "標準入力の1行目：文字列の2文字目に制御文字（U+0000）は使えません．！";
    // With no line to blame, the message carries no line number, unlike the refusals of a
    // particular line.
    QTest::newRow("no lines at all") << QStringList{} << QByteArray() << "文字列を入力してください！";
    QTest::newRow("too narrow for a character of any line")
        << QStringList{"--size", "20", "-w", "10"} << QByteArray("日本\n")
        << "幅10桁では狭すぎます！この大きさでは１文字に14桁要ります．";
}

// The options must parse to the action Run, so the refusal is shown to come from runBannerCommand.
// Standard error is compared whole: one message, the command's name before it and a line end after
// it.
void TestBannerCommand::refusedBeforeAnythingIsWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    // The first pass writes to standard output, the second to a file. In both there must be no
    // output and no file, since the refusal comes before the first banner is written.
    for (const QStringList &output : {QStringList(), QStringList{"-o", path}}) {
        const BannerOptions options = parsed(output + arguments, false);
        QCOMPARE(options.action, BannerOptions::Action::Run);
        const CommandOutcome outcome = runInProcess(options, input);
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err, "orvendal-banner: " + message + "\n");
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
}

void TestBannerCommand::aRefusedLineStopsAfterTheBannersBeforeIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    // An input of its own and not a count, so that the expected output can be made by running the
    // command on these lines alone.
    QTest::addColumn<QByteArray>("before"); // the lines whose banners are out by then
    QTest::addColumn<QString>("message");

    // The good line after the empty one is not drawn: the run stops at the first refused line and
    // does not skip it.
    QTest::newRow("an empty line among good ones")
        << QStringList{} << QByteArray("日本\n\nAb\n") << QByteArray("日本\n")
        << "標準入力の2行目：文字列を入力してください！";
    QTest::newRow("26 characters on line 3")
        << QStringList{} << "a\nb\n" + QString(26, u'あ').toUtf8() + "\n" << QByteArray("a\nb\n")
        << "標準入力の3行目：文字列が長すぎます！";
    // Passes - as the text, while the other rows give none; both make the command read its
    // standard input.
    QTest::newRow("bytes that are not UTF-8 on line 2")
        << QStringList{"-"} << QByteArray("a\n\xff\n") << QByteArray("a\n")
        << "標準入力の2行目：文字列がUTF-8ではありません．！";
    // A line holding a NUL is longer than a C string would say. Taken for an empty or last line,
    // it would get another message or let the run end with success.
    QTest::newRow("a line of only NUL does not end the input")
        << QStringList{} << QByteArray("ab\n\0\ncd\n", 9) << QByteArray("ab\n")
        << "標準入力の2行目：文字列の1文字目に制御文字（U+0000）は使えません．！";
    // Given as an argument, this character is refused for its number of code points. As a line of
    // input it gets the message about length, while the row after this one, with 33 code points,
    // gets the one about the character.
    QTest::newRow("a character of 10,000 combining marks")
        << QStringList{"--size", "200"} << "a\n" + (QStringLiteral("a") + QString(10000, QChar(0x0301))).toUtf8()
        << QByteArray("a\n") << "標準入力の2行目：文字列が長すぎます！";
    QTest::newRow("a character of 33 combining marks")
        << QStringList{} << "a\n" + (QStringLiteral("a") + QString(32, QChar(0x0301))).toUtf8() << QByteArray("a\n")
        << "標準入力の2行目：文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
}

void TestBannerCommand::aRefusedLineStopsAfterTheBannersBeforeIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, before);
    QFETCH(QString, message);

    // Gives the banners that should be out before the refusal. It has to succeed by itself, or the
    // comparison with the refused run would prove nothing.
    const CommandOutcome written = runInProcess(parsed(arguments, false), before);
    QCOMPARE(written.exitCode, 0);
    // On standard output, as any filter: what came before is out.
    const CommandOutcome streamed = runInProcess(parsed(arguments, false), input);
    QCOMPARE(streamed.exitCode, 2);
    QCOMPARE(streamed.err, "orvendal-banner: " + message + "\n");
    // Byte for byte the banners of the good lines, with no part of a banner for the refused one.
    QCOMPARE(streamed.out, written.out);
    // A file is all or nothing.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    // The same input with -o must leave no file at all, though good lines were read before the bad
    // one.
    const CommandOutcome filed = runInProcess(parsed(QStringList{"-o", path} + arguments, false), input);
    QCOMPARE(filed.exitCode, 2);
    QCOMPARE(filed.err, "orvendal-banner: " + message + "\n");
    QVERIFY(!QFile::exists(path));
}

// The detailed refusals are tested without starting a program; these rows show that main carries
// each kind through to the exit code and standard error.
void TestBannerCommand::refusalsOfTheProgram_data()
{
    // One of each kind, through the program as a script runs it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    // Messages here are those the program shows a user. For an unknown option that is Japanese
    // text, where the parser called inside this process gives the English words expected in
    // refusals_data.
    QTest::addColumn<QString>("message");
    QTest::newRow("by the options") << QStringList{QString(26, u'あ')} << QByteArray() << "文字列が長すぎます！";
    // Qt is given the program's name only.
    QTest::newRow("Qt's -platform is not an option of ours")
        << QStringList{"-platform", "xcb", "口"} << QByteArray() << "未知のオプション";
    QTest::newRow("by the width") << QStringList{"--size", "20", "-w", "13", "a"} << QByteArray()
                                  << "幅13桁では狭すぎます！この大きさでは１文字に14桁要ります．";
    // The first line is empty, so no banner comes before the refusal and the output can be
    // required to be empty.
    QTest::newRow("by a line of standard input")
        << QStringList{} << QByteArray("\nAb\n") << "標準入力の1行目：文字列を入力してください！";
}

void TestBannerCommand::refusalsOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    for (const QStringList &output : {QStringList(), QStringList{"-o", path}}) {
        const CommandOutcome outcome = runCommand(output + arguments, headlessEnvironment(), QString(), input);
        QCOMPARE(outcome.exitCode, 2);
        // Together the four conditions ask for exactly one line: the command's name first, the
        // row's message in it, and the only line end at the very end.
        QVERIFY2(outcome.err.startsWith("orvendal-banner: ") && outcome.err.contains(message)
                     && outcome.err.count(u'\n') == 1 && outcome.err.endsWith(u'\n'),
                 qPrintable(outcome.err));
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
}

void TestBannerCommand::undecodableArgumentsAreRefused_data()
{
    // Bash's $'...' makes bytes that are not UTF-8; QProcess would encode them.
    QTest::addColumn<QString>("arguments");
    // In the raw literals the backslashes are left for bash. FF cannot occur in UTF-8, so the
    // argument that holds it cannot be decoded, whether it is the text or the value of an option.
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
    // A relative output name would be created in this scratch folder, and the folder is listed at
    // the end to show that nothing was.
    process.setWorkingDirectory(directory.path());
    process.setProcessEnvironment(headlessEnvironment());
    // bash -c takes the argument after the script as $0, so the program's path needs no quoting of
    // its own. exec puts the program in the shell's place, and its exit code and streams come back
    // directly.
    process.start(QStringLiteral("bash"),
                  {"-c", QStringLiteral("exec \"$0\" %1").arg(arguments), QStringLiteral(ORVENDAL_BANNER_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    // QProcess gives a meaningful exit code only after a normal exit, so this is checked before
    // the code.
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
    // The warning has to hold the full name with the suffix although the user left it out: it
    // reports the family that was found.
    QTest::newRow("the same family without its foundry suffix")
        << QStringList{"--font", "Standard Symbols PS", "--size", "20", "日本"}
        << QString("フォント「%1」にはこの文字列の見える字形がない").arg(symbols);
    // A banner that is blank because of its text or its replacement is what was asked for; only a
    // font that lacks the glyphs is worth a warning.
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
    // There must be lines, made of nothing but ASCII white space: trimmed does not remove an
    // ideographic space, so one of those would fail here.
    QVERIFY(!outcome.out.isEmpty());
    QVERIFY(outcome.out.trimmed().isEmpty());
    if (warning.isEmpty())
        QVERIFY2(!outcome.err.contains("orvendal-banner"), qPrintable(outcome.err));
    else
        QVERIFY2(outcome.err.contains(warning), qPrintable(outcome.err));
    QVERIFY2(!outcome.err.contains("見つからない"), qPrintable(outcome.err)); // the family is installed
}

// In a file the text is in the system's encoding and lines end with CR LF, while standard output
// has UTF-8 and bare line feeds. Nothing is printed when -o is given.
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
    QByteArray expected;
    // Encodes as the command is expected to, from the locale of the test process, which the child
    // inherits through its environment.
    QStringEncoder encoder(QStringConverter::System);
    for (const QString &line : engineBanner(settings))
        expected += QByteArray(encoder.encode(line)) + "\r\n";
    QCOMPARE(fileContents(path), expected);
}

void TestBannerCommand::writeFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Names a file to put in the place of standard output; empty means the output is captured.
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
    const CommandOutcome outcome = Run(arguments, headlessEnvironment(), standardOutput);
    // A failed write gives 1 and not 2: the input was fine, and the same command may succeed
    // later.
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
}

// The two pieces of advice suit different obstacles. Free space and write permission do not help
// with a pipe that has no reader, so that case has to get its own line.
void TestBannerCommand::fileFailuresNameTheFileAndAdviseWhatFits_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("named"); // relative to the scratch folder
    QTest::addColumn<QString>("reason"); // empty: the system's, in the command's language
    QTest::addColumn<QString>("advice");
    const QString disk = QStringLiteral("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．");
    const QString reader = QStringLiteral("パイプを読むプログラムを先に起動してください．");
    QTest::newRow("a folder that is missing") << "missing folder" << "gone/banner.txt" << QString() << disk;
    // The path expected in the message is the link's target, the place where the folder is
    // missing, and not the link the user typed.
    QTest::newRow("a link into a missing folder: the target is named")
        << "link into a missing folder" << "gone/banner.txt" << QString() << disk;
    QTest::newRow("a pipe nobody reads: start its reader")
        << "unread pipe" << "banner.txt" << QStringLiteral("このパイプを読んでいるプログラムがありません") << reader;
}

void TestBannerCommand::fileFailuresNameTheFileAndAdviseWhatFits()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    QTemporaryDir scratch;
    // Serves the case of the missing folder as it stands: the folder gone is not created, so there
    // is no branch for it below.
    QString path = scratch.filePath(QStringLiteral("gone/banner.txt"));
    if (obstacle == "link into a missing folder") {
        path = scratch.filePath(QStringLiteral("link.txt"));
        // The target is relative and so is looked up from the folder that holds the link, which
        // leads to the same missing folder as in the first case.
        QVERIFY(QFile::link(QStringLiteral("gone/banner.txt"), path));
    } else if (obstacle == "unread pipe") {
        path = scratch.filePath(QStringLiteral("banner.txt"));
        // Opening a pipe for writing normally waits until someone reads it. The command is
        // expected to fail with a message instead of waiting.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const CommandOutcome outcome = Run({"-o", path, "口"});
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.err.split(u'\n');
    // Two lines and the empty string after the last line end: first what went wrong, then the
    // advice.
    QCOMPARE(lines.size(), 3);
    const QString what = QStringLiteral("orvendal-banner: %1: ").arg(scratch.filePath(named));
    // Longer than the prefix alone, so some reason has to follow the path even where its wording
    // is the system's and is not compared.
    QVERIFY2(lines[0].startsWith(what) && lines[0].size() > what.size(), qPrintable(outcome.err));
    if (!reason.isEmpty())
        QCOMPARE(lines[0].mid(what.size()), reason);
    QCOMPARE(lines[1], QStringLiteral("orvendal-banner: ") + advice);
    QCOMPARE(lines[2], QString());
}

void TestBannerCommand::concurrentRunsLeaveOneWholeBanner()
{
    // Two commands on one file at once, a short banner and a long one: the
    // last to finish wins, and the file is always one of them, whole.
    QTemporaryDir scratch;
    const QString shortText = QStringLiteral("口");
    const QString longText = QStringLiteral("口口口口口口口口");
    QByteArray wholeBanners[2];
    // Each text is first written alone, which gives the two whole files that the shared one is
    // compared with afterwards.
    for (int i = 0; i < 2; ++i) {
        const QString alone = scratch.filePath(QStringLiteral("alone%1.txt").arg(i));
        QCOMPARE(runCommand({"--size", "20", "-o", alone, i == 0 ? shortText : longText}).exitCode, 0);
        wholeBanners[i] = fileContents(alone);
        // An empty reference would let an empty shared file pass as a whole banner.
        QVERIFY(!wholeBanners[i].isEmpty());
    }

    const QString fileName = QStringLiteral("Vorlett（無題）.txt");
    const QString path = scratch.filePath(fileName);
    constexpr int kPairs = 20;
    int wins[2] = {0, 0};
    for (int pair = 0; pair < kPairs; ++pair) {
        // Both commands are started before either is waited for, so that their writes have a
        // chance to overlap; 20 pairs make an overlap more likely.
        QProcess runs[2];
        for (int i = 0; i < 2; ++i)
            runs[i].start(QStringLiteral(ORVENDAL_BANNER_PROGRAM),
                          {"--size", "20", "-o", path, i == 0 ? shortText : longText});
        for (QProcess &run : runs) {
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitCode(), 0);
        }
        const QByteArray bytes = fileContents(path);
        // The file must equal one reference in every byte. -1 stands for a mixture, a part of a
        // banner or an empty file.
        const int winner = bytes == wholeBanners[0] ? 0 : bytes == wholeBanners[1] ? 1 : -1;
        QVERIFY2(winner >= 0, qPrintable(QStringLiteral("pair %1 left a mixed file of %2 bytes").arg(pair).arg(bytes.size())));
        ++wins[winner];
    }
    // Printed for information only. Which of the two finishes last is up to the system, so no
    // count is required.
    qInfo("short banner last %d times, long banner last %d times", wins[0], wins[1]);
    // Looks for anything that begins with the file's name, hidden files included: a temporary file
    // left beside it under a longer name would show up as a second entry.
    QCOMPARE(QDir(scratch.path()).entryList({fileName + QLatin1Char('*')}, QDir::Files | QDir::Hidden),
             QStringList{fileName});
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
    // An empty column means that the variable stays absent, not that it is set to nothing.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    const CommandOutcome outcome = Run({"--size", "20", "口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    // The expected banner is the same in both rows, so the settings must not change the drawing
    // either.
    QCOMPARE(outcome.out, joined(engineBanner(makeSettings("口", 20)), "\n"));
}

void TestBannerCommand::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("help") << "--help" << "--vertical";
    // Joined to the string before it at compile time, so ORVENDAL_VERSION has to be defined as a
    // string literal.
    QTest::newRow("version") << "--version" << "orvendal-banner " ORVENDAL_VERSION;
}

void TestBannerCommand::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);
    // Run has no terminal or display here, so help and version must work without either and end
    // with 0, as a request and not as an error.
    const CommandOutcome outcome = Run({option});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(QString::fromUtf8(outcome.out).contains(shows), outcome.out.constData());
}

void TestBannerCommand::standardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<BannerSettings>("settings"); // all but the text
    QTest::addColumn<QStringList>("texts");       // a banner each, in order

    // Its text is empty because engineBanners puts in each line's text in turn.
    const BannerSettings twenty = makeSettings(QString(), 20);
    QTest::newRow("one piped line, no TEXT")
        << QStringList{"--size", "20"} << QByteArray("日本\n") << twenty << QStringList{"日本"};
    QTest::newRow("several piped lines, one banner each, in order")
        << QStringList{"--size", "20"} << QByteArray("日本\nAb\n口\n") << twenty << QStringList{"日本", "Ab", "口"};
    QTest::newRow("TEXT - reads the pipe")
        << QStringList{"--size", "20", "-"} << QByteArray("口\n") << twenty << QStringList{"口"};
    // The CR belongs to the line end and must not reach the text, where it would be refused as a
    // control character. The last line counts although nothing ends it.
    QTest::newRow("CR LF, and a last line without its end")
        << QStringList{"--size", "20"} << QByteArray("日本\r\nAb") << twenty << QStringList{"日本", "Ab"};
    // The piped line must leave no trace: only the banner of the argument is expected.
    QTest::newRow("a TEXT argument wins over the pipe")
        << QStringList{"--size", "20", "口"} << QByteArray("日本\n") << twenty << QStringList{"口"};
    BannerSettings styled = twenty;
    styled.bold = true;
    styled.glyphMode = GlyphMode::Specified;
    styled.replacement = "#";
    QTest::newRow("the options hold for every line")
        << QStringList{"--size", "20", "--bold", "--char", "#"} << QByteArray("日\n本\n") << styled
        << QStringList{"日", "本"};
}

void TestBannerCommand::standardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(BannerSettings, settings);
    QFETCH(QStringList, texts);

    const CommandOutcome printed = runCommand(arguments, headlessEnvironment(), QString(), input);
    QCOMPARE(printed.exitCode, 0);
    // Compared with the empty string, so that not even a library's message may appear during a
    // piped run.
    QCOMPARE(printed.err, QString());
    // The output must be the banners in the order of the lines, joined without anything between
    // them.
    QCOMPARE(printed.out, engineBanners(settings, texts));

    // The same banners in one file, in the window's format.
    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    const CommandOutcome written =
        runCommand(QStringList{"-o", path} + arguments, headlessEnvironment(), QString(), input);
    QCOMPARE(written.exitCode, 0);
    QStringEncoder encoder(QStringConverter::System);
    // Built from the printed output, so this checks only what a file changes, the line ends and
    // the encoding, for all the banners together.
    QCOMPARE(fileContents(path), QByteArray(encoder.encode(QString::fromUtf8(printed.out).replace("\n", "\r\n"))));
}

void TestBannerCommand::eachLineIsWrittenAsSoonAsItIsRead()
{
    BannerSettings twenty = makeSettings(QString(), 20);
    const QByteArray first = engineBanners(twenty, {"日本"});
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    process.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), {"--size", "20"});
    // Waits for the child to be running before its input is written, so a program that cannot be
    // started fails here with a clear cause.
    QVERIFY(process.waitForStarted());
    // The second line is written only once the first banner is out: a
    // command that waited for the end of its input would hang here.
    process.write("日本\n");
    QByteArray out;
    // One readyRead may bring only a part of the banner, so pieces are collected until its full
    // size is there. If nothing arrives for 30 seconds the loop gives up and the comparison below
    // fails.
    while (out.size() < first.size() && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    QCOMPARE(out, first);
    process.write("口\n");
    // Ends the child's input. Without this it would go on waiting for a third line and not finish.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // What was read before and what came since must make up the two banners, with nothing repeated
    // or lost.
    QCOMPARE(out + process.readAllStandardOutput(), engineBanners(twenty, {"日本", "口"}));
}

void TestBannerCommand::noTextFromATerminalIsRefused()
{
    // Nobody would know to type the text: refused, not waited for.
    const Terminal terminal(80);
    // Depends on the system the test runs on, so the case is skipped and not failed.
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    // The terminal takes the place of standard input, so the input given here is empty and is not
    // what the command sees.
    const CommandOutcome outcome =
        runCommand({"--size", "20"}, headlessEnvironment(), QString(), QByteArray(), terminal.asStandardInput());
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.err, QString("orvendal-banner: 文字列を入力してください！\n"));
}

void TestBannerCommand::tooNarrowIsRefusedBeforeTheInputIsRead()
{
    // The terminal never ends its input: a command that read first would wait.
    const Terminal terminal(80);
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    // The - asks for standard input even though it is a terminal, so the missing text is no reason
    // to refuse. Only the width is, as 5 columns are fewer than the 14 that one character needs.
    const CommandOutcome outcome = runCommand({"--size", "20", "-w", "5", "-"}, headlessEnvironment(), QString(),
                                              QByteArray(), terminal.asStandardInput());
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.err, QString("orvendal-banner: 幅5桁では狭すぎます！この大きさでは１文字に14桁要ります．\n"));
}

void TestBannerCommand::width_data()
{
    QTest::addColumn<QStringList>("options"); // everything but the width and the text
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("input"); // the texts, when not the last option
    QTest::addColumn<QStringList>("rows");

    // 20 points: k characters take floor(13.3 k) + 1 columns; 80 hold 5, 120 hold 8.
    const QStringList twenty{"--size", "20"};
    // The step is 13 1/3 columns. Five characters take floor(66.7) + 1 = 67 columns, six would
    // take floor(80) + 1 = 81, one more than there are.
    QTest::newRow("Japanese: five characters a row, broken between any two")
        << twenty + QStringList{"日本語のテキスト"} << 80 << QByteArray() << QStringList{"日本語のテ", "キスト"};
    // Five characters would fit, but then 。 would begin the second row. The character before it
    // moves down as well, which leaves rows of four and four.
    QTest::newRow("Japanese: no row starts with 。")
        << twenty + QStringList{"日本語の文。です"} << 80 << QByteArray() << QStringList{"日本語の", "文。です"};
    // "one two" is seven characters and takes 94 columns of the 120. Adding "six" would make
    // eleven, so the break falls at the space, which is drawn in neither row.
    QTest::newRow("Latin words break at spaces")
        << twenty + QStringList{"one two six ten"} << 120 << QByteArray() << QStringList{"one two", "six ten"};
    // There is no space to break at, so the word is cut after as many letters as fit, here five.
    QTest::newRow("a Latin word longer than a row breaks between characters")
        << twenty + QStringList{"Orvendal"} << 80 << QByteArray() << QStringList{"Orven", "dal"};
    QTest::newRow("a mix: at the space, and between the scripts")
        << twenty + QStringList{"日本語 and English"} << 120 << QByteArray() << QStringList{"日本語 and", "English"};
    // Each cell takes two columns: two characters need 2 × 27 = 54, three would need 2 × 41 = 82
    // and overrun 80.
    QTest::newRow("a full-width replacement: half as many a row")
        << twenty + QStringList{"--char", "＠", "日本語"} << 80 << QByteArray() << QStringList{"日本", "語"};
    // One bold character takes 17 columns instead of 14. Adding that surplus for each character
    // would give shorter rows than the five expected.
    QTest::newRow("bold: one character is wider, several are not")
        << twenty + QStringList{"--bold", "日本語のテキスト"} << 80 << QByteArray() << QStringList{"日本語のテ", "キスト"};
    // At 192 dpi the step doubles to 26 2/3 columns, so three characters need floor(80) + 1 = 81
    // and only two fit.
    QTest::newRow("a higher resolution: fewer a row")
        << twenty + QStringList{"--dpi", "192", "日本語"} << 80 << QByteArray() << QStringList{"日本", "語"};
    QTest::newRow("each piped line wrapped on its own")
        << twenty << 80 << QByteArray("日本語のテキスト\n口\n") << QStringList{"日本語のテ", "キスト", "口"};
    QTest::newRow("a text that fits is unchanged")
        << twenty + QStringList{"日本"} << 80 << QByteArray() << QStringList{"日本"};
    // 14 columns hold exactly one character, and all three come out in a single banner because
    // vertical writing puts them below each other.
    QTest::newRow("vertical writing: only that a character fits")
        << twenty + QStringList{"--vertical", "日本語"} << 14 << QByteArray() << QStringList{"日本語"};
}

void TestBannerCommand::width()
{
    QFETCH(QStringList, options);
    QFETCH(int, width);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, rows);

    // The width goes first, so the row's text stays the last argument.
    const CommandOutcome outcome = runCommand(QStringList{"-w", QString::number(width)} + options,
                                              headlessEnvironment(), QString(), input);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // Each row is the banner its own characters give without a width.
    QStringList withoutText = options;
    // With no input the last option is the text, which has to go before each row's own text is
    // added. With input the options hold no text.
    if (input.isEmpty())
        withoutText.removeLast();
    QByteArray expected;
    for (const QString &row : rows) {
        // Drawn without a width, so the expected rows do not pass through the wrapping under test.
        const CommandOutcome alone = Run(withoutText + QStringList{row});
        QCOMPARE(alone.exitCode, 0);
        expected += alone.out;
    }
    QCOMPARE(outcome.out, expected);
    // Measured in terminal columns and not in characters, since a full-width replacement takes two
    // columns.
    for (const QString &line : printedLines(outcome.out))
        QVERIFY2(displayWidth(line) <= width, qPrintable(line));
}

void TestBannerCommand::terminalWidth_data()
{
    QTest::addColumn<QString>("columnsVariable"); // empty: not set
    QTest::addColumn<int>("terminalColumns");     // of standard input; 0: a pipe
    QTest::addColumn<int>("width");

    QTest::newRow("COLUMNS, without a terminal") << "120" << 0 << 120;
    QTest::newRow("80, without a terminal or COLUMNS") << QString() << 0 << 80;
    QTest::newRow("80, when COLUMNS is not a number") << "wide" << 0 << 80;
    // Standard input is a terminal of 40 columns while COLUMNS says 120, so the result shows which
    // of the two is asked first.
    QTest::newRow("the terminal's own width before COLUMNS") << "120" << 40 << 40;
}

void TestBannerCommand::terminalWidth()
{
    QFETCH(QString, columnsVariable);
    QFETCH(int, terminalColumns);
    QFETCH(int, width);

    QProcessEnvironment environment = headlessEnvironment();
    // The shell that started the test may have exported COLUMNS, which would spoil the rows that
    // expect the default of 80.
    environment.remove("COLUMNS");
    if (!columnsVariable.isEmpty())
        environment.insert("COLUMNS", columnsVariable);
    // Opened in every row, with 0 columns where the row wants a pipe; in those rows it is not
    // handed to the command.
    const Terminal terminal(terminalColumns);
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    // Eleven characters, so the widths can be told apart: a row holds at most eight at 120
    // columns, five at 80 and two at 40, where three would need floor(40) + 1 = 41.
    const QStringList arguments{"--size", "20", "日本語のテキストを書く"};
    const CommandOutcome outcome = runCommand(QStringList{"-t"} + arguments, environment, QString(), QByteArray(),
                                              terminalColumns > 0 ? terminal.asStandardInput() : nullptr);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // Compared with the same text at a width given by number, so only the choice of the width is
    // tested here; width covers the wrapping.
    QCOMPARE(outcome.out, Run(QStringList{"-w", QString::number(width)} + arguments).out);
}

void TestBannerCommand::listFonts()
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
    // Strictly more lines than the fixed ones, so at least one family is listed, and the cut from
    // the end cannot begin before the list does.
    QVERIFY(lines.size() > windowsNames.size());
    QCOMPARE(lines.mid(lines.size() - windowsNames.size()), windowsNames);
    // Only family names are left after this. The lines with an arrow are not names that --font
    // could be given whole.
    lines.resize(lines.size() - windowsNames.size());
    QVERIFY(lines.contains("IPAGothic"));
    QVERIFY(lines.contains("DejaVu Sans"));
    // Every family listed is a name --font takes as it is.
    for (const QString &family : lines) {
        // Starts the command once per installed family, so the time this test takes grows with the
        // fonts on the system.
        const CommandOutcome drawn = Run({"--font", family, "--size", "20", "A"});
        QCOMPARE(drawn.exitCode, 0);
        // Only the notice about a family not found is ruled out. A symbol font without the letter
        // A may still warn that it has no visible glyph.
        QVERIFY2(!drawn.err.contains("見つからない"), qPrintable(family + ": " + drawn.err));
    }
}

// Variables by which a desktop tells Qt about its scaling or its screen's resolution. A banner is
// text and has to be the same on any desktop.
void TestBannerCommand::sameBytesWhateverTheDisplay_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("QT_SCALE_FACTOR=2") << "QT_SCALE_FACTOR" << "2";
    QTest::newRow("QT_FONT_DPI=192") << "QT_FONT_DPI" << "192";
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=2") << "QT_SCREEN_SCALE_FACTORS" << "2";
    QTest::newRow("QT_USE_PHYSICAL_DPI=1") << "QT_USE_PHYSICAL_DPI" << "1";
}

void TestBannerCommand::sameBytesWhateverTheDisplay()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QProcessEnvironment environment = headlessEnvironment();
    environment.insert(variable, value);
    // Scaling also changes how Qt hints Latin glyphs, at any resolution.
    const QList<QStringList> runs = {
        {"--size", "30", "日本"},
        {"--font", "DejaVu Sans", "--size", "30", "Ab"},
        {"--font", "DejaVu Sans", "--size", "20", "-w", "80", "--bold", "Orvendal"},
    };
    // The plain run comes first and has to succeed, so that two equal failures cannot pass for
    // equal banners.
    for (const QStringList &arguments : runs) {
        const CommandOutcome plain = Run(arguments);
        QCOMPARE(plain.exitCode, 0);
        const CommandOutcome scaled = Run(arguments, environment);
        QCOMPARE(scaled.exitCode, 0);
        // Names the arguments on failure instead of printing two whole banners.
        QVERIFY2(scaled.out == plain.out, qPrintable(arguments.join(u' ')));
    }
    // And the plain run is the engine's at 96 dots per inch.
    QCOMPARE(Run(runs.front()).out, joined(engineBanner(makeSettings("日本", 30)), "\n"));
}

void TestBannerCommand::dotsPerInch_data()
{
    // Points become pixels through the resolution: only the product matters.
    QTest::addColumn<QStringList>("atResolution");
    QTest::addColumn<QStringList>("at96");
    // 192 × 30 and 96 × 60 are both 5760. The other rows keep the same balance, such as 72 × 40 =
    // 96 × 30 = 2880, so a new row needs two equal products.
    QTest::newRow("192 dpi at 30 points is 96 dpi at 60")
        << QStringList{"--dpi", "192", "--size", "30"} << QStringList{"--size", "60"};
    QTest::newRow("144 dpi at 20 points is 96 dpi at 30")
        << QStringList{"--dpi", "144", "--size", "20"} << QStringList{"--size", "30"};
    QTest::newRow("72 dpi, the lowest, at 40 points is 96 dpi at 30")
        << QStringList{"--dpi", "72", "--size", "40"} << QStringList{"--size", "30"};
    QTest::newRow("480 dpi, the highest, at 20 points is 96 dpi at 100")
        << QStringList{"--dpi", "480", "--size", "20"} << QStringList{"--size", "100"};
    QTest::newRow("96 dpi is the default") << QStringList{"--dpi", "96", "--size", "30"} << QStringList{"--size", "30"};
}

void TestBannerCommand::dotsPerInch()
{
    QFETCH(QStringList, atResolution);
    QFETCH(QStringList, at96);
    const CommandOutcome drawn = Run(atResolution + QStringList{"日本"});
    QCOMPARE(drawn.exitCode, 0);
    QCOMPARE(drawn.err, QString());
    QVERIFY(!drawn.out.isEmpty());
    // The two outputs are compared with == because QCOMPARE would print both banners when they
    // differ.
    QVERIFY(drawn.out == Run(at96 + QStringList{"日本"}).out);
}

void TestBannerCommand::everyOptionTheHelpOffersWorks_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const auto &[option, arguments] : runOfEachOption())
        QTest::newRow(qPrintable(option)) << arguments;
}

void TestBannerCommand::everyOptionTheHelpOffersWorks()
{
    QFETCH(QStringList, arguments);
    const CommandOutcome outcome = Run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    // Stricter than the exit code: the run must not even warn, so an entry in runOfEachOption must
    // use fonts and texts that give no notice.
    QCOMPARE(outcome.err, QString());
    // Both spellings of the output option write this file. For the other options there is nothing
    // to remove, and the result of the call is ignored.
    QFile::remove(QDir::temp().filePath(QStringLiteral("orvendal-help-option.txt")));
}

void TestBannerCommand::helpOffersNoOtherOptions()
{
    const CommandOutcome outcome = Run({"--help"});
    QCOMPARE(outcome.exitCode, 0);
    const QString help = QString::fromUtf8(outcome.out);
    QStringList offered;
    // "  -w, --width <COLUMNS>  Wrap ..." and "  --bold  Bold."
    static const QRegularExpression optionLine(QStringLiteral("^  (?:(-\\w), )?(--[\\w-]+)"),
                                               QRegularExpression::MultilineOption);
    // A line such as "  -w, --width" gives two names and "  --bold" only the long one, so the
    // first capture is taken only if it took part in the match.
    for (const QRegularExpressionMatch &match : optionLine.globalMatch(help)) {
        if (match.hasCaptured(1))
            offered.append(match.captured(1));
        offered.append(match.captured(2));
    }
    QStringList tested;
    for (const auto &[option, arguments] : runOfEachOption())
        tested.append(option);
    // Sorted, because the order in the help is not the order in the list. A name that occurs twice
    // on one side still makes the lists differ.
    offered.sort();
    tested.sort();
    // Works in both directions: an option added to the help without a run fails here, and so does
    // a run whose option the help no longer shows.
    QCOMPARE(offered, tested);
    // The help promises the exit codes that the tests for refusals and failed writes check. Its
    // wording and line breaks are compared exactly, so a change to either has to be made here too.
    QVERIFY(help.contains("終了ステータス:\n  0  バナーを書きました．\n"
                          "  1  標準入力を読めなかったか、出力を書けませんでした．\n"
                          "  2  入力を受け付けませんでした．-o では何も書いていません．標準出力には、\n"
                          "     受け付けなかった行より前の行のバナーが出ています．\n"));
}

void TestBannerCommand::quietStandardError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("runtimeDirectory"); // XDG_RUNTIME_DIR set, or not at all

    // quietStandardError removes the file under the same name, so both spellings have to agree.
    const QString file = QDir::temp().filePath(QStringLiteral("orvendal-quiet.txt"));
    const QList<std::tuple<const char *, QStringList, QByteArray>> runs = {
        {"a text", {"--size", "20", "日本"}, {}},
        {"piped lines", {"--size", "20"}, "日本\nAb\n"},
        {"a file", {"--size", "20", "-o", file, "日本"}, {}},
        {"the terminal's width", {"--size", "20", "-t", "日本語のテキスト"}, {}},
        {"the font list", {"--list-fonts"}, {}},
        {"the help", {"--help"}, {}},
    };
    // Each kind of run appears twice, with and without the runtime directory, under a name that
    // tells which.
    for (const auto &[name, arguments, input] : runs) {
        QTest::addRow("%s, without XDG_RUNTIME_DIR", name) << arguments << input << false;
        QTest::addRow("%s, with XDG_RUNTIME_DIR", name) << arguments << input << true;
    }
}

void TestBannerCommand::quietStandardError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, runtimeDirectory);

    QProcessEnvironment environment = headlessEnvironment();
    // Qt can print a warning of its own when this variable is missing. The rows without it show
    // that no such line reaches the user of the command.
    environment.remove("XDG_RUNTIME_DIR");
    QTemporaryDir runtime; // made 0700, as the directory must be
    QVERIFY(runtime.isValid());
    // Taken from a fresh folder and not from the session, so the rows do not depend on how the
    // test was logged in.
    if (runtimeDirectory)
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    const CommandOutcome outcome = runCommand(arguments, environment, QString(), input);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QFile::remove(QDir::temp().filePath(QStringLiteral("orvendal-quiet.txt")));
}

void TestBannerCommand::fullWidthReplacement_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("locale"); // LANG, as the reader's terminal is set up
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("blank");
    // The columns that one cell takes, 1 or 2. -1 marks rows where --blanks sets a blank's width
    // apart from the replacement's, so lines have no common width.
    QTest::addColumn<int>("cellColumns"); // in that terminal
    const QString c = "C.UTF-8";
    const QString japanese = "ja_JP.UTF-8";
    const QString english = "en_US.UTF-8";
    // A blank must be as wide as the replacement, or the columns of the drawing would shift: an
    // ideographic space beside two-column characters, a plain space beside the others.
    QTest::newRow("full-width at sign: blanks are ideographic spaces") << "＠" << c << QStringList() << "\u3000" << 2;
    QTest::newRow("full-width at sign, Japanese locale") << "＠" << japanese << QStringList() << "\u3000" << 2;
    QTest::newRow("kanji") << "米" << c << QStringList() << "\u3000" << 2;
    QTest::newRow("emoji") << "😀" << c << QStringList() << "\u3000" << 2;
    QTest::newRow("heart with VS16: emoji presentation") << "❤️" << english << QStringList() << "\u3000" << 2;
    // Ambiguous width: full width where terminals and editors draw it so.
    QTest::newRow("black square, Japanese locale") << "■" << japanese << QStringList() << "\u3000" << 2;
    // The same character as in the row before, with the other blank: for characters of ambiguous
    // width the locale alone decides.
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

void TestBannerCommand::fullWidthReplacement()
{
    QFETCH(QString, replacement);
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, blank);
    QFETCH(int, cellColumns);

    QProcessEnvironment environment = headlessEnvironment();
    // LC_ALL and LC_CTYPE override LANG, and the other two choose the language of messages. Left
    // in place they could defeat the locale that the row sets.
    for (const char *category : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(category);
    environment.insert("LANG", locale);
    // 口 at 20 points: 7 lines of 14 cells, every line as wide in a terminal.
    const QStringList arguments = QStringList{"--size", "20", "--char", replacement} + options;
    const CommandOutcome outcome = Run(arguments + QStringList{"口"}, environment);
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = printedLines(outcome.out);
    QCOMPARE(lines.size(), 7);
    // The test measures lines by the same rule as the reader's terminal: in the Japanese locale an
    // ambiguous character counts as two columns, otherwise as one.
    const AmbiguousWidth ambiguous = locale == u"ja_JP.UTF-8" ? AmbiguousWidth::Wide : AmbiguousWidth::Narrow;
    if (cellColumns > 0) {
        // 14 cells of two columns make lines of 28, of one column lines of 14. The helper returns
        // a description of the first thing wrong, or an empty string.
        const QString fault = shapeFault(lines, replacement, blank, 14 * cellColumns, ambiguous);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        // Cells of two widths, as told: only which blanks they are.
        const QString banner = lines.join(QString());
        QVERIFY(banner.contains(blank));
        // After both kinds of cell are taken away nothing may be left, so no other blank has
        // slipped in. remove changes its string in place, hence the copy.
        QVERIFY2(QString(banner).remove(replacement).remove(blank).isEmpty(), qPrintable(banner));
    }

    QTemporaryDir directory;
    const QString path = directory.filePath("banner.txt");
    // Run once more with a file as the output, because the choice of blanks must not depend on
    // where the banner goes.
    QCOMPARE(Run(arguments + QStringList{"-o", path, "口"}, environment).exitCode, 0);
    // The locales in the rows are all UTF-8. The decoder follows the locale of the test process,
    // so that one has to be UTF-8 as well.
    QStringDecoder decoder(QStringConverter::System);
    QCOMPARE(QString(decoder(fileContents(path))), lines.join("\r\n") + "\r\n");
}

// Provides main and the application object that drawing inside this process relies on. The moc
// output is included after it, because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestBannerCommand)
#include "tst_banner_command.moc"
