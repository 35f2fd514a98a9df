// The banner written to a file with -o: the window's format, what a failed
// write says, and runs at once on one file.

#include "command_fixtures.h"
#include "file_contents.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::testing;

// The tests run the banner command with prepared streams, pipes or links, then compare its exit
// code, its messages and the bytes it left behind. Qt Test calls a slot ending in _data first and
// repeats the matching test for each row it adds. A scratch folder belongs to one call of a test,
// so rows share no files.
class TestCommandFiles : public QObject {
    Q_OBJECT

private slots:
    void fileHasTheWindowFormat();
    void writeFailures_data();
    void writeFailures();
    void closedStreamsLeaveTheFileAlone_data();
    void closedStreamsLeaveTheFileAlone();
    void fileFailuresNameTheFileAndAdviseWhatFits_data();
    void fileFailuresNameTheFileAndAdviseWhatFits();
    void descriptorPathsKeepWhatWasThere_data();
    void descriptorPathsKeepWhatWasThere();
    void concurrentRunsLeaveOneWholeBanner();
};

void TestCommandFiles::fileHasTheWindowFormat()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath("banner.txt");
    // A full-width replacement shows the system encoding at work.
    BannerSettings settings = makeSettings("口", 20);
    // These settings repeat the options given to the command below. Change both together, or the
    // engine's banner and the command's are no longer the same banner.
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = "＃";

    const CommandOutcome outcome = Run({"-o", path, "--size", "20", "--char", "＃", "口"});
    QCOMPARE(outcome.exitCode, 0);
    // With -o the banner goes to the file alone.
    QVERIFY(outcome.out.isEmpty());
    QByteArray expected;
    // The file holds the system encoding with CR LF after each line, the last one included.
    QStringEncoder encoder(QStringConverter::System);
    for (const QString &line : engineBanner(settings))
        expected += QByteArray(encoder.encode(line)) + "\r\n";
    QCOMPARE(fileContents(path), expected);
}

// The streams text selects the setup in writeFailures and must match the strings compared there. A
// name that matches none would run with ordinary streams, and the expected failure would not come.
void TestCommandFiles::writeFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("streams"); // how the standard streams are given
    QTest::addColumn<QString>("message");
    QTest::newRow("file in a missing directory")
        << QStringList{"-o", "/nonexistent-orvendal/banner.txt", "口"} << QString()
        << "/nonexistent-orvendal/banner.txt";
    // A small banner stays in stdio's buffer: only the final flush can see the failure.
    QTest::newRow("standard output on a full device")
        << QStringList{"口"} << "output on /dev/full" << "標準出力に書けませんでした";
    // Closed by the caller: the system's own reason, not one of what took its number.
    const QString badDescriptor = qt_error_string(EBADF);
    QTest::newRow("standard output closed")
        << QStringList{"口"} << "output closed"
        << QStringLiteral("標準出力に書けませんでした．（%1）").arg(badDescriptor);
    QTest::newRow("standard input closed")
        << QStringList{"-"} << "input closed" << QStringLiteral("標準入力を読めませんでした．（%1）").arg(badDescriptor);
    // Said, where SIGPIPE would end the command without a word.
    QTest::newRow("standard output a pipe whose reader has gone")
        << QStringList{"口"} << "output to a pipe without its reader"
        << QStringLiteral("標準出力に書けませんでした．（%1）").arg(qt_error_string(EPIPE));
}

// The streams are changed in the child, between fork and exec, so the test's own stay as they are.
// The pipe is made here in the parent, because its reader must be gone before the command starts.
void TestCommandFiles::writeFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, streams);
    QFETCH(QString, message);
    // -1 marks an end that is not open, which the guard below passes over.
    int pipeEnds[2] = {-1, -1};
    // A failed QCOMPARE returns from the test at once; the guard closes what is still open on that
    // way out too.
    const auto closePipe = qScopeGuard([&] {
        for (const int end : pipeEnds)
            if (end >= 0)
                ::close(end);
    });
    if (streams == "output to a pipe without its reader") {
        // Closing the read end leaves the pipe with no reader, so a write to it fails with EPIPE.
        // The exchange puts -1 in its place, so the guard does not close the same number twice.
        QCOMPARE(::pipe(pipeEnds), 0);
        ::close(std::exchange(pipeEnds[0], -1));
    }
    // Stays -1 in the rows without a pipe, and the last branch of the modifier then does nothing.
    const int writeEnd = pipeEnds[1];
    const auto prepare = [&](QProcess &process) {
        // QProcess calls this after it has set up the child's standard streams, so the changes
        // made here are the ones the command sees.
        process.setChildProcessModifier([streams, writeEnd] {
            // As a shell starts it: the test's own handling of SIGPIPE is not the command's.
            ::signal(SIGPIPE, SIG_DFL);
            if (streams == "output closed")
                ::close(STDOUT_FILENO);
            else if (streams == "input closed")
                ::close(STDIN_FILENO);
            else if (writeEnd >= 0)
                ::dup2(writeEnd, STDOUT_FILENO);
        });
    };
    // /dev/full can be opened but fails a write with "no space left", which gives a full disk
    // without filling one.
    const CommandOutcome outcome = runCommand(arguments, headlessEnvironment(),
                                              streams == "output on /dev/full" ? "/dev/full" : QString(),
                                              QByteArray(), prepare);
    // Status 1 stands for input that could not be read or output that could not be written; a
    // refused input gives 2.
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
}

