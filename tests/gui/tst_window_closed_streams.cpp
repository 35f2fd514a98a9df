// The window program started with its standard streams closed, as
// `orvendal >&- 2>&-` starts it, on an X server of its own: its X connection
// must not take the number of standard error, where Qt's messages would
// break into the X protocol and the window never come up. Skipped where no
// X server can be started.
#include "x_display.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace orvendal::testing;

class TestWindowClosedStreams : public QObject {
    Q_OBJECT

private slots:
    void messagesNeverReachTheXConnection();
};

void TestWindowClosedStreams::messagesNeverReachTheXConnection()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb");
    QProcess server;
    QProcess program;
    const auto cleanup = qScopeGuard([&] {
        stop(program);
        stop(server);
    });
    const std::optional<QByteArray> display = startXServer(server);
    if (!display)
        QSKIP("no X server could be started");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(*display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's debug messages, many of them, all on standard error.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {
        ::close(STDOUT_FILENO);
        ::close(STDERR_FILENO);
    });
    program.start(QStringLiteral(ORVENDAL_WINDOW_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());

    XDisplay x11(*display);
    QVERIFY(x11.ok());
    QTRY_VERIFY_WITH_TIMEOUT(x11.find("Orvendal") || program.state() != QProcess::Running, 20000);
    QVERIFY2(program.state() == QProcess::Running, "the window program ended");
    QVERIFY(x11.find("Orvendal"));
    // Still listening to its connection: SIGTERM closes it as its close box does.
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWindowClosedStreams)
#include "tst_window_closed_streams.moc"
