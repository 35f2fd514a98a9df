// What a run stopped by a signal leaves beside its output file, where the
// system has no unnamed files (an NFS home): the temporary file is named from
// the start. SIGINT, SIGTERM and SIGHUP remove it as they end the command;
// after a SIGKILL, the next run in that folder removes it. The command reads
// its texts from a pipe the test feeds, and the signal comes once the test
// has seen it take a text: by then it has its output open, and it waits for
// the next text, so every signal lands while the temporary file is there.
#include "command_fixtures.h"
#include "file_contents.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// The command's own process, with /proc hidden in a mount namespace of its
// own: linking an unnamed file needs /proc/self/fd, so the output's
// temporary file has a name from the start.
const QString kHideProc = QStringLiteral("mount -t tmpfs none /proc && exec \"$0\" \"$@\"");

bool procCanBeHidden()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"-m", "sh", "-c", "mount -t tmpfs none /proc"});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// The temporary files' names in the folder: .orvendal- and eight letters or digits.
QStringList temporaryFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".orvendal-????????")}, QDir::Files | QDir::Hidden);
}

// The command writing the banners of the texts it is fed to `output`.
class FedCommand {
public:
    ~FedCommand()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        for (const int end : m_pipe)
            if (end >= 0)
                ::close(end);
    }

    bool start(const QString &output)
    {
        if (::pipe2(m_pipe, O_CLOEXEC) != 0)
            return false;
        const int readEnd = m_pipe[0];
        m_process.setProcessEnvironment(headlessEnvironment());
        m_process.setChildProcessModifier([readEnd] { ::dup2(readEnd, STDIN_FILENO); });
        m_process.start(QStringLiteral("unshare"), {"-m", "sh", "-c", kHideProc, QStringLiteral(ORVENDAL_BANNER_PROGRAM),
                                                    "--size", "100", "-o", output, "-"});
        return m_process.waitForStarted();
    }

    // The text, once the command has taken it from the pipe.
    bool feed(const QByteArray &text)
    {
        const QByteArray line = text + '\n';
        if (::write(m_pipe[1], line.constData(), size_t(line.size())) != line.size())
            return false;
        const auto waiting = [this] {
            int bytes = 0;
            return ::ioctl(m_pipe[0], FIONREAD, &bytes) == 0 ? bytes : -1;
        };
        return QTest::qWaitFor([&] { return waiting() == 0 || m_process.state() == QProcess::NotRunning; }, 60000)
            && m_process.state() == QProcess::Running;
    }

    bool signal(int number) { return ::kill(pid_t(m_process.processId()), number) == 0; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    int m_pipe[2] = {-1, -1};
};

}  // namespace

class TestCommandStoppedRuns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void signalLeavesNoTemporaryFile_data();
    void signalLeavesNoTemporaryFile();
    void nextRunRemovesWhatAKilledOneLeft();
};

void TestCommandStoppedRuns::initTestCase()
{
    if (!procCanBeHidden())
        QSKIP("no mount namespace of its own can be had here (unshare -m)");
}

void TestCommandStoppedRuns::signalLeavesNoTemporaryFile_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT, as Ctrl+C sends it") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP, as a closed terminal sends it") << int(SIGHUP);
}

void TestCommandStoppedRuns::signalLeavesNoTemporaryFile()
{
    QFETCH(int, signal);
    QTemporaryDir scratch;
    const QString output = scratch.filePath(QStringLiteral("banner.txt"));
    QFile previous(output);
    QVERIFY(previous.open(QIODevice::WriteOnly) && previous.write("previous\n") == 9);
    previous.close();

    FedCommand command;
    QVERIFY(command.start(output));
    QVERIFY(command.feed("ab"));
    QCOMPARE(temporaryFiles(scratch.path()).size(), 1); // named, as the test needs it
    QVERIFY(command.signal(signal));
    QVERIFY(command.process().waitForFinished(60000));

    // Ended by the signal, as a shell reports it.
    QCOMPARE(command.process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(temporaryFiles(scratch.path()), QStringList());
    QCOMPARE(fileContents(output), QByteArray("previous\n"));
}

void TestCommandStoppedRuns::nextRunRemovesWhatAKilledOneLeft()
{
    // SIGKILL cannot be caught: what a killed run leaves, the next one in the
    // folder removes as it opens its own. Killed after 0 to 3 texts, the
    // first row before it need have opened anything.
    QTemporaryDir scratch;
    const QString output = scratch.filePath(QStringLiteral("banner.txt"));
    constexpr int kKills = 100;
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        FedCommand command;
        QVERIFY(command.start(output));
        const int texts = kill % 4;
        for (int text = 0; text < texts; ++text)
            QVERIFY2(command.feed(QByteArray::number(text)), qPrintable(QStringLiteral("kill %1").arg(kill)));
        // Once it has taken a text it has its own, and none of the runs before.
        if (texts > 0)
            QCOMPARE(temporaryFiles(scratch.path()).size(), 1);
        QVERIFY(command.signal(SIGKILL));
        QVERIFY(command.process().waitForFinished(60000));
        leftBehind += int(temporaryFiles(scratch.path()).size());
    }
    QVERIFY(leftBehind >= kKills / 2); // killed while it had one, most times

    const CommandOutcome next = Run({"--size", "20", "-o", output, "ab"});
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(temporaryFiles(scratch.path()), QStringList());
    QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("banner.txt")});
}

QTEST_MAIN(TestCommandStoppedRuns)
#include "tst_command_stopped_runs.moc"
