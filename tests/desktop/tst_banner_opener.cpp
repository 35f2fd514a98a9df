#include "banner_opener.h"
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
    void failureSaysWhyInTheProgramsWords_data();
    void failureSaysWhyInTheProgramsWords();
};

void TestBannerOpener::editorGetsThePathAsOneArgument()
{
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
    const EditorCommand command{QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$0\""), received, path}};
#endif
    QList<IoResult> outcomes;
    QVERIFY(openBannerFile(path, command, [&outcomes](const IoResult &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QVERIFY2(outcomes[0].ok(), qPrintable(outcomes[0].reason));
    QCOMPARE(outcomes[0].path, path);
    QCOMPARE(QString::fromUtf8(fileContents(received)), path);
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void TestBannerOpener::failureSaysWhyInTheProgramsWords_data()
{
    QTest::addColumn<QString>("opener"); // a script of this name in a folder of the test's
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason"); // %1: the opener's path

#ifdef Q_OS_WIN
    // Notepad's status has no documented meaning; the program is named.
    QTest::newRow("an opener's status 3") << "open-text.exe" << 3
                                          << "エディタを開くプログラムが失敗しました（%1 の終了ステータス 3）";
    return;
#endif
    // xdg-open's own statuses say what went wrong.
    QTest::newRow("xdg-open: the file is missing")
        << "xdg-open" << 2 << "開くファイルが見つかりませんでした（%1 の終了ステータス 2）";
    QTest::newRow("xdg-open: no application takes text files")
        << "xdg-open" << 3 << "テキストファイルを開くアプリケーションが見つかりませんでした（%1 の終了ステータス 3）";
    QTest::newRow("xdg-open: the application failed")
        << "xdg-open" << 4 << "テキストファイルを開くアプリケーションが開けませんでした（%1 の終了ステータス 4）";
    QTest::newRow("xdg-open: a status it does not document")
        << "xdg-open" << 1 << "エディタを開くプログラムが失敗しました（%1 の終了ステータス 1）";
    // Another program's 3 means what that program says it means.
    QTest::newRow("another opener's status 3")
        << "open-text" << 3 << "エディタを開くプログラムが失敗しました（%1 の終了ステータス 3）";
}

void TestBannerOpener::failureSaysWhyInTheProgramsWords()
{
    QFETCH(QString, opener);
    QFETCH(int, status);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(opener);
    const QString path = dir.filePath(QStringLiteral("Vorlett（無題）.txt"));
#ifdef Q_OS_WIN
    QVERIFY(QFile::copy(QStringLiteral(ORVENDAL_ARGUMENT_RECORDER), program));
    const QStringList arguments{QStringLiteral("--exit=%1").arg(status), path};
#else
    const QStringList arguments{path};
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    QVERIFY(script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toLatin1()) > 0);
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
#endif

    QList<IoResult> outcomes;
    QVERIFY(openBannerFile(path, EditorCommand{program, arguments},
                           [&outcomes](const IoResult &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QCOMPARE(outcomes[0].path, path);
    QCOMPARE(outcomes[0].reason, reason.arg(program));
}

QTEST_GUILESS_MAIN(TestBannerOpener)
#include "tst_banner_opener.moc"
