/*
 * Checks how a banner file is handed to an editor: editorCommandFor builds the command,
 * openBannerFile starts it, and the opener's end arrives later through a callback. The tests start
 * real child processes rather than the desktop's own opener, collect the outcome in a list and let
 * Qt's event loop run until it is there.
 */
#include "desktop/banner_opener.h"
#include "file_contents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;
using orvendal::testing::fileContents;

class TestBannerOpener : public QObject {
    Q_OBJECT

private slots:
    void editorGetsThePathAsOneArgument();
    void openerGetsThePathUnchanged();
    void failureSaysHowTheOpenerEnded_data();
    void failureSaysHowTheOpenerEnded();
};

void TestBannerOpener::editorGetsThePathAsOneArgument()
{
    // A command line split by a shell or at spaces would break this name into several arguments.
    // Only the built command is compared here, nothing is started.
    const QString path = QStringLiteral("/tmp/a b/$(rm -rf x); \"q\"/Vorlett（無題）.txt");
    const EditorCommand command = editorCommandFor(path);
#ifdef Q_OS_WIN
    QCOMPARE(command.program, QStringLiteral("notepad"));
#else
    QCOMPARE(command.program, QStringLiteral("xdg-open"));
#endif
    QCOMPARE(command.arguments, QStringList{path});
}

void TestBannerOpener::openerGetsThePathUnchanged()
{
    // The opener writes its last argument to a file, as it received it.
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received"));
#ifdef Q_OS_WIN
    // Spaces, non-ASCII and cmd.exe's own characters, which must mean nothing:
    // a program that takes its arguments as Windows splits them.
    const QString path = QStringLiteral("C:\\Users\\山田 太郎\\a&b ^c %PATH% (d)\\Vorlett（無題）.txt");
    const EditorCommand command{QStringLiteral(ORVENDAL_ARGUMENT_RECORDER), {received, path}};
#else
    const QString path = QStringLiteral("/tmp/a b/$(touch pwned); \"q\" 'r' `s`/Vorlett（無題）.txt");
    // With sh -c, the first argument after the script becomes $0 and the next $1, so the script
    // writes the path to received. printf %s adds no newline, which keeps the comparison below
    // exact.
    const EditorCommand command{QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$0\""), received, path}};
#endif
    QList<OpenerOutcome> outcomes;
    // True means only that the opener was started; how it ended comes through the callback.
    QVERIFY(openBannerFile(path, command, [&outcomes](const OpenerOutcome &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QVERIFY(outcomes[0].ok());
    QCOMPARE(outcomes[0].path, path);
    QCOMPARE(QString::fromUtf8(fileContents(received)), path);
    // A shell that expanded the path would have run touch and left this file in the working
    // directory.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void TestBannerOpener::failureSaysHowTheOpenerEnded_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("no application takes text files (xdg-open's 3)") << 3;
    QTest::newRow("the application failed (xdg-open's 4)") << 4;
    QTest::newRow("any other status") << 1;
}

void TestBannerOpener::failureSaysHowTheOpenerEnded()
{
    QFETCH(int, status);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
#ifdef Q_OS_WIN
    const QString program = dir.filePath(QStringLiteral("xdg-open.exe"));
#else
    const QString program = dir.filePath(QStringLiteral("xdg-open"));
#endif
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
#ifdef Q_OS_WIN
    QVERIFY(QFile::copy(QStringLiteral(ORVENDAL_ARGUMENT_RECORDER), program));
    const QStringList arguments{QStringLiteral("--exit=%1").arg(status), path};
#else
    const QStringList arguments{path};
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    QVERIFY(script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toLatin1()) > 0);
    // Closing flushes the script; Linux also refuses to execute a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
#endif

    QList<OpenerOutcome> outcomes;
    QVERIFY(openBannerFile(path, EditorCommand{program, arguments},
                           [&outcomes](const OpenerOutcome &outcome) { outcomes.append(outcome); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QCOMPARE(outcomes[0].path, path);
    // Statuses 3, 4 and 1 share one end, so only exitStatus tells them apart.
    QCOMPARE(outcomes[0].end, OpenerOutcome::End::NoApplication);
    QCOMPARE(outcomes[0].program, program);
    QCOMPARE(outcomes[0].exitStatus, status);
}

QTEST_GUILESS_MAIN(TestBannerOpener)
#include "tst_banner_opener.moc"
