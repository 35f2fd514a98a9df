// SIGTERM and SIGINT in the middle of a run end the window program as its close
// box does: promptly, normally, with only complete lines written and no editor.
#include "window_harness.h"

#include <QElapsedTimer>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::hardening;

namespace {

// The driver's text and size.
const QString kText = QStringLiteral("abcdefghijklmnopqrstuvwxy");
constexpr double kPoints = 200;

// Reads what the driver writes into the pipe. `until` decides when to stop:
// given the bytes so far, or at the end of the stream, or after `timeoutMs`.
bool ReadPipe(int fd, QByteArray &bytes, const std::function<bool(const QByteArray &)> &until,
              int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    bool writerSeen = !bytes.isEmpty();
    while (clock.elapsed() < timeoutMs) {
        if (until && until(bytes))
            return true;
        pollfd ready = {fd, POLLIN, 0};
        ::poll(&ready, 1, 50);
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, got);
            writerSeen = true;
        } else if (got == 0) {
            if (writerSeen)
                return !until; // the writer closed its end: the whole stream is in
            ::usleep(1000);  // no writer yet
        }
    }
    return false;
}

}  // namespace

class TestHardeningSignals : public QObject {
    Q_OBJECT

private slots:
    void signalEndsTheRunLikeTheCloseBox_data();
    void signalEndsTheRunLikeTheCloseBox();
};

void TestHardeningSignals::signalEndsTheRunLikeTheCloseBox_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestHardeningSignals::signalEndsTheRunLikeTheCloseBox()
{
    QFETCH(int, signal);

    // A pipe at the file's path paces the run with this reader, so the signal
    // always lands mid-run however fast the machine: the driver waits while
    // the pipe is full, and there is far more banner than the pipe holds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });

    QProcess driver;
    driver.start(QStringLiteral(ORVENDAL_TERMINATION_DRIVER), {path});
    QVERIFY(driver.waitForStarted());
    const auto stopDriver = qScopeGuard([&driver] {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished();
        }
    });

    QByteArray bytes;
    QVERIFY2(ReadPipe(fd, bytes, [](const QByteArray &b) { return b.contains("\r\n"); }, 30000),
             "the driver wrote its first line");
    QVERIFY(::kill(pid_t(driver.processId()), signal) == 0);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    QVERIFY2(ReadPipe(fd, bytes, nullptr, 10000), "the driver closed the file");
    QVERIFY(driver.waitForFinished(5000));
    qInfo("ended %lld ms after the signal, %lld bytes written", qlonglong(sinceSignal.elapsed()),
          qlonglong(bytes.size()));

    QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.exitCode(), 0);
    const QByteArray out = driver.readAllStandardOutput();
    QVERIFY2(out.contains("ended"), out.constData());
    QVERIFY2(!out.contains("editor") && !out.contains("message"), out.constData());

    ImageSurface surface;
    surface.SetFontSize(kPoints);
    const QString font = surface.FontName(); // the window preselects the design font
    const BannerLayout layout = LayoutFor(kText, font, kPoints, false, false, true);
    QVERIFY(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QVERIFY2(lines.size() < layout.BandCount(), "stopped before the last band");
    for (const QByteArray &line : lines)
        QCOMPARE(line.size(), layout.ColumnCount() + 1); // the glyphs and the CR
}

QTEST_MAIN(TestHardeningSignals)
#include "tst_hardening_signals.moc"
