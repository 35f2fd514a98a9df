// The file that takes a regular file's place on Unix, both ways it can be
// made: unnamed until commit, as on Linux, and named from the start, as where
// the system has no unnamed files. Windows writes through QSaveFile, which
// tst_banner_file covers.
#include "filesave/replacement_file.h"
#include "file_contents.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Each row's tag starts with the way the file is made.
const char *const kNamings[] = {"unnamed", "named"};

// Matches on the start of the tag: "named, 10 bytes: committed" gives NamedFromTheStart, while
// "unnamed, 10 bytes: committed" starts with "un" and gives the other. A search anywhere in the
// tag would take both for named. The bare entries of kNamings work too.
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
    void straysOfRunsThatAreGoneAreRemoved_data();
    void straysOfRunsThatAreGoneAreRemoved();
    void ownFileIsHeldAgainstOtherRuns_data();
    void ownFileIsHeldAgainstOtherRuns();
    void ownerIsKeptWhereTheProcessMayGiveIt_data();
    void ownerIsKeptWhereTheProcessMayGiveIt();
};

// Two ways of naming, two names and three endings make twelve rows. The long name is 85 characters
// of three bytes each in UTF-8, 255 in all.
void TestReplacementFile::replacedWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("expected");
    // 255 bytes: NAME_MAX, with no room for a suffix of the target's name.
    const QString longest = QString(85, u'題');
    for (const char *naming : kNamings) {
        for (const QString &name : {QStringLiteral("banner.txt"), longest}) {
            // The byte count goes into the tag, 10 for the short name, so that rows differing only
            // in the target's name stay distinct.
            const qsizetype bytes = QFile::encodeName(name).size();
            QTest::addRow("%s, %lld bytes: committed", naming, qlonglong(bytes))
                << name << "commit" << QByteArray("new");
            QTest::addRow("%s, %lld bytes: discarded", naming, qlonglong(bytes))
                << name << "discard" << QByteArray("old");
            // No branch of the test answers to "abandon": the object is destroyed with neither
            // commit() nor discard() called.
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
        // The block closes the file, which writes out QFile's buffer. Without it "old" might not
        // be on disk when the target is read below.
        QFile previous(target);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        QVERIFY(previous.write("old") == 3);
    }
    // Lists the folder afresh at each call. QDir::Hidden is needed because the temporary name
    // begins with a dot.
    const auto entries = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        // Lives in a block of its own, so its destructor has run before the final checks; the
        // abandoned rows depend on that alone.
        ReplacementFile file(namingOf(QTest::currentDataTag()));
        const IoResult opened = file.open(target);
        QVERIFY2(opened.ok(), qPrintable(opened.reason));
        QCOMPARE(file.device().write("new"), 3);
        QCOMPARE(fileContents(target), QByteArray("old")); // nothing shows until the end
        // Beside the target, if named at all, under a name far within NAME_MAX.
        // Unnamed, a killed run leaves nothing to clear away.
        const bool named = namingOf(QTest::currentDataTag()) == ReplacementFile::Naming::NamedFromTheStart;
        // A named file shows as a second entry beside the target; an unnamed one leaves the target
        // as the only entry.
        QCOMPARE(entries().size(), named ? 2 : 1);
        // The limit of 18 bytes is ".orvendal-", 10 bytes, and 8 letters. The target is exempt, as
        // its own name may take 255.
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
    // Whatever the ending, the target alone remains: no temporary file outlives the object.
    QCOMPARE(entries(), QStringList{name});
}

void TestReplacementFile::permissions_data()
{
    QTest::addColumn<int>("previousMode"); // -1: no file before
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expectedMode");
    for (const char *naming : kNamings) {
        // Octal: 0666 without the bits of 027 leaves 0640, so the group loses writing and others
        // lose everything.
        QTest::addRow("%s: a new file, 0666 less the umask 027", naming) << -1 << 027 << 0640;
        // A umask of 077 would cut 0604 down to 0600, so this row fails if the mask is applied to
        // a replaced file's mode.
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
        // Set explicitly, since the mode a file is created with depends on the umask the test was
        // started under.
        QCOMPARE(::chmod(encoded.constData(), mode_t(previousMode)), 0);
    }
    // The umask belongs to the whole process. The guard puts it back even when a failed check
    // returns early, so later rows and tests do not inherit it.
    const mode_t savedMask = ::umask(mode_t(umask));
    const auto restoreMask = qScopeGuard([&] { ::umask(savedMask); });
    ReplacementFile file(namingOf(QTest::currentDataTag()));
    QVERIFY(file.open(target).ok());
    QVERIFY(file.commit().ok());
    struct stat status = {};
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    // Masking with 07777 drops the file type bits of st_mode and keeps the permissions, with the
    // set-id and sticky bits.
    QTEST(int(status.st_mode & 07777), "expectedMode");
}

void TestReplacementFile::straysOfRunsThatAreGoneAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // a file, held (by a live run), a link or a folder
    QTest::addColumn<bool>("removed");
    // The pattern is the prefix and exactly eight letters or digits. The rows with other names
    // each break it in one way, and their files must stay.
    const QString stray = QStringLiteral(".orvendal-Ab3dE6gH");
    // A run killed before its commit holds its file no longer.
    QTest::newRow("a temporary file no run holds") << stray << "file" << true;
    QTest::newRow("a live run's temporary file, held") << stray << "held" << false;
    QTest::newRow("a name one letter short") << ".orvendal-Ab3dE6g" << "file" << false;
    QTest::newRow("a name one letter long") << ".orvendal-Ab3dE6gHi" << "file" << false;
    QTest::newRow("a letter the names never have") << ".orvendal-Ab3dE6g_" << "file" << false;
    QTest::newRow("the name inside a longer one") << "x.orvendal-Ab3dE6gH" << "file" << false;
    // Names alone do not decide: a link or a folder stays even when its name fits.
    QTest::newRow("a link of that name") << stray << "link" << false;
    QTest::newRow("a folder of that name") << stray << "folder" << false;
}

