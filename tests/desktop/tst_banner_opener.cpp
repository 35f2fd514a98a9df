#include "banner_opener.h"
#include "file_contents.h"
#include "termination_signals.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace orvendal;
using orvendal::testing::fileContents;

class TestBannerOpener : public QObject {
    Q_OBJECT

private slots:
    void editorGetsThePathAsOneArgument();
    void openerGetsThePathUnchanged();
    void openerInheritsOnlyTheStandardDescriptors();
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
    QList<IoResult> outcomes;
    QVERIFY(openBannerFile(path, command, [&outcomes](const IoResult &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    QVERIFY2(outcomes[0].ok(), qPrintable(outcomes[0].reason));
    QCOMPARE(outcomes[0].path, path);
    QCOMPARE(QString::fromUtf8(fileContents(received)), path);
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void TestBannerOpener::openerInheritsOnlyTheStandardDescriptors()
{
#ifdef Q_OS_UNIX
    // The termination signals' sockets, and a descriptor some library left
    // open without close-on-exec.
    QObject receiver;
    onTerminationSignals(&receiver, [] {});
    const int leaked = ::open("/dev/null", O_RDONLY);
    QVERIFY(leaked >= 0);

    // The opener lists the descriptors it was started with.
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("descriptors"));
    const EditorCommand command{QStringLiteral(ORVENDAL_DESCRIPTOR_PROBE), {received}};
    QList<IoResult> outcomes;
    QVERIFY(openBannerFile(received, command, [&outcomes](const IoResult &result) { outcomes.append(result); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    ::close(leaked);
    QVERIFY2(outcomes[0].ok(), qPrintable(outcomes[0].reason));
    QCOMPARE(fileContents(received), QByteArray("0\n1\n2\n"));
#else
    QSKIP("descriptors are inherited only on Unix");
#endif
}

QTEST_GUILESS_MAIN(TestBannerOpener)
#include "tst_banner_opener.moc"