// Both rows free descriptors 1 and 2. The second frees 0 as well, so the next three files opened
// could take all the standard numbers.
void TestCommandFiles::closedStreamsLeaveTheFileAlone_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("output and error closed") << QList<int>{STDOUT_FILENO, STDERR_FILENO};
    QTest::newRow("all three closed") << QList<int>{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
}

// The same text is written twice, with the streams open and with them closed, and the two files
// must be equal. A warning that strayed into the second file would show as a difference.
void TestCommandFiles::closedStreamsLeaveTheFileAlone()
{
    // What the system opens next takes the lowest free number: a closed
    // standard error would hand the file Qt's warnings about Devanagari.
    QFETCH(QList<int>, closed);
    QTemporaryDir scratch;
    // Ends in -o, so appending a path and the text completes the command line.
    const QStringList arguments{"--size", "20", "-o"};
    const QString text = QStringLiteral("नमस्ते");
    const QString open = scratch.filePath(QStringLiteral("open.txt"));
    QCOMPARE(runCommand(arguments + QStringList{open, text}).exitCode, 0);
    const QString path = scratch.filePath(QStringLiteral("closed.txt"));
    const CommandOutcome outcome = runCommand(arguments + QStringList{path, text}, headlessEnvironment(), QString(),
                                              QByteArray(), [closed](QProcess &process) {
                                                  process.setChildProcessModifier([closed] {
                                                      for (const int fd : closed)
                                                          ::close(fd);
                                                  });
                                              });
    QCOMPARE(outcome.exitCode, 0);
    // Two empty files would also compare equal, so the reference must hold something.
    QVERIFY(!fileContents(open).isEmpty());
    QCOMPARE(fileContents(path), fileContents(open));
}

// The obstacle selects the setup in the test. "missing folder" has no branch there, because the
// path the test begins with already fails.
void TestCommandFiles::fileFailuresNameTheFileAndAdviseWhatFits_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("named"); // relative to the scratch folder
    QTest::addColumn<QString>("reason"); // empty: the system's, in the command's language
    QTest::addColumn<QString>("advice");
    const QString disk = QStringLiteral("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．");
    const QString reader = QStringLiteral("パイプを読むプログラムを先に起動してください．");
    QTest::newRow("a folder that is missing") << "missing folder" << "gone/banner.txt" << QString() << disk;
    QTest::newRow("a link into a missing folder: the target is named")
        << "link into a missing folder" << "gone/banner.txt" << QString() << disk;
    // Shown, not sent to the terminal.
    QTest::newRow("an escape in the folder's name: written out")
        << "escape in the name" << "gone\\x1B[2J/banner.txt" << QString() << disk;
    QTest::newRow("a pipe nobody reads: start its reader")
        << "unread pipe" << "banner.txt" << QStringLiteral("このパイプを読んでいるプログラムがありません") << reader;
    // As `head -c 100 < fifo` does: said, where SIGPIPE would end the command without a word.
    QTest::newRow("a pipe whose reader stops early: let it read to the end")
        << "reader stops early" << "banner.txt" << QStringLiteral("パイプを読んでいたプログラムが途中で読むのをやめました")
        << QStringLiteral("パイプを読むプログラムが最後まで読むようにしてください．");
}