void TestReplacementFile::straysOfRunsThatAreGoneAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString entry = dir.filePath(name);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    int held = -1;
    // Declared before anything is opened and captures by reference, so it sees the descriptor set
    // later. Closing it also gives up the lock.
    const auto release = qScopeGuard([&] {
        if (held >= 0)
            ::close(held);
    });
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == "link") {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("kept") == 4);
        target.close();
        QVERIFY(QFile::link(elsewhere, entry));
    } else {
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("half a banner") > 0);
        file.close();
        if (kind == "held") {
            // A flock() lock belongs to the open file, not to the process, so this second
            // descriptor can stand for another live run within one test.
            held = ::open(QFile::encodeName(entry).constData(), O_WRONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
    }

    // The entry is looked for before commit(), so the clearing must have happened by the time
    // open() returns. The second pass replaces the banner.txt the first one made.
    for (const char *naming : kNamings) {
        ReplacementFile file(namingOf(naming));
        QVERIFY(file.open(dir.filePath(QStringLiteral("banner.txt"))).ok());
        // exists() follows a link and would be false if its target were gone; isSymLink() looks at
        // the entry itself.
        QCOMPARE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !removed);
        QVERIFY(file.commit().ok());
    }
    if (kind == "link")
        QCOMPARE(fileContents(elsewhere), QByteArray("kept"));
}

// Only the named way is tried: an unnamed file has no entry in the folder that another run could
// take for a stray.
void TestReplacementFile::ownFileIsHeldAgainstOtherRuns_data()
{
    QTest::addColumn<bool>("committed"); // or discarded
    QTest::newRow("named: held until committed") << true;
    QTest::newRow("named: held until discarded") << false;
}

void TestReplacementFile::ownFileIsHeldAgainstOtherRuns()
{
    // Two runs in one folder: the second must not take the first's file,
    // written meanwhile, for a stray.
    QFETCH(bool, committed);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("banner.txt"));
    ReplacementFile first(ReplacementFile::Naming::NamedFromTheStart);
    QVERIFY(first.open(target).ok());
    // The target does not exist yet, so the one entry is the first run's temporary file.
    const QStringList named = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(named.size(), 1);
    const int probe = ::open(QFile::encodeName(dir.filePath(named[0])).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(probe >= 0);
    // A shared lock is refused only while someone holds an exclusive one. LOCK_NB makes the call
    // return at once instead of waiting for the holder.
    QCOMPARE(::flock(probe, LOCK_SH | LOCK_NB), -1); // as another run's sweep finds it
    ::close(probe);

    ReplacementFile second(ReplacementFile::Naming::NamedFromTheStart);
    // Opening clears strays from the folder, so this is the moment the first run's file is at
    // risk.
    QVERIFY(second.open(target).ok());
    QVERIFY(QFileInfo::exists(dir.filePath(named[0])));
    // Written after the second run's open(), so the committed row also shows that the first file
    // is still the one that reaches the target.
    QCOMPARE(first.device().write("first"), 5);
    if (committed) {
        const IoResult done = first.commit();
        QVERIFY2(done.ok(), qPrintable(done.reason));
        QCOMPARE(fileContents(target), QByteArray("first"));
    } else {
        first.discard();
    }
    // The second run ends without a trace either way. Only a commit by the first leaves
    // banner.txt; after its discard the folder is empty, as there was no target before.
    second.discard();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             committed ? QStringList{QStringLiteral("banner.txt")} : QStringList());
}

void TestReplacementFile::ownerIsKeptWhereTheProcessMayGiveIt_data()
{
    QTest::addColumn<int>("owner"); // of the file replaced
    QTest::addColumn<int>("group");
    for (const char *naming : kNamings) {
        QTest::addRow("%s: another user's file", naming) << 12345 << 12345;
        // The owner stays the process's own user, so only the group has to be carried over.
        QTest::addRow("%s: another group only", naming) << int(::geteuid()) << 54321;
    }
}

void TestReplacementFile::ownerIsKeptWhereTheProcessMayGiveIt()
{
    // The test skips itself row by row for other users, because the chown() below would fail for
    // them.
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another user");
    QFETCH(int, owner);
    QFETCH(int, group);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("banner.txt"));
    const QByteArray encoded = QFile::encodeName(target);
    QFile previous(target);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.close();
    QCOMPARE(::chown(encoded.constData(), uid_t(owner), gid_t(group)), 0);
    // Fixes the mode whatever the umask, so the last check can tell that carrying the owner over
    // did not change the permissions.
    QCOMPARE(::chmod(encoded.constData(), 0640), 0);

    ReplacementFile file(namingOf(QTest::currentDataTag()));
    QVERIFY(file.open(target).ok());
    QVERIFY(file.commit().ok());
    struct stat status = {};
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    QCOMPARE(int(status.st_uid), owner);
    QCOMPARE(int(status.st_gid), group);
    QCOMPARE(int(status.st_mode & 07777), 0640);
}

// Needs no display, as it runs on a QCoreApplication. The moc file is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReplacementFile)
#include "tst_replacement_file_unix.moc"
