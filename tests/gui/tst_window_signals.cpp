// The window program ended by a signal in the middle of a run. SIGTERM and
// SIGINT end it as its close box does: at the run's next cell, normally, with
// the lines finished so far as the whole file and no editor. SIGKILL leaves
// the previous banner as it was. The driver pauses the run at a chosen line
// and waits for the signal there, so every case lands mid-run on any machine.
#include "file_contents.h"
#include "render/font_substitutes.h"
#include "main_window_harness.h"

#include <QDir>

#include <csignal>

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

QTEST_MAIN(TestWindowSignals)
#include "tst_window_signals.moc"
