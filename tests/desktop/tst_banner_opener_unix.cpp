// What the editor inherits on Unix, where every descriptor without
// close-on-exec would pass to it: standard input, output and error only.
#include "desktop/banner_opener.h"
#include "desktop/termination_signals.h"
#include "file_contents.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace orvendal;
using orvendal::testing::fileContents;

class TestBannerOpenerOnUnix : public QObject {
    Q_OBJECT

private slots:
    void openerInheritsOnlyTheStandardDescriptors();
};

void TestBannerOpenerOnUnix::openerInheritsOnlyTheStandardDescriptors()
{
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
    QList<OpenerOutcome> outcomes;
    QVERIFY(openBannerFile(received, command,
                           [&outcomes](const OpenerOutcome &outcome) { outcomes.append(outcome); }));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 60000);
    ::close(leaked);
    QVERIFY(outcomes[0].ok());
    QCOMPARE(fileContents(received), QByteArray("0\n1\n2\n"));
}

QTEST_GUILESS_MAIN(TestBannerOpenerOnUnix)
#include "tst_banner_opener_unix.moc"
