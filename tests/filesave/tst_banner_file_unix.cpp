// The banner file where the system has links that it follows, permission
// bits, a NAME_MAX in bytes and special files: devices and pipes, which are
// written in place. Some need Linux's mounts, /proc or /dev/full.
#include "filesave/banner_file.h"
#include "banner_file_writing.h"
#include "file_contents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

using namespace orvendal;
using namespace orvendal::testing;

// Each test sets up its obstacle in a temporary folder and writes through BannerFile, then checks
// the path and the reason reported as well as what is left on disk. Expected reasons are mostly
// built with qt_error_string from the errno value, so they follow the system's wording. Tests skip
// where the platform or the user's rights cannot provide the mount or the device they need.
class TestBannerFileOnUnix : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsThePreviousBanner_data();
    void fullDiskKeepsThePreviousBanner();
    void symlinkTargetIsReplaced();
    void linkFailuresNameTheTarget_data();
    void linkFailuresNameTheTarget();
    void namesUpToNameMaxAreReplaced_data();
    void namesUpToNameMaxAreReplaced();
    void permissionsAsQSaveFileLeavesThem_data();
    void permissionsAsQSaveFileLeavesThem();
    void specialFileIsWrittenInPlace_data();
    void specialFileIsWrittenInPlace();
    void specialOutputsWithoutAName_data();
    void specialOutputsWithoutAName();
    void fullDeviceSaysNoSpace();
};

void TestBannerFileOnUnix::fullDiskKeepsThePreviousBanner_data()
{
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("banner on the full disk") << false;
    QTest::newRow("symlink onto the full disk") << true;
}

void TestBannerFileOnUnix::fullDiskKeepsThePreviousBanner()
{
#ifdef Q_OS_LINUX
    // A real file system that fills up in the middle of a block of lines.
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    // A result other than 0 covers both a refused mount and a mount program that could not be
    // started.
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    // Declared after the temporary folder and before the banner file, so on leaving, the file is
    // closed first, then the disk is unmounted, and the folder is removed last.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    QFETCH(bool, throughSymlink);
    const QString target = bannerFilePath(mountPoint);
    const QByteArray previous = "the previous banner\r\n";
    QVERIFY(writeBanner(target, {QStringLiteral("the previous banner")}).ok());
    QString path = target;
    if (throughSymlink) {
        // The link lies outside the small disk and the banner on it, so the space runs out where
        // the link leads.
        path = bannerFilePath(dir.path());
        QVERIFY(QFile::link(target, path));
    }

    BannerFile file;
    QVERIFY(file.open(path).ok());
    const QString line(1000, u'a');
    // 200 lines of 1002 bytes are about 200 KB, three times what the 64 KiB disk holds, so the
    // space must run out. The loop ends at the first refused line, if a refusal shows before the
    // commit.
    for (int i = 0; i < 200 && file.writeLine(line).ok(); ++i) {
    }
    // An earlier write may already have failed; the commit must still fail and give that first
    // reason.
    const IoResult closed = file.commit();
    QVERIFY(!closed.ok());
    QCOMPARE(closed.path, target); // the file tried, where the link leads
    QCOMPARE(closed.reason, qt_error_string(ENOSPC)); // not the short write's "Unknown error"
    QCOMPARE(fileContents(target), previous);
    // The link must still be a link, and the plain path must not have become one.
    QVERIFY(QFileInfo(path).isSymLink() == throughSymlink);
    // On a full disk a temporary file left behind would keep the space taken, so the banner has to
    // be alone there.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
#else
    QSKIP("needs Linux mounts");
#endif
}

void TestBannerFileOnUnix::symlinkTargetIsReplaced()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(target, {QStringLiteral("old")}).ok());
    QVERIFY(QFile::link(target, path));
    QVERIFY(writeBanner(path, {QStringLiteral("new")}).ok());
    // Renaming the new file over the path would put a regular file in the link's place and leave
    // the target old.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(fileContents(target), QByteArray("new\r\n"));
}

