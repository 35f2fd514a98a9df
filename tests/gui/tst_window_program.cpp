// The window program started as a user or a script starts it, with no
// display at all: what it can answer it answers, and what it cannot it says.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestWindowProgram : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void TestWindowProgram::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what standard output holds
    QTest::addColumn<QString>("err"); // what standard error holds
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY, in a Wayland session; empty: none
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--version" << QString() << QString();
    QTest::newRow("-h, with the exit status") << QStringList{"-h"} << 0 << "終了ステータス:" << QString()
                                              << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "orvendal " << QString() << QString();
    QTest::newRow("a start says there is no display")
        << QStringList{} << 1 << QString() << "orvendal: 画面がありません．DISPLAYかWAYLAND_DISPLAYを確かめてください．\n"
        << QString();
    // As without qt6-wayland: Qt can open neither Wayland nor X11 there.
    QTest::newRow("a Wayland display Qt cannot open names the package and the variable")
        << QStringList{} << 1 << QString()
        << "orvendal: 画面を開けませんでした．Waylandで開くにはqt6-waylandを入れてください．"
           "X11で開くにはDISPLAYを確かめてください．\n"
        << "orvendal-no-such-compositor";
}

void TestWindowProgram::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, wayland);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    environment.insert("LANG", "C.UTF-8");
    const QTemporaryDir runtime; // where no compositor listens
    if (!wayland.isEmpty()) {
        environment.insert("WAYLAND_DISPLAY", wayland);
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVENDAL_WINDOW_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QTEST(program.exitCode(), "exitCode");
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), qPrintable(printed));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.isEmpty() ? !said.contains(u"orvendal:") : said.endsWith(err), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestWindowProgram)
#include "tst_window_program.moc"
