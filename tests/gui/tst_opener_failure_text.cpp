// What the user is told when the editor did not open: the program's own
// words for how the opener ended, and the system's text only as a detail.
#include "desktop/banner_opener.h"
#include "gui/opener_failure_text.h"

#include <QDir>
#include <QTest>

using namespace orvendal;

class TestOpenerFailureText : public QObject {
    Q_OBJECT

private slots:
    void reasonAndDetail_data();
    void reasonAndDetail();
};

void TestOpenerFailureText::reasonAndDetail_data()
{
    using End = OpenerOutcome::End;
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");

    const QString xdgOpen = QStringLiteral("/usr/bin/xdg-open");
    // A program named by its path is shown in the system's separators.
    const QString shown = QDir::toNativeSeparators(xdgOpen);
    // xdg-open's own statuses say what went wrong.
    QTest::newRow("xdg-open: the file is missing")
        << xdgOpen << int(End::NoApplication) << 2 << "開くファイルが見つかりませんでした．"
        << QStringLiteral("詳細：%1の終了ステータスは2です．").arg(shown);
    QTest::newRow("xdg-open: no application takes text files")
        << xdgOpen << int(End::NoApplication) << 3 << "ファイルを開くアプリケーションがありませんでした．"
        << QStringLiteral("詳細：%1の終了ステータスは3です．").arg(shown);
    QTest::newRow("xdg-open: the application failed")
        << xdgOpen << int(End::NoApplication) << 4 << "ファイルを開くアプリケーションが開けませんでした．"
        << QStringLiteral("詳細：%1の終了ステータスは4です．").arg(shown);
    // Another program's 2 means what that program says it means.
    QTest::newRow("another opener's status 2")
        << "open-text" << int(End::NoApplication) << 2 << "ファイルを開くアプリケーションがありませんでした．"
        << "詳細：open-textの終了ステータスは2です．";
    QTest::newRow("the opener is missing")
        << xdgOpen << int(End::Missing) << 0
        << QStringLiteral("ファイルを開くプログラム（%1）が見つかりません．").arg(shown) << "";
    QTest::newRow("the opener crashed")
        << xdgOpen << int(End::Crashed) << 0
        << QStringLiteral("ファイルを開くプログラム（%1）が異常終了しました．").arg(shown) << "";
    QTest::newRow("Notepad given by its path cannot start")
        << "C:/Windows/notepad.exe" << int(End::NotStarted) << 0
        << QStringLiteral("ファイルを開くプログラム（%1）を起動できませんでした．")
               .arg(QDir::toNativeSeparators(QStringLiteral("C:/Windows/notepad.exe")))
        << "";
}

void TestOpenerFailureText::reasonAndDetail()
{
    QFETCH(QString, program);
    QFETCH(int, end);
    QFETCH(int, status);
    OpenerOutcome outcome;
    outcome.path = QStringLiteral("/tmp/Vorlett（無題）.txt");
    outcome.end = OpenerOutcome::End(end);
    outcome.program = program;
    outcome.exitStatus = status;
    QTEST(openerFailureReason(outcome), "reason");
    QTEST(openerFailureDetail(outcome), "detail");
}

QTEST_GUILESS_MAIN(TestOpenerFailureText)
#include "tst_opener_failure_text.moc"