void TestBannerFileOnUnix::linkFailuresNameTheTarget_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("error");
    QTest::newRow("the target's folder is missing") << "missing folder" << false << ENOENT;
    // Reported with the full path of the target, although the link itself holds a relative one.
    QTest::newRow("a relative link into a missing folder") << "missing folder" << true << ENOENT;
    QTest::newRow("the target's folder is a file") << "file folder" << false << ENOTDIR;
    QTest::newRow("the target is a folder") << "folder" << false << EISDIR;
    // EROFS and not EACCES, as it is the mount that refuses and not the permission bits.
    QTest::newRow("the target's folder is read-only") << "read-only folder" << false << EROFS;
}

void TestBannerFileOnUnix::linkFailuresNameTheTarget()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, relative);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("elsewhere"));
    const QString target = QDir(folder).filePath(QStringLiteral("banner.txt"));
    const QString path = bannerFilePath(dir.path());
    // The missing folder needs no branch: nothing is made, so the link leads nowhere.
    if (obstacle == "file folder") {
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else if (obstacle == "folder") {
        // This makes a folder named banner.txt, together with the folder around it.
        QVERIFY(QDir().mkpath(target));
    } else if (obstacle == "read-only folder") {
#ifdef Q_OS_LINUX
        // Permission bits do not stop root: a read-only mount stops everyone.
        QVERIFY(QDir().mkpath(folder));
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "ro,size=16k", "tmpfs", folder}) != 0)
            QSKIP("mounting a read-only tmpfs is not allowed here");
#else
        QSKIP("needs Linux mounts");
#endif
    }
    // Set up after the mount, so a skip above unmounts nothing, and run before the temporary
    // folder is removed.
    const auto unmount = qScopeGuard([&] {
        if (obstacle == "read-only folder")
            QProcess::execute(QStringLiteral("umount"), {folder});
    });
    // A relative link is resolved from the folder it lies in, not from the working directory, so
    // the target is expressed relative to that folder.
    QVERIFY(QFile::link(relative ? QDir(dir.path()).relativeFilePath(target) : target, path));

    const IoResult written = writeBanner(path, {QStringLiteral("a")});
    QVERIFY(!written.ok());
    // The message has to name the file that could not be written; the link's own path would hide
    // where the trouble is.
    QCOMPARE(written.path, target);
    QCOMPARE(written.reason, qt_error_string(error));
    QVERIFY(QFileInfo(path).isSymLink());
}

void TestBannerFileOnUnix::namesUpToNameMaxAreReplaced_data()
{
    // UTF-8 takes 3 bytes for each of these characters.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("error"); // 0: replaced
    // The byte count is three times the characters plus the ASCII rest: 64 * 3 + 8 = 200, 83 * 3 +
    // 5 = 254, 85 * 3 = 255, and one letter more makes 256.
    const auto named = [](int characters, const char *rest) {
        return QString(characters, u'題') + QLatin1String(rest);
    };
    QTest::newRow("200 bytes") << named(64, "long.txt") << 200 << 0;
    QTest::newRow("249 bytes: QSaveFile's six more do not fit") << named(83, "") << 249 << 0;
    QTest::newRow("254 bytes") << named(83, "a.txt") << 254 << 0;
    // No longer name fits in the same folder, so a temporary name made by adding to this one would
    // be refused by the system.
    QTest::newRow("255 bytes: NAME_MAX") << named(85, "") << 255 << 0;
    QTest::newRow("256 bytes: the system's reason") << named(85, "a") << 256 << ENAMETOOLONG;
}

