// The window program started as a user or a script starts it, with no
// display at all: what it can answer it answers, and what it cannot it says.
#include <QProcess>
#include <QProcessEnvironment>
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
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--version" << QString();
    QTest::newRow("-h, with the exit status") << QStringList{"-h"} << 0 << "終了ステータス:" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "orvendal " << QString();
    QTest::newRow("a start says there is no display")
        << QStringList{} << 1 << QString() << "orvendal: 画面がありません．DISPLAYかWAYLAND_DISPLAYを確かめてください．\n";
}

void TestWindowProgram::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    environment.insert("LANG", "C.UTF-8");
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
