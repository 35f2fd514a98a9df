// The window centred as a whole once a real window manager has framed it: an
// X server of its own (Xvfb), openbox managing it, the window program on it,
// and the frame measured from the server itself. Skipped where the server or
// the window manager cannot be started.
#include "x_display.h"

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace orvendal::testing;

namespace {

// Starts the X server, then openbox, then the window program, each waiting for the one before, and
// polls the server until the program's frame sits in the middle of the screen. The last placement
// read is kept outside the polling lambda, so describe can put the frame, client and screen
// rectangles into a failure message. A missing tool or a failed start of the server or openbox
// skips the test; a program that fails to start or ends early fails it.
QString describe(const std::optional<Placement> &placement)
{
    if (!placement)
        return QStringLiteral("no window titled Orvendal");
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("frame %1, client %2, screen %3")
        .arg(text(placement->frame), text(placement->client), text(placement->screen));
}

}  // namespace

class TestWindowFraming : public QObject {
    Q_OBJECT

private slots:
    void frameIsCentredOnceTheWindowManagerHasFramedIt();
};

void TestWindowFraming::frameIsCentredOnceTheWindowManagerHasFramedIt()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("needs Xvfb and openbox");

    QProcess server;
    QProcess windowManager;
    QProcess program;
    // Runs on every way out, including the returns inside QSKIP and QVERIFY, and before the three
    // QProcess objects above are destroyed. Clients are stopped before the server they are
    // connected to.
    const auto cleanup = qScopeGuard([&] {
        stop(program);
        stop(windowManager);
        stop(server);
    });

    const std::optional<QByteArray> display = startXServer(server);
    if (!display)
        QSKIP("no X server could be started");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(*display));
    // Overrides an inherited platform choice, which could open the window somewhere other than on
    // this server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The program starts once openbox manages the screen, as on a desktop.
    windowManager.setProcessEnvironment(environment);
    windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.start(QStringLiteral("openbox"), {"--startup", "echo managing"});
    bool managing = false;
    // canReadLine holds back until a whole line is there, so a half-written word is not read and
    // lost. An openbox that has exited also ends the wait, which is why managing is tested again
    // afterwards.
    const auto started = [&] {
        while (!managing && windowManager.canReadLine())
            managing = windowManager.readLine().trimmed() == "managing";
        return managing || windowManager.state() == QProcess::NotRunning;
    };
    if (!QTest::qWaitFor(started, 20000) || !managing)
        QSKIP("openbox could not be started");

    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(ORVENDAL_WINDOW_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());

    XDisplay x11(*display);
    QVERIFY(x11.ok());
    std::optional<Placement> placement;
    const auto centredWithItsFrame = [&] {
        placement = x11.find("Orvendal");
        if (!placement || placement->frame == placement->client)
            return false;
        const QRect &frame = placement->frame;
        const QRect &screen = placement->screen;
        // Left gap minus right gap, where one pixel is allowed for an odd remainder: a frame 401
        // wide on a screen 1280 wide at x 439 leaves 439 and 440, so -1.
        const int horizontal = (frame.left() - screen.left()) - (screen.right() - frame.right());
        const int vertical = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
        return std::abs(horizontal) <= 1 && std::abs(vertical) <= 1;
    };
    // A program that has ended stops the polling at once instead of using up the 20 seconds. The
    // next check tells the two outcomes apart, and after it placement is known to hold a value.
    QTRY_VERIFY2_WITH_TIMEOUT(centredWithItsFrame() || program.state() != QProcess::Running,
                              qPrintable(describe(placement)), 20000);
    QVERIFY2(program.state() == QProcess::Running, "the window program ended");
    QVERIFY2(placement->frame.top() < placement->client.top(), qPrintable(describe(placement))); // a title bar
}

QTEST_GUILESS_MAIN(TestWindowFraming)
#include "tst_window_framing.moc"
