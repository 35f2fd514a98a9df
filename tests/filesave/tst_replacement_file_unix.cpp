// The file that takes a regular file's place on Unix, both ways it can be
// made: unnamed until commit, as on Linux, and named from the start, as where
// the system has no unnamed files. Windows writes through QSaveFile, which
// tst_banner_file covers.
#include "filesave/replacement_file.h"
#include "file_contents.h"

#include <QDir>
#include <QFileDevice>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Each row's tag starts with the way the file is made.
const char *const kNamings[] = {"unnamed", "named"};

ReplacementFile::Naming namingOf(const char *tag)
{
    return QByteArray(tag).startsWith("named") ? ReplacementFile::Naming::NamedFromTheStart
                                               : ReplacementFile::Naming::UnnamedWherePossible;
}

}  // namespace

class TestReplacementFile : public QObject {
    Q_OBJECT

private slots:
    void replacedWholeOrNotAtAll_data();
    void replacedWholeOrNotAtAll();
    void permissions_data();
    void permissions();
};

void TestReplacementFile::replacedWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("expected");
    // 255 bytes: NAME_MAX, with no room for a suffix of the target's name.
    const QString longest = QString(85, u'題');
    for (const char *naming : kNamings) {
        for (const QString &name : {QStringLiteral("banner.txt"), longest}) {
            const qsizetype bytes = QFile::encodeName(name).size();
            QTest::addRow("%s, %lld bytes: committed", naming, qlonglong(bytes))
                << name << "commit" << QByteArray("new");
            QTest::addRow("%s, %lld bytes: discarded", naming, qlonglong(bytes))
                << name << "discard" << QByteArray("old");
            QTest::addRow("%s, %lld bytes: abandoned", naming, qlonglong(bytes))
                << name << "abandon" << QByteArray("old");
        }
    }
}

void TestReplacementFile::replacedWholeOrNotAtAll()
{
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    {
        QFile previous(target);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        QVERIFY(previous.write("old") == 3);
    }
    const auto entries = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        ReplacementFile file(namingOf(QTest::currentDataTag()));
        const IoResult opened = file.open(target);
        QVERIFY2(opened.ok(), qPrintable(opened.reason));
        QCOMPARE(file.device().write("new"), 3);
        QCOMPARE(fileContents(target), QByteArray("old")); // nothing shows until the end
        // Beside the target, if named at all, under a name far within NAME_MAX.
        // Unnamed, a killed run leaves nothing to clear away.
        const bool named = namingOf(QTest::currentDataTag()) == ReplacementFile::Naming::NamedFromTheStart;
        QCOMPARE(entries().size(), named ? 2 : 1);
        for (const QString &entry : entries())
            QVERIFY2(entry == name || QFile::encodeName(entry).size() <= 18, qPrintable(entry));
        if (ending == "commit") {
            const IoResult committed = file.commit();
            QVERIFY2(committed.ok(), qPrintable(committed.reason));
        } else if (ending == "discard") {
            file.discard();
        }
    }
    QTEST(fileContents(target), "expected");
    QCOMPARE(entries(), QStringList{name});
}

void TestReplacementFile::permissions_data()
{
    QTest::addColumn<int>("previousMode"); // -1: no file before
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expectedMode");
    for (const char *naming : kNamings) {
        QTest::addRow("%s: a new file, 0666 less the umask 027", naming) << -1 << 027 << 0640;
        QTest::addRow("%s: a replaced file keeps 0604", naming) << 0604 << 077 << 0604;
    }
}

void TestReplacementFile::permissions()
{
    QFETCH(int, previousMode);
    QFETCH(int, umask);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("banner.txt"));
    const QByteArray encoded = QFile::encodeName(target);
    if (previousMode >= 0) {
        QFile previous(target);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.close();
        QCOMPARE(::chmod(encoded.constData(), mode_t(previousMode)), 0);
    }
    const mode_t savedMask = ::umask(mode_t(umask));
    const auto restoreMask = qScopeGuard([&] { ::umask(savedMask); });
    ReplacementFile file(namingOf(QTest::currentDataTag()));
    QVERIFY(file.open(target).ok());
    QVERIFY(file.commit().ok());
    struct stat status = {};
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    QTEST(int(status.st_mode & 07777), "expectedMode");
}

QTEST_GUILESS_MAIN(TestReplacementFile)
#include "tst_replacement_file_unix.moc"
