// The window program's --help and --version on Windows, where it has no
// console of its own: in the console of the program that started it, or in
// a box when there is none; redirected, on standard output as before.
#include "console_screen_windows.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <string>

#include <qt_windows.h>

using namespace orvendal::testing;

namespace {

// Takes the program's output through a pipe as the reference, then starts it again in two other
// ways and expects the same lines. One test reads them from a console the test owns; the other
// detaches from its console, starts the program without streams, finds its message box from
// outside, reads it and clicks its button. Line ends and trailing spaces are stripped so that the
// forms can be compared.
const QString kProgram = QStringLiteral(ORVENDAL_WINDOW_PROGRAM);

// Its lines through a pipe, without the CR of each line end.
QStringList pipedLines(const QStringList &arguments)
{
    QProcess program;
    program.start(kProgram, arguments);
    // An empty list stands for a timeout or a failing exit status. Callers must reject it, or an
    // empty screen would match an empty expectation.
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return {};
    QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).remove(u'\r').split(u'\n');
    for (QString &line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    // The split leaves an empty piece after the last line end: "a\r\nb \r\n" gives "a", "b " and
    // "", and ends as "a" and "b".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A null window means no box was found. The handles belong to the other process's windows, so
// there is nothing here to release.
struct Box {
    HWND window = nullptr;
    QString text;
    HWND ok = nullptr;
};

// A message box the process shows: its text and its button.
Box boxOf(DWORD process)
{
    // The callbacks are plain function pointers and cannot capture, so the process id and the
    // result travel through the LPARAM.
    struct Search {
        DWORD process;
        Box box;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *search = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // "#32770" is the system's window class for dialogs, message boxes included. TRUE goes
            // on to the next window.
            if (owner != search->process || !IsWindowVisible(window) || QString::fromWCharArray(className) != "#32770")
                return TRUE;
            search->box.window = window;
            EnumChildWindows(
                window,
                [](HWND child, LPARAM data) -> BOOL {
                    auto *box = reinterpret_cast<Box *>(data);
                    wchar_t name[64] = {};
                    GetClassNameW(child, name, 64);
                    wchar_t text[4096] = {};
                    GetWindowTextW(child, text, 4096);
                    const QString kind = QString::fromWCharArray(name);
                    // An icon in the box is a Static control too, but has no text, so it does not
                    // overwrite the message.
                    if (kind.compare(QStringLiteral("Static"), Qt::CaseInsensitive) == 0 && text[0])
                        box->text = QString::fromWCharArray(text);
                    if (kind.compare(QStringLiteral("Button"), Qt::CaseInsensitive) == 0)
                        box->ok = child;
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search->box));
            // Stops at the first match. EnumWindows then returns FALSE as well, so its result says
            // nothing about failure and is not checked.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

}  // namespace

class TestWindowProgramWindows : public QObject {
    Q_OBJECT

private slots:
    void answersInTheConsoleItWasStartedFrom_data();
    void answersInTheConsoleItWasStartedFrom();
    void answersInABoxWithoutAConsole_data();
    void answersInABoxWithoutAConsole();
};

void TestWindowProgramWindows::answersInTheConsoleItWasStartedFrom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("--version") << QStringList{"--version"};
}

void TestWindowProgramWindows::answersInTheConsoleItWasStartedFrom()
{
    QFETCH(QStringList, arguments);
    const QStringList expected = pipedLines(arguments);
    QVERIFY(!expected.isEmpty());

    ConsoleScreen console;
    QVERIFY2(console.ok(), "no console of the test's own");
    console.clear();
    // Started as cmd starts a window program: without standard streams.
    QCOMPARE(console.run(kProgram, arguments, ConsoleScreen::Streams::None), 0);
    QStringList shown = console.shownLines();
    // After the line cmd's prompt is on, which is empty here.
    if (!shown.isEmpty() && shown.first().isEmpty())
        shown.removeFirst();
    QCOMPARE(shown, expected);
}

void TestWindowProgramWindows::answersInABoxWithoutAConsole_data()
{
    answersInTheConsoleItWasStartedFrom_data();
}

void TestWindowProgramWindows::answersInABoxWithoutAConsole()
{
    QFETCH(QStringList, arguments);
    const QStringList expected = pipedLines(arguments);
    QVERIFY(!expected.isEmpty());

    // As Explorer or a shortcut starts it: no console anywhere, no streams.
    FreeConsole();
    // The path is quoted because it may contain spaces; the arguments used here have none.
    QString commandLine = u'"' + QDir::toNativeSeparators(kProgram) + u'"';
    for (const QString &argument : arguments)
        commandLine += u' ' + argument;
    // CreateProcessW may write into the command line, so it needs a buffer of its own that can be
    // changed.
    std::wstring line = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The three handles stay null, so the program gets no standard streams, and DETACHED_PROCESS
    // keeps it from having a console at its start.
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    QVERIFY(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                           &startup, &process));
    CloseHandle(process.hThread);
    // A check that fails while the box is open would leave the program waiting for a click, so it
    // is ended here if still running.
    const auto ended = qScopeGuard([&] {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hProcess);
    });

    Box box;
    // Looks the box up afresh each time and also waits for its text, since the window can be found
    // before its controls are filled.
    QTRY_VERIFY_WITH_TIMEOUT((box = boxOf(process.dwProcessId)).window && !box.text.isEmpty(), 60000);
    wchar_t title[256] = {};
    GetWindowTextW(box.window, title, 256);
    QCOMPARE(QString::fromWCharArray(title), QStringLiteral("Orvendal"));
    QStringList shown = box.text.remove(u'\r').split(u'\n');
    for (QString &shownLine : shown)
        while (shownLine.endsWith(u' '))
            shownLine.chop(1);
    QCOMPARE(shown, expected);

    QVERIFY(box.ok);
    // Posted rather than sent, so the test does not block on the other process while it handles
    // the click.
    PostMessageW(box.ok, BM_CLICK, 0, 0);
    // The exit code means something only once the process has ended; before that the call reports
    // it as still active.
    QCOMPARE(WaitForSingleObject(process.hProcess, 60000), DWORD(WAIT_OBJECT_0));
    DWORD status = 1;
    QVERIFY(GetExitCodeProcess(process.hProcess, &status));
    QCOMPARE(status, DWORD(0));
}

QTEST_GUILESS_MAIN(TestWindowProgramWindows)
#include "tst_window_program_windows.moc"