// Each row ends in the same checks on standard error: a first line with the file and the reason,
// and a second with the advice. Only the row whose reader stops early drives the process by hand,
// because it has to read while the command is still writing.
void TestCommandFiles::fileFailuresNameTheFileAndAdviseWhatFits()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    QTemporaryDir scratch;
    // The folder "gone" is never created, so opening a file in it fails.
    QString path = scratch.filePath(QStringLiteral("gone/banner.txt"));
    if (obstacle == "escape in the name") {
        // The path holds the real escape character, while the row expects it spelled out as \x1B.
        // Sent raw, this sequence would clear a terminal.
        path = scratch.filePath(QStringLiteral("gone\u001b[2J/banner.txt"));
    } else if (obstacle == "link into a missing folder") {
        path = scratch.filePath(QStringLiteral("link.txt"));
        // The target is relative to the link's own folder, so it means gone/banner.txt in the
        // scratch folder, the name the message must show instead of link.txt.
        QVERIFY(QFile::link(QStringLiteral("gone/banner.txt"), path));
    } else if (obstacle == "unread pipe" || obstacle == "reader stops early") {
        path = scratch.filePath(QStringLiteral("banner.txt"));
        // With no reader, a plain blocking open for writing would wait on this pipe. The unread
        // row expects an error instead.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    CommandOutcome outcome;
    // O_NONBLOCK lets the reader open the pipe before there is a writer. O_CLOEXEC keeps the
    // descriptor out of the command: an inherited copy would count as a reader, and closing ours
    // would no longer break the pipe.
    if (obstacle == "reader stops early") {
        // The reader is there when the command opens the pipe, takes the
        // first bytes and goes; the banner is far longer than the pipe holds.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        QProcess command;
        command.setProcessEnvironment(headlessEnvironment());
        // An ignored SIGPIPE is inherited through exec. Resetting it makes the command deal with
        // the signal itself.
        command.setChildProcessModifier([] { ::signal(SIGPIPE, SIG_DFL); });
        // The text is 25 letters long; tst_command_input.cpp shows 26 characters refused as too
        // long.
        command.start(QStringLiteral(ORVENDAL_BANNER_PROGRAM), {"--size", "200", "-o", path, "abcdefghijklmnopqrstuvwxy"});
        // Until the first bytes come: before the command has opened it, a read says the end.
        pollfd readable{reader, POLLIN, 0};
        // A result of 0 means that nothing came within a minute. A command that opened the pipe
        // and left without writing also ends the wait, but the read then gives 0 and fails the
        // check below.
        QCOMPARE(::poll(&readable, 1, 60000), 1);
        char first[100];
        // Takes at most 100 bytes and closes at once, while the command still has most of the
        // banner to write.
        const ssize_t read = ::read(reader, first, sizeof first);
        ::close(reader);
        QVERIFY(read > 0);
        QVERIFY(command.waitForFinished(60000));
        // Death by SIGPIPE would be reported as a crash exit.
        QCOMPARE(command.exitStatus(), QProcess::NormalExit);
        // Filled by hand, so that the checks below serve both branches.
        outcome.exitCode = command.exitCode();
        outcome.err = QString::fromUtf8(command.readAllStandardError());
    } else {
        outcome = Run({"-o", path, "口"});
    }
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.err.split(u'\n');
    // Two lines that each end in a newline split into three parts, the last one empty. An extra
    // warning would raise the count.
    QCOMPARE(lines.size(), 3);
    const QString what = QStringLiteral("orvendal-banner: %1: ").arg(scratch.filePath(named));
    // Some reason must follow the file name even where the row leaves its wording to the system.
    QVERIFY2(lines[0].startsWith(what) && lines[0].size() > what.size(), qPrintable(outcome.err));
    if (!reason.isEmpty())
        QCOMPARE(lines[0].mid(what.size()), reason);
    QCOMPARE(lines[1], QStringLiteral("orvendal-banner: ") + advice);
    QCOMPARE(lines[2], QString());
}

// The row names show the shell command that each row imitates. The paths lead back to a descriptor
// the command already holds, so the banner must be added to the log.
void TestCommandFiles::descriptorPathsKeepWhatWasThere_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("descriptor"); // where the log is given to the command
    QTest::addColumn<bool>("append");
    QTest::newRow("-o /dev/stdout >> log") << "/dev/stdout" << int(STDOUT_FILENO) << true;
    QTest::newRow("-o /dev/stderr 2>> log") << "/dev/stderr" << int(STDERR_FILENO) << true;
    QTest::newRow("-o /dev/fd/1 >> log") << "/dev/fd/1" << int(STDOUT_FILENO) << true;
    QTest::newRow("-o /proc/self/fd/1 >> log") << "/proc/self/fd/1" << int(STDOUT_FILENO) << true;
    // Without O_APPEND, the place to write is known only from the offset of the inherited
    // descriptor. Opening the path anew would start at 0 and write over the first line.
    QTest::newRow("{ echo before; orvendal-banner -o /dev/stdout; } > log")
        << "/dev/stdout" << int(STDOUT_FILENO) << false;
}