void TestBannerFileOnUnix::namesUpToNameMaxAreReplaced()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(int, error);
    // Checks the row itself: where file names are not encoded as UTF-8, the sizes would be others
    // and the limits would not be met.
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The previous file is written by plain QFile, which shows that the system accepts the name
    // before BannerFile is tried with it.
    if (error == 0) {
        QFile previous(path);
        QVERIFY2(previous.open(QIODevice::WriteOnly), qPrintable(previous.errorString()));
        QVERIFY(previous.write("a longer previous banner\r\n") > 0);
    }

    const IoResult written = writeBanner(path, {QStringLiteral("new")});
    if (error != 0) {
        QVERIFY(!written.ok());
        QCOMPARE(written.path, path);
        QCOMPARE(written.reason, qt_error_string(error));
        // A name that is too long must not be cut to one that fits, nor leave a temporary file.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        return;
    }
    QVERIFY2(written.ok(), qPrintable(written.reason));
    QCOMPARE(fileContents(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestBannerFileOnUnix::permissionsAsQSaveFileLeavesThem_data()
{
    // Modes are octal, as in chmod.
    QTest::addColumn<int>("previousMode"); // -1: no file before
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expectedMode");
    // 0666 with the bits of 022 taken away is 0644: the group and the others lose their write bit.
    QTest::newRow("a new file: 0666 less the umask 022") << -1 << 022 << 0644;
    QTest::newRow("a new file: 0666 less the umask 077") << -1 << 077 << 0600;
    // The umask 077 would cut a newly made file to 0600, so the group's read bit shows that the
    // old mode was carried over.
    QTest::newRow("a replaced file keeps 0640, whatever the umask") << 0640 << 077 << 0640;
    QTest::newRow("a replaced file keeps 0604") << 0604 << 022 << 0604;
    QTest::newRow("a replaced file keeps 0755") << 0755 << 022 << 0755;
}

void TestBannerFileOnUnix::permissionsAsQSaveFileLeavesThem()
{
    QFETCH(int, previousMode);
    QFETCH(int, umask);
    QFETCH(int, expectedMode);
    QTemporaryDir dir;
    // umask returns the mask it replaces. The mask belongs to the whole process, so it is put back
    // at the end even when a check fails. The :: is needed because the fetched umask hides the
    // function.
    const mode_t savedMask = ::umask(mode_t(umask));
    const auto restoreMask = qScopeGuard([&] { ::umask(savedMask); });
    const auto modeOf = [](const QString &file) {
        struct stat status = {};
        // 07777 keeps the set-id and sticky bits besides the nine permission bits; -1 stands for a
        // file that cannot be examined and equals no expected mode.
        return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    };
    // The same file written by QSaveFile beside ours, for comparison.
    const QString ours = bannerFilePath(dir.path());
    const QString qts = dir.filePath(QStringLiteral("QSaveFile.txt"));
    for (const QString &file : {ours, qts}) {
        if (previousMode < 0)
            continue;
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.close();
        // chmod is not subject to the umask, so the file has exactly the row's mode, whatever mode
        // it was created with.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(previousMode)), 0);
    }

    QVERIFY(writeBanner(ours, {QStringLiteral("new")}).ok());
    QSaveFile reference(qts);
    QVERIFY(reference.open(QIODevice::WriteOnly));
    QVERIFY(reference.write("new\r\n") > 0);
    QVERIFY(reference.commit());

    QCOMPARE(modeOf(ours), expectedMode);
    // The fixed mode could be met by chance; this ties the result to what the installed Qt does
    // under the same mask.
    QCOMPARE(modeOf(ours), modeOf(qts));
}

void TestBannerFileOnUnix::specialFileIsWrittenInPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("character device") << "device";
}

void TestBannerFileOnUnix::specialFileIsWrittenInPlace()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    const QByteArray encoded = QFile::encodeName(path);
    QByteArray received;
    int reader = -1;
    if (kind == "fifo") {
        QVERIFY(::mkfifo(encoded.constData(), 0600) == 0);
        // Its reader is there before the banner is written, as `cat fifo &` is.
        reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    } else if (::mknod(encoded.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        QSKIP("making a device node (a private /dev/null) needs root");
    }

    // Six bytes fit into the pipe's buffer, so the write ends before anything is read and one
    // thread is enough.
    const IoResult written = writeBanner(path, {QStringLiteral("a"), QStringLiteral("b")});
    if (reader >= 0) {
        char bytes[64];
        // Ends at 0, when no writer has the pipe open, or at -1 on an error; being non-blocking,
        // it cannot hang.
        for (ssize_t n; (n = ::read(reader, bytes, sizeof bytes)) > 0;)
            received.append(bytes, n);
        ::close(reader);
    }
    QVERIFY2(written.ok(), qPrintable(written.reason));
    // The device throws away what it gets, so for it just the result and the kind of file can be
    // checked.
    if (kind == "fifo")
        QCOMPARE(received, QByteArray("a\r\nb\r\n"));
    // Still the same kind of thing: never renamed over.
    struct stat status = {};
    // lstat looks at the path itself, so a link put in its place would not pass for the pipe or
    // device behind it.
    QVERIFY(::lstat(encoded.constData(), &status) == 0);
    QVERIFY(kind == "fifo" ? S_ISFIFO(status.st_mode) : S_ISCHR(status.st_mode));
    // QDir::System is needed to list pipes and devices, which QDir::Files alone leaves out.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(path).fileName()});
#else
    QSKIP("needs Linux special files");
#endif
}

void TestBannerFileOnUnix::specialOutputsWithoutAName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe nobody reads: refused at once, not waited on") << "unread fifo";
    QTest::newRow("/proc/self/fd/N of a pipe") << "proc fd";
    QTest::newRow("/dev/stdout of a pipe") << "dev stdout";
}

