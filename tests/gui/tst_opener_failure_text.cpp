// What the user is told when the editor did not open: the program's own
// words for how the opener ended, and the system's text only as a detail.
#include "desktop/banner_opener.h"
#include "gui/opener_failure_text.h"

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
    // xdg-open's own statuses say what went wrong.
    QTest::newRow("xdg-open: the file is missing")
        << xdgOpen << int(End::NoApplication) << 2 << "開くファイルが見つかりませんでした．"
        << "詳細：/usr/bin/xdg-openの終了ステータスは2です．";
    QTest::newRow("xdg-open: no application takes text files")
        << xdgOpen << int(End::NoApplication) << 3 << "ファイルを開くアプリケーションがありませんでした．"
        << "詳細：/usr/bin/xdg-openの終了ステータスは3です．";
    QTest::newRow("xdg-open: the application failed")
        << xdgOpen << int(End::NoApplication) << 4 << "ファイルを開くアプリケーションが開けませんでした．"
        << "詳細：/usr/bin/xdg-openの終了ステータスは4です．";
    // Another program's 2 means what that program says it means.
    QTest::newRow("another opener's status 2")
        << "open-text" << int(End::NoApplication) << 2 << "ファイルを開くアプリケーションがありませんでした．"
        << "詳細：open-textの終了ステータスは2です．";
    QTest::newRow("the opener is missing")
        << xdgOpen << int(End::Missing) << 0 << "ファイルを開くプログラム（/usr/bin/xdg-open）が見つかりません．"
        << "";
    QTest::newRow("the opener crashed")
        << xdgOpen << int(End::Crashed) << 0 << "ファイルを開くプログラム（/usr/bin/xdg-open）が異常終了しました．"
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
