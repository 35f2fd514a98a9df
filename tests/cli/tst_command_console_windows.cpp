// orvendal-banner in a Windows console: what it writes is shown as its
// characters, read back from the console's screen, and a line typed into
// the console reaches it as its characters; a pipe and a file get the same
// bytes as before, which the setup's test compares with Linux's.
#include "banner_process.h"
#include "console_screen_windows.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <qt_windows.h>

using namespace orvendal::testing;

namespace {

const QString kProgram = QStringLiteral(ORVENDAL_BANNER_PROGRAM);

// The lines of what the command writes through a pipe, as a console would
// show them: without the blanks at their ends, and no row after the last LF.
QStringList pipedLines(const CommandOutcome &outcome)
{
    QStringList lines = (QString::fromUtf8(outcome.out) + outcome.err).split(u'\n');
    for (QString &line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The environment a console's window gives the help: its width.
QProcessEnvironment consoleWidth(int columns)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("COLUMNS"), QString::number(columns));
    return environment;
}

}  // namespace

class TestCommandConsole : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theConsoleShowsTheCharacters_data();
    void theConsoleShowsTheCharacters();
    void aTypedLineIsReadAsItsCharacters();

private:
    std::unique_ptr<ConsoleScreen> m_console;
};

void TestCommandConsole::initTestCase()
{
    m_console = std::make_unique<ConsoleScreen>();
    QVERIFY2(m_console->ok(), "no console of the test's own");
}

void TestCommandConsole::theConsoleShowsTheCharacters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("the help, in Japanese") << QStringList{"--help"} << 0;
    QTest::newRow("a full-width banner") << QStringList{"--size", "20", "--char", "＠", "日本"} << 0;
    QTest::newRow("a refusal on standard error") << QStringList{"--size", "19", "日本"} << 2;
}

void TestCommandConsole::theConsoleShowsTheCharacters()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const CommandOutcome piped = runCommand(arguments, consoleWidth(m_console->columns()));
    QCOMPARE(piped.exitCode, status);
    const QStringList expected = pipedLines(piped);
    // Japanese, which a console shows as boxes when given its bytes.
    const QString all = expected.join(u'\n');
    QVERIFY2(std::any_of(all.cbegin(), all.cend(), [](QChar c) { return c.unicode() > 0x7f; }), qPrintable(all));

    m_console->clear();
    QCOMPARE(m_console->run(kProgram, arguments), status);
    QCOMPARE(m_console->shownLines(), expected);
}

void TestCommandConsole::aTypedLineIsReadAsItsCharacters()
{
    // Standard input is the console; standard output a file, which gets the
    // bytes a pipe gets.
    QTemporaryDir scratch;
    const QString written = scratch.filePath(QStringLiteral("typed.txt"));
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(written).utf16()),
                                    GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    QVERIFY(file != INVALID_HANDLE_VALUE);
    m_console->clear();
    // Two lines, then Ctrl+Z on a line of its own: the end of a typed input.
    QVERIFY(m_console->type(QStringLiteral("日本\r口\r\x1a\r")));
    const int typedStatus = m_console->run(kProgram, {"--size", "20", "-"}, ConsoleScreen::Streams::Console, file);
    CloseHandle(file);
    QCOMPARE(typedStatus, 0);

    const CommandOutcome first = runCommand({"--size", "20", "日本"});
    const CommandOutcome second = runCommand({"--size", "20", "口"});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(second.exitCode, 0);
    QFile typed(written);
    QVERIFY(typed.open(QIODevice::ReadOnly));
    QCOMPARE(typed.readAll(), first.out + second.out);
    // The console echoed what was typed, as it does for every program.
    QCOMPARE(m_console->shownLines().mid(0, 2), (QStringList{"日本", "口"}));
}

QTEST_GUILESS_MAIN(TestCommandConsole)
#include "tst_command_console_windows.moc"