void TestBannerFileOnUnix::specialOutputsWithoutAName()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    if (kind == "unread fifo") {
        const QString path = bannerFilePath(dir.path());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // An ordinary open for writing would wait here for a reader that never comes, and the test
        // would hang.
        const IoResult written = writeBanner(path, {QStringLiteral("a")});
        QVERIFY(!written.ok());
        QCOMPARE(written.path, path);
        // The program's own sentence, saying that no program is reading this pipe, and not the
        // system's text for the error.
        QCOMPARE(written.reason, QStringLiteral("このパイプを読んでいるプログラムがありません"));
        return;
    }
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    // Standard output also carries the test's own report, so it is kept aside while descriptor 1
    // is the pipe.
    const int savedOut = ::dup(1);
    if (kind == "dev stdout")
        ::dup2(ends[1], 1);
    // Both paths lead to the write end of the same pipe: one by its descriptor's number, the other
    // through descriptor 1.
    const QString path = kind == "proc fd" ? QStringLiteral("/proc/self/fd/%1").arg(ends[1]) : "/dev/stdout";
    const IoResult written = writeBanner(path, {QStringLiteral("a"), QStringLiteral("b")});
    ::dup2(savedOut, 1);
    ::close(savedOut);
    ::close(ends[1]);
    // Checked after standard output is back, so that a failure is printed there and not into the
    // pipe. The write end is closed by now too, so the read below meets the end of the pipe
    // instead of waiting if nothing was written.
    QVERIFY2(written.ok(), qPrintable(written.reason));
    char bytes[64];
    const ssize_t n = ::read(ends[0], bytes, sizeof bytes);
    ::close(ends[0]);
    // A failed read gives -1, which becomes an empty array here and fails the comparison instead
    // of being used as a length.
    QCOMPARE(QByteArray(bytes, int(std::max<ssize_t>(n, 0))), QByteArray("a\r\nb\r\n"));
#else
    QSKIP("needs Linux special files");
#endif
}

void TestBannerFileOnUnix::fullDeviceSaysNoSpace()
{
#ifdef Q_OS_LINUX
    // /dev/full refuses every write with "No space left on device", for root too.
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    BannerFile file;
    // Opening succeeds because the device refuses writes, not opens, so the failure has to come
    // from a line or the commit.
    QVERIFY(file.open(path).ok());
    (void)file.writeLine(QStringLiteral("line")); // may wait in memory until close
    const IoResult closed = file.commit();
    QVERIFY(!closed.ok());
    // For a device the path given is reported, not /dev/full, unlike a link to a regular file,
    // where the target is named.
    QCOMPARE(closed.path, path);
    QCOMPARE(closed.reason, qt_error_string(ENOSPC));
    // The link has to survive: the device is written in place, and no file may be renamed over the
    // path.
    QVERIFY(QFileInfo(path).isSymLink());
#else
    QSKIP("needs /dev/full");
#endif
}

QTEST_GUILESS_MAIN(TestBannerFileOnUnix)
#include "tst_banner_file_unix.moc"
