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
    const QString path = QStringLiteral("/tmp/a b/$(touch pwned); \"q\" 'r' `s`/Vorlett（無題）.txt");
    const EditorCommand command{QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$0\""), received, path}};
    QList<OpenerOutcome> outcomes;
    QVERIFY(openBannerFile(path, command, [&outcomes](const OpenerOutcome &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QVERIFY(outcomes[0].ok());
    QCOMPARE(outcomes[0].path, path);
    QCOMPARE(QString::fromUtf8(fileContents(received)), path);
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

QTEST_GUILESS_MAIN(TestBannerOpener)
#include "tst_banner_opener.moc"
