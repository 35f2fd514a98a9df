// The window program ended by a signal in the middle of a run. SIGTERM and
// SIGINT end it as its close box does: at the run's next cell, normally, with
// the lines finished so far as the whole file and no editor. SIGKILL leaves
// the previous banner as it was. The driver pauses the run at a chosen line
// and waits for the signal there, so every case lands mid-run on any machine.
#include "file_contents.h"
#include "render/font_substitutes.h"
#include "main_window_harness.h"

#include <QDir>
#include <QScopeGuard>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// The driver's text and size.
const QString kText = QStringLiteral("abcdefghijklmnopqrstuvwxy");
constexpr double kPoints = 200;

// The driver, started and paused after line `pauseLine` of its banner.
struct PausedDriver {
    QProcess process;

    ~PausedDriver()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    bool start(const QString &path, int pauseLine)
    {
        process.start(QStringLiteral(ORVENDAL_TERMINATION_DRIVER), {path, QString::number(pauseLine)});
        if (!process.waitForStarted())
            return false;
        const QByteArray paused = QByteArray("line ") + QByteArray::number(pauseLine) + '\n';
        QByteArray out;
        while (!out.contains(paused)) {
            if (!process.waitForReadyRead(60000))
                return false;
            out += process.readAllStandardOutput();
        }
        return true;
    }

    bool signal(int number) { return ::kill(pid_t(process.processId()), number) == 0; }
};

BannerLayout driverLayout()
{
    return layoutFor(kText, kDefaultGothic, kPoints, false, false, true); // the window preselects it
}

}  // namespace

class TestWindowSignals : public QObject {
    Q_OBJECT

private slots:
    void signalEndsTheRunLikeTheCloseBox_data();
    void signalEndsTheRunLikeTheCloseBox();
    void killedRunKeepsThePreviousBanner_data();
    void killedRunKeepsThePreviousBanner();
    void pipeReaderNeverHoldsTheWindow_data();
    void pipeReaderNeverHoldsTheWindow();
};

void TestWindowSignals::signalEndsTheRunLikeTheCloseBox_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("pauseLine");
    QTest::newRow("SIGTERM after the first line") << int(SIGTERM) << 1;
    QTest::newRow("SIGINT after the first line") << int(SIGINT) << 1;
    QTest::newRow("SIGTERM in the middle") << int(SIGTERM) << 30;
    QTest::newRow("SIGINT in the middle") << int(SIGINT) << 30;
}

void TestWindowSignals::signalEndsTheRunLikeTheCloseBox()
{
    QFETCH(int, signal);
    QFETCH(int, pauseLine);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
    const BannerLayout layout = driverLayout();
    QVERIFY(pauseLine < layout.bandCount());

    PausedDriver driver;
    QVERIFY(driver.start(path, pauseLine));
    QVERIFY(driver.signal(signal));
    driver.process.closeWriteChannel(); // the driver goes on once the signal is seen
    QVERIFY(driver.process.waitForFinished(60000));

    QCOMPARE(driver.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.process.exitCode(), 0);
    const QByteArray out = driver.process.readAllStandardOutput();
    QVERIFY2(out.contains("ended"), out.constData());
    QVERIFY2(!out.contains("editor") && !out.contains("message"), out.constData());

    // Stopped at the first cell after the pause: the lines before it, whole.
    const QByteArray bytes = fileContents(path);
    QVERIFY(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), pauseLine);
    for (const QByteArray &line : lines)
        QCOMPARE(line.size(), layout.columnCount() + 1); // the glyphs and the CR
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

void TestWindowSignals::killedRunKeepsThePreviousBanner_data()
{
    QTest::addColumn<int>("pauseLine"); // 0: the banner's last line
    QTest::newRow("after the first line") << 1;
    QTest::newRow("after a block of lines went out") << 40;
    QTest::newRow("after the last line, before the file is replaced") << 0;
}

void TestWindowSignals::killedRunKeepsThePreviousBanner()
{
    QFETCH(int, pauseLine);
    if (pauseLine == 0)
        pauseLine = driverLayout().bandCount();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
    const QByteArray previous = "the previous banner\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(previous), previous.size());
    }

    PausedDriver driver;
    QVERIFY(driver.start(path, pauseLine));
    QVERIFY(driver.signal(SIGKILL));
    QVERIFY(driver.process.waitForFinished(60000));
    QCOMPARE(driver.process.exitStatus(), QProcess::CrashExit);

    QCOMPARE(fileContents(path), previous);
}

void TestWindowSignals::pipeReaderNeverHoldsTheWindow_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("the reader stops reading: SIGTERM still ends the window") << "stops reading";
    QTest::newRow("the reader goes away: said, not ended by SIGPIPE") << "goes away";
}

void TestWindowSignals::pipeReaderNeverHoldsTheWindow()
{
    QFETCH(QString, reader);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
    const QByteArray encoded = QFile::encodeName(path);
    QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    int readEnd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(readEnd >= 0);
    const auto closeReader = qScopeGuard([&] {
        if (readEnd >= 0)
            ::close(readEnd);
    });
    // One page: the banner, over 200 k, fills it at its first block.
    const int capacity = ::fcntl(readEnd, F_SETPIPE_SZ, 4096);
    QVERIFY(capacity > 0);

    PausedDriver driver;
    driver.process.start(QStringLiteral(ORVENDAL_TERMINATION_DRIVER), {path, QStringLiteral("0")});
    QVERIFY(driver.process.waitForStarted());
    pollfd readable{readEnd, POLLIN, 0};
    QCOMPARE(::poll(&readable, 1, 60000), 1); // the run's first block

    QByteArray out;
    if (reader == "stops reading") {
        const auto queued = [&] {
            int bytes = 0;
            return ::ioctl(readEnd, FIONREAD, &bytes) == 0 ? bytes : -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(queued(), capacity, 60000);
    } else {
        char first[100];
        QVERIFY(::read(readEnd, first, sizeof first) > 0);
        ::close(std::exchange(readEnd, -1));
        while (!out.contains("message")) {
            QVERIFY2(driver.process.waitForReadyRead(60000), out.constData());
            out += driver.process.readAllStandardOutput();
        }
        QVERIFY2(out.contains("パイプを読んでいたプログラムが途中で読むのをやめました"), out.constData());
        QCOMPARE(driver.process.state(), QProcess::Running);
    }
    QVERIFY(driver.signal(SIGTERM));
    QVERIFY(driver.process.waitForFinished(20000));
    QCOMPARE(driver.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.process.exitCode(), 0);
    out += driver.process.readAllStandardOutput();
    QVERIFY2(out.contains("ended") && !out.contains("editor"), out.constData());
    QCOMPARE(out.contains("message"), reader == "goes away");
}

QTEST_MAIN(TestWindowSignals)
#include "tst_window_signals.moc"