void TestCommandFiles::descriptorPathsKeepWhatWasThere()
{
    QFETCH(QString, path);
    QFETCH(int, descriptor);
    QFETCH(bool, append);
    QTemporaryDir scratch;
    // An ordinary file written with the same size and text gives the bytes expected after the
    // first line.
    const QString alone = scratch.filePath(QStringLiteral("alone.txt"));
    QCOMPARE(Run({"--size", "20", "-o", alone, "ab"}).exitCode, 0);
    const QString log = scratch.filePath(QStringLiteral("log.txt"));
    {
        // The file is closed at the end of this block, which flushes the 9 bytes before the
        // command runs.
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("precious\n") == 9);
    }
    // Matching contents could also come from a new file renamed over the log. The inode number,
    // compared at the end, tells the two apart.
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &before), 0);

    // Encoded in the parent, because the modifier runs between fork and exec, where little more
    // than plain system calls is allowed.
    const QByteArray encoded = QFile::encodeName(log);
    const CommandOutcome outcome =
        runCommand({"--size", "20", "-o", path, "ab"}, headlessEnvironment(), QString(), QByteArray(),
                   [&](QProcess &process) {
                       // dup2 shares the open file with its offset, so the place reached by lseek
                       // still holds after fd is closed. Without O_APPEND that offset, 9, is what
                       // protects the first line.
                       process.setChildProcessModifier([encoded, descriptor, append] {
                           // As the shell opens it: at the end of what it holds.
                           const int fd = ::open(encoded.constData(), O_WRONLY | (append ? O_APPEND : 0));
                           ::lseek(fd, 0, SEEK_END);
                           ::dup2(fd, descriptor);
                           ::close(fd);
                       });
                   });
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(fileContents(log), QByteArray("precious\n") + fileContents(alone));
    struct stat after = {};
    QCOMPARE(::stat(encoded.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino); // the same file, never replaced
}

// Each command first runs alone to give a reference banner, and the pairs then race for one path.
// Index 0 is the short text and 1 the long one in all the arrays.
void TestCommandFiles::concurrentRunsLeaveOneWholeBanner()
{
    // Two commands on one file at once, a short banner and a long one: the
    // last to finish wins, and the file is always one of them, whole.
    QTemporaryDir scratch;
    const QString shortText = QStringLiteral("口");
    const QString longText = QStringLiteral("口口口口口口口口");
    QByteArray wholeBanners[2];
    for (int i = 0; i < 2; ++i) {
        const QString alone = scratch.filePath(QStringLiteral("alone%1.txt").arg(i));
        QCOMPARE(runCommand({"--size", "20", "-o", alone, i == 0 ? shortText : longText}).exitCode, 0);
        wholeBanners[i] = fileContents(alone);
        // An empty reference would let an empty file count as a whole banner.
        QVERIFY(!wholeBanners[i].isEmpty());
    }

    const QString fileName = QStringLiteral("Vorlett（無題）.txt");
    const QString path = scratch.filePath(fileName);
    constexpr int kPairs = 20;
    int wins[2] = {0, 0};
    for (int pair = 0; pair < kPairs; ++pair) {
        QProcess runs[2];
        // Both are started before either is waited for, so that their runs can overlap. From the
        // second pair on, the file already exists.
        for (int i = 0; i < 2; ++i)
            runs[i].start(QStringLiteral(ORVENDAL_BANNER_PROGRAM),
                          {"--size", "20", "-o", path, i == 0 ? shortText : longText});
        for (QProcess &run : runs) {
            QVERIFY(run.waitForFinished(60000));
            // The run whose banner is replaced succeeds too.
            QCOMPARE(run.exitCode(), 0);
        }
        const QByteArray bytes = fileContents(path);
        // -1 means neither banner, for instance the short one followed by the tail of the long
        // one.
        const int winner = bytes == wholeBanners[0] ? 0 : bytes == wholeBanners[1] ? 1 : -1;
        QVERIFY2(winner >= 0, qPrintable(QStringLiteral("pair %1 left a mixed file of %2 bytes").arg(pair).arg(bytes.size())));
        ++wins[winner];
    }
    // Which run ends last depends on scheduling, so the counts are printed and not checked.
    qInfo("short banner last %d times, long banner last %d times", wins[0], wins[1]);
    // The pattern also finds names that begin with the file's own, so a temporary file left under
    // such a name would fail the test.
    QCOMPARE(QDir(scratch.path()).entryList({fileName + QLatin1Char('*')}, QDir::Files | QDir::Hidden),
             QStringList{fileName});
}

// Q_OBJECT in a .cpp file needs the moc output included after the class.
QTEST_MAIN(TestCommandFiles)
#include "tst_command_files.moc"
