/*
 * Checks on real files that a banner is written completely or leaves the previous one as it was.
 * BannerFile is driven in the order open, writeLine, commit, and writeBannerFile is run around it
 * with a fake renderer or a hand-written run. Failures come back as an IoResult holding the path
 * tried and the reason, which the tests compare along with the bytes on disk. Pipes and devices
 * are the exception to replacement: they are written in place. Some cases skip where the platform
 * or missing privileges rule them out.
 */
#include "engine/banner_file.h"
#include "engine/banner_settings.h"
#include "fake_renderer.h"
#include "file_contents.h"
#include "recording_sinks.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/sysmacros.h>
#endif

using namespace orvendal;
using namespace orvendal::testing;

// Lets the type be a test data column. The macro has to stand outside every namespace and before
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(orvendal::BannerEncoding)

namespace {

// The non-ASCII name puts the conversion of file names to the system's encoding into each test
// that uses it.
QString bannerFilePath(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("Vorlett（無題）.txt"));
}

// Returns the first failure and leaves the rest undone. On such an early return the BannerFile is
// destroyed without a commit, so a regular file already at the path keeps its contents.
IoResult writeBanner(const QString &path, const QStringList &lines)
{
    BannerFile file;
    if (IoResult opened = file.open(path); !opened.ok())
        return opened;
    for (const QString &line : lines)
        if (IoResult written = file.writeLine(line); !written.ok())
            return written;
    return file.commit();
}

}  // namespace

// Qt Test calls the slot ending in _data first and then runs its partner once for each row, so
// QFETCH names must match the columns. The cases work in temporary directories of their own; the
// umask, standard output and mounts reach beyond them and are put back by the test that changes
// them.
class TestBannerFile : public QObject {
    Q_OBJECT

private slots:
    void linesEndWithCrLf();
    void replacesALongerFile();
    void fullWidthReplacementIsEncoded();
    void utf8FileStartsWithItsMark();
    void encodingHoldsEveryCharacter_data();
    void encodingHoldsEveryCharacter();
    void runWithoutRoomInTheCodePageIsUtf8();
    void failure_data();
    void failure();
    void failedFileRefusesFurtherLines();
    void replacedWholeOrNotAtAll_data();
    void replacedWholeOrNotAtAll();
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
    void fullDiskKeepsThePreviousBanner_data();
    void fullDiskKeepsThePreviousBanner();
    void bannerFileOfARun_data();
    void bannerFileOfARun();
    void unopenedFileStartsNoRun();
};

void TestBannerFile::linesEndWithCrLf()
{
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    const QStringList lines(7, QStringLiteral(" ^a "));
    QVERIFY(writeBanner(path, lines).ok());
    const QByteArray bytes = fileContents(path);
    // The outer spaces stay, and the last line is ended like the others: 7 lines of 6 bytes make
    // 42. A text-mode file on Windows would turn \n into \r\n and give \r\r\n here.
    QCOMPARE(bytes, QByteArray(" ^a \r\n").repeated(7));
    QCOMPARE(bytes.count("\r\n"), 7);
}

void TestBannerFile::replacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    // 50 lines of 26 characters and 2 line-end bytes make 1400 bytes; the second run needs 7.
    // Writing over the start without truncating would leave the old tail behind.
    QVERIFY(writeBanner(path, QStringList(50, QStringLiteral("long line of the first run"))).ok());
    QVERIFY(writeBanner(path, {QStringLiteral("short")}).ok());
    QCOMPARE(fileContents(path), QByteArray("short\r\n"));
}

void TestBannerFile::fullWidthReplacementIsEncoded()
{
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(path, {QStringLiteral(" ＠＠ ")}).ok());
#ifdef Q_OS_WIN
    // The ANSI code page: Shift_JIS on a Japanese Windows.
    if (GetACP() != 932)
        QSKIP("The ANSI code page is not 932 (the test is run with LANG=ja_JP.UTF-8 under Wine)");
    QCOMPARE(fileContents(path), QByteArray(" \x81\x97\x81\x97 \r\n")); // U+FF20 in CP932
#else
    QCOMPARE(fileContents(path), QByteArray(" \xEF\xBC\xA0\xEF\xBC\xA0 \r\n")); // U+FF20 in UTF-8
#endif
}

void TestBannerFile::utf8FileStartsWithItsMark()
{
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    BannerFile file;
    QVERIFY(file.open(path, BannerEncoding::Utf8WithBom).ok());
    QVERIFY(file.writeLine(QStringLiteral(" 😀")).ok());
    QVERIFY(file.writeLine(QStringLiteral("😀 ")).ok());
    QVERIFY(file.commit().ok());
    // The mark stands once, before the first line only. Each emoji is two UTF-16 units in the
    // QString but has to come out as one 4-byte sequence, not as two converted halves.
    QCOMPARE(fileContents(path), QByteArray("\xEF\xBB\xBF \xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80 \r\n"));
}

void TestBannerFile::encodingHoldsEveryCharacter_data()
{
    // What each code page holds; UTF-8 (Linux) holds them all.
    QTest::addColumn<QString>("characters");
    // Each row gives the answer expected under either code page, since the machine running the
    // test decides which one applies.
    QTest::addColumn<BannerEncoding>("inCp932");
    QTest::addColumn<BannerEncoding>("inCp1252");
    constexpr auto system = BannerEncoding::SystemCodePage;
    constexpr auto utf8 = BannerEncoding::Utf8WithBom;
    QTest::newRow("the automatic glyphs") << QStringLiteral(" .,^'`\"_aVrxnYeT1") << system << system;
    QTest::newRow("full-width at and ideographic space") << QStringLiteral("＠\u3000") << system << utf8;
    QTest::newRow("kanji") << QStringLiteral("米 ") << system << utf8;
    // CP932 has no é; Windows may put a plain e in its place when converting, and such a
    // substitute has to count as not held.
    QTest::newRow("accented Latin: no best-fit look-alike") << QStringLiteral("é ") << utf8 << system;
    QTest::newRow("emoji outside the BMP") << QStringLiteral("😀\u3000") << utf8 << utf8;
}

void TestBannerFile::encodingHoldsEveryCharacter()
{
    QFETCH(QString, characters);
#ifdef Q_OS_WIN
    QFETCH(BannerEncoding, inCp932);
    QFETCH(BannerEncoding, inCp1252);
    const UINT codePage = GetACP();
    if (codePage != 932 && codePage != 1252)
        QSKIP("Only code pages 932 and 1252 are tabled");
    QCOMPARE(bannerEncodingFor(characters), codePage == 932 ? inCp932 : inCp1252);
#else
    QCOMPARE(bannerEncodingFor(characters), BannerEncoding::SystemCodePage);
#endif
}

void TestBannerFile::runWithoutRoomInTheCodePageIsUtf8()
{
    // An emoji replacement: CP932 and CP1252 lack it, UTF-8 has it.
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    BannerSettings settings;
    settings.text = QStringLiteral("X");
    settings.fontSize = 20;
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = QStringLiteral("😀");
    FakeRenderer renderer;
    renderer.setArt(QStringLiteral("X"), {"##", "##"});
    RecordingProgressSink progress;
    // No encoding is passed: it has to be worked out from the settings, here because of the
    // replacement character, before the first byte is written, as the mark can only stand at the
    // start.
    QVERIFY(writeBannerFile(path, settings, renderer, progress).ok());
    const QByteArray bytes = fileContents(path);
    const QByteArray mark("\xEF\xBB\xBF");
#ifdef Q_OS_WIN
    QVERIFY2(bytes.startsWith(mark), "UTF-8 with its mark where the code page lacks the emoji");
#else
    QVERIFY2(!bytes.startsWith(mark), "the system's UTF-8 has no mark");
#endif
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("😀")));
}

void TestBannerFile::failure_data()
{
    // Root writes into read-only folders, so these are failures that hold for root too.
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a directory where the file should be") << "directory";
    QTest::newRow("a parent that is a regular file") << "file parent";
    QTest::newRow("a parent that does not exist") << "missing parent";
#ifdef Q_OS_UNIX
    // QFile::link makes a shell shortcut on Windows, no link the system follows.
    QTest::newRow("a symlink loop in the file's place") << "symlink loop";
#endif
}

void TestBannerFile::failure()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    QString path = bannerFilePath(dir.path());
    if (obstacle == "directory") {
        // A file cannot be renamed over a folder, so open has to refuse at once rather than let a
        // whole run go by and fail at commit.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    } else if (obstacle == "file parent") {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = bannerFilePath(plain.fileName());
    } else if (obstacle == "symlink loop") {
        // QFile::link takes the target first and the new link second. The first link dangles until
        // the second one, pointing back, closes the loop.
        QVERIFY(QFile::link(path, path + ".other"));
        QVERIFY(QFile::link(path + ".other", path));
    } else {
        path = bannerFilePath(dir.filePath(QStringLiteral("gone")));
    }

    BannerFile file;
    const IoResult opened = file.open(path);
    QVERIFY(!opened.ok());
    // The path given is the one named, even in the loop, where following the links leads to no
    // file.
    QCOMPARE(opened.path, path);
    QVERIFY2(!opened.reason.isEmpty(), "the system's reason is passed on");
    // A commit after a failed open has to fail too, or a caller that checks just the last result
    // would take the banner for written.
    QVERIFY(!file.commit().ok());
}

void TestBannerFile::failedFileRefusesFurtherLines()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    BannerFile file;
    QVERIFY(!file.open(bannerFilePath(dir.path())).ok());
    // takeLine answers with a bare bool, the form a run gets through LineSink, while writeLine
    // gives the full IoResult. Both have to refuse without an open file.
    QVERIFY(!file.takeLine(QStringLiteral("line")));
    QVERIFY(!file.writeLine(QStringLiteral("line")).ok());
}

void TestBannerFile::fullDiskKeepsThePreviousBanner_data()
{
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("banner on the full disk") << false;
    QTest::newRow("symlink onto the full disk") << true;
}

void TestBannerFile::fullDiskKeepsThePreviousBanner()
{
#ifdef Q_OS_LINUX
    // A real file system that fills up in the middle of a block of lines.
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    // Created only after the mount succeeded, and after dir, so it runs first at scope end: the
    // folder cannot be removed while something is mounted on it.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    QFETCH(bool, throughSymlink);
    const QString target = bannerFilePath(mountPoint);
    const QByteArray previous = "the previous banner\r\n";
    QVERIFY(writeBanner(target, {QStringLiteral("the previous banner")}).ok());
    QString path = target;
    if (throughSymlink) {
        // The link lies outside the small file system, so only its target is short of space.
        path = bannerFilePath(dir.path());
        QVERIFY(QFile::link(target, path));
    }

    BannerFile file;
    QVERIFY(file.open(path).ok());
    const QString line(1000, u'a');
    // 200 lines of 1002 bytes make 200400, about three times the 65536 bytes there are. The loop
    // ends at the first refused line, and commit has to report that earlier failure.
    for (int i = 0; i < 200 && file.writeLine(line).ok(); ++i) {
    }
    const IoResult closed = file.commit();
    QVERIFY(!closed.ok());
    QCOMPARE(closed.path, target); // the file tried, where the link leads
    QCOMPARE(closed.reason, qt_error_string(ENOSPC)); // not the short write's "Unknown error"
    QCOMPARE(fileContents(target), previous);
    QVERIFY(QFileInfo(path).isSymLink() == throughSymlink);
    // Whatever part of the new banner reached the disk has to be gone, hidden files included, or
    // it would go on filling the disk.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
#else
    QSKIP("needs Linux mounts");
#endif
}

void TestBannerFile::replacedWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("closed: the new banner") << "close" << QByteArray("new 1\r\nnew 2\r\n");
    QTest::newRow("discarded: the previous banner") << "discard" << QByteArray("old\r\n");
    QTest::newRow("abandoned: the previous banner") << "abandon" << QByteArray("old\r\n");
}

void TestBannerFile::replacedWholeOrNotAtAll()
{
    QFETCH(QString, ending);
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(path, {QStringLiteral("old")}).ok());
    {
        // The inner scope ends before the checks because an abandoned file has neither commit nor
        // discard called: its destructor alone has to drop the new lines.
        BannerFile file;
        QVERIFY(file.open(path).ok());
        QVERIFY(file.writeLine(QStringLiteral("new 1")).ok());
        QVERIFY(file.writeLine(QStringLiteral("new 2")).ok());
        QCOMPARE(fileContents(path), QByteArray("old\r\n")); // nothing shows until the end
        if (ending == "close")
            QVERIFY(file.commit().ok());
        else if (ending == "discard")
            file.discard();
    }
    QTEST(fileContents(path), "expected");
    // No temporary file may stay beside the banner, whichever way the writing ended.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

void TestBannerFile::symlinkTargetIsReplaced()
{
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shell shortcut on Windows, no link the system follows");
#endif
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(target, {QStringLiteral("old")}).ok());
    QVERIFY(QFile::link(target, path));
    QVERIFY(writeBanner(path, {QStringLiteral("new")}).ok());
    // Renaming the new file over the link itself would leave a regular file here and the old text
    // in elsewhere.txt.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(fileContents(target), QByteArray("new\r\n"));
}

void TestBannerFile::linkFailuresNameTheTarget_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("error");
    QTest::newRow("the target's folder is missing") << "missing folder" << false << ENOENT;
    QTest::newRow("a relative link into a missing folder") << "missing folder" << true << ENOENT;
    QTest::newRow("the target's folder is a file") << "file folder" << false << ENOTDIR;
    QTest::newRow("the target is a folder") << "folder" << false << EISDIR;
    QTest::newRow("the target's folder is read-only") << "read-only folder" << false << EROFS;
}

void TestBannerFile::linkFailuresNameTheTarget()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are made by the system's own rules on Unix only");
#endif
    QFETCH(QString, obstacle);
    QFETCH(bool, relative);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("elsewhere"));
    const QString target = QDir(folder).filePath(QStringLiteral("banner.txt"));
    const QString path = bannerFilePath(dir.path());
    // A missing folder needs no branch here: nothing is created, so the link simply dangles.
    if (obstacle == "file folder") {
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else if (obstacle == "folder") {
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
    // Registered after the mount, so a skip there does not try to unmount; the test on obstacle
    // limits it to the one row that mounted something.
    const auto unmount = qScopeGuard([&] {
        if (obstacle == "read-only folder")
            QProcess::execute(QStringLiteral("umount"), {folder});
    });
    // The relative link holds elsewhere/banner.txt, which the system resolves from the link's own
    // folder, not from the working directory.
    QVERIFY(QFile::link(relative ? QDir(dir.path()).relativeFilePath(target) : target, path));

    const IoResult written = writeBanner(path, {QStringLiteral("a")});
    QVERIFY(!written.ok());
    // The absolute target is expected for the relative link too, so the message names the place
    // where the obstacle is.
    QCOMPARE(written.path, target);
    QCOMPARE(written.reason, qt_error_string(error));
    QVERIFY(QFileInfo(path).isSymLink());
}

void TestBannerFile::namesUpToNameMaxAreReplaced_data()
{
    // UTF-8 takes 3 bytes for each of these characters.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("error"); // 0: replaced
    // The length in bytes is 3 times the count plus the ASCII rest: 64 and long.txt give 192 + 8 =
    // 200, 83 and a.txt give 249 + 5 = 254.
    const auto named = [](int characters, const char *rest) {
        return QString(characters, u'題') + QLatin1String(rest);
    };
    QTest::newRow("200 bytes") << named(64, "long.txt") << 200 << 0;
    QTest::newRow("249 bytes: QSaveFile's six more do not fit") << named(83, "") << 249 << 0;
    QTest::newRow("254 bytes") << named(83, "a.txt") << 254 << 0;
    // No byte is left for a suffix, so a temporary name made by lengthening this one could not be
    // created.
    QTest::newRow("255 bytes: NAME_MAX") << named(85, "") << 255 << 0;
    QTest::newRow("256 bytes: the system's reason") << named(85, "a") << 256 << ENAMETOOLONG;
}

void TestBannerFile::namesUpToNameMaxAreReplaced()
{
#ifndef Q_OS_UNIX
    QSKIP("NAME_MAX counts bytes on Unix; Windows counts UTF-16 units of the whole path");
#endif
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(int, error);
    // Guards the table: with a file name encoding other than UTF-8 the sizes would differ and the
    // limits would be missed.
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The 256-byte name is left out because the system could not create this file either.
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
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        return;
    }
    QVERIFY2(written.ok(), qPrintable(written.reason));
    QCOMPARE(fileContents(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestBannerFile::permissionsAsQSaveFileLeavesThem_data()
{
    QTest::addColumn<int>("previousMode"); // -1: no file before
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expectedMode");
    // 0666 & ~022 = 0644, and in the next row 0666 & ~077 = 0600.
    QTest::newRow("a new file: 0666 less the umask 022") << -1 << 022 << 0644;
    QTest::newRow("a new file: 0666 less the umask 077") << -1 << 077 << 0600;
    // Applying the umask 077 to 0640 would give 0600, so this row fails if the old mode is not
    // restored exactly.
    QTest::newRow("a replaced file keeps 0640, whatever the umask") << 0640 << 077 << 0640;
    QTest::newRow("a replaced file keeps 0604") << 0604 << 022 << 0604;
    QTest::newRow("a replaced file keeps 0755") << 0755 << 022 << 0755;
}

void TestBannerFile::permissionsAsQSaveFileLeavesThem()
{
#ifdef Q_OS_UNIX
    QFETCH(int, previousMode);
    QFETCH(int, umask);
    QFETCH(int, expectedMode);
    QTemporaryDir dir;
    // The mask belongs to the whole process. The guard puts it back even when a check returns
    // early, so later tests create files as usual. The local umask hides the function, hence the
    // leading colons.
    const mode_t savedMask = ::umask(mode_t(umask));
    const auto restoreMask = qScopeGuard([&] { ::umask(savedMask); });
    // Keeps the permission, setuid, setgid and sticky bits without the file type; -1 marks a
    // failed stat and equals no expected mode.
    const auto modeOf = [](const QString &file) {
        struct stat status = {};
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
        // chmod ignores the umask, which would have cut the mode at creation.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(previousMode)), 0);
    }

    QVERIFY(writeBanner(ours, {QStringLiteral("new")}).ok());
    QSaveFile reference(qts);
    QVERIFY(reference.open(QIODevice::WriteOnly));
    QVERIFY(reference.write("new\r\n") > 0);
    QVERIFY(reference.commit());

    QCOMPARE(modeOf(ours), expectedMode);
    QCOMPARE(modeOf(ours), modeOf(qts));
#else
    QSKIP("needs Unix permissions");
#endif
}

void TestBannerFile::specialFileIsWrittenInPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("character device") << "device";
}

void TestBannerFile::specialFileIsWrittenInPlace()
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

    // Nobody reads while this writes; the pipe's 6 bytes wait in its buffer.
    const IoResult written = writeBanner(path, {QStringLiteral("a"), QStringLiteral("b")});
    if (reader >= 0) {
        char bytes[64];
        // Ends at 0, which read returns once the writer has closed the pipe and the buffer is
        // empty.
        for (ssize_t n; (n = ::read(reader, bytes, sizeof bytes)) > 0;)
            received.append(bytes, n);
        ::close(reader);
    }
    QVERIFY2(written.ok(), qPrintable(written.reason));
    if (kind == "fifo")
        QCOMPARE(received, QByteArray("a\r\nb\r\n"));
    // Still the same kind of thing: never renamed over.
    struct stat status = {};
    QVERIFY(::lstat(encoded.constData(), &status) == 0);
    QVERIFY(kind == "fifo" ? S_ISFIFO(status.st_mode) : S_ISCHR(status.st_mode));
    // QDir::System is needed for Qt to list pipes and device files; without it the entry itself
    // would be missing.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(path).fileName()});
#else
    QSKIP("needs Linux special files");
#endif
}

void TestBannerFile::specialOutputsWithoutAName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe nobody reads: refused at once, not waited on") << "unread fifo";
    QTest::newRow("/proc/self/fd/N of a pipe") << "proc fd";
    QTest::newRow("/dev/stdout of a pipe") << "dev stdout";
}

void TestBannerFile::specialOutputsWithoutAName()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    if (kind == "unread fifo") {
        const QString path = bannerFilePath(dir.path());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const IoResult written = writeBanner(path, {QStringLiteral("a")});
        QVERIFY(!written.ok());
        QCOMPARE(written.path, path);
        // The program's own sentence, that no program is reading the pipe, is expected in place of
        // a system text.
        QCOMPARE(written.reason, QStringLiteral("このパイプを読んでいるプログラムがありません"));
        return;
    }
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    // Kept so that descriptor 1 can be restored before the written result is checked: a failing
    // QVERIFY prints and returns, and its message would otherwise end in the pipe.
    const int savedOut = ::dup(1);
    if (kind == "dev stdout")
        ::dup2(ends[1], 1);
    // Both names lead through links to a pipe that has no place in a folder, so following them to
    // a target path and replacing that cannot work.
    const QString path = kind == "proc fd" ? QStringLiteral("/proc/self/fd/%1").arg(ends[1]) : "/dev/stdout";
    const IoResult written = writeBanner(path, {QStringLiteral("a"), QStringLiteral("b")});
    ::dup2(savedOut, 1);
    ::close(savedOut);
    ::close(ends[1]);
    QVERIFY2(written.ok(), qPrintable(written.reason));
    char bytes[64];
    // One read is enough for 6 bytes. With the write ends closed above it returns 0 rather than
    // wait if nothing was written.
    const ssize_t n = ::read(ends[0], bytes, sizeof bytes);
    ::close(ends[0]);
    QCOMPARE(QByteArray(bytes, int(std::max<ssize_t>(n, 0))), QByteArray("a\r\nb\r\n"));
#else
    QSKIP("needs Linux special files");
#endif
}

void TestBannerFile::fullDeviceSaysNoSpace()
{
#ifdef Q_OS_LINUX
    // /dev/full refuses every write with "No space left on device", for root too.
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    BannerFile file;
    QVERIFY(file.open(path).ok());
    (void)file.writeLine(QStringLiteral("line")); // may wait in memory until close
    const IoResult closed = file.commit();
    QVERIFY(!closed.ok());
    // Here the link is named, not /dev/full, unlike a link to a regular file, where the target is.
    QCOMPARE(closed.path, path);
    QCOMPARE(closed.reason, qt_error_string(ENOSPC));
    QVERIFY(QFileInfo(path).isSymLink());
#else
    QSKIP("needs /dev/full");
#endif
}

void TestBannerFile::bannerFileOfARun_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("linesCounted");
    // The mark's banner at 20 points: 7 lines of 14 cells, the first two inked.
    const QByteArray blank = QByteArray(14, ' ') + "\r\n";
    const QByteArray first = "#" + QByteArray(13, ' ') + "\r\n";
    QTest::newRow("completed: the whole banner") << "complete" << first + blank.repeated(6) << 7;
    QTest::newRow("stopped: the lines finished so far") << "stop" << first + blank << 2;
    QTest::newRow("a refused line: the previous banner") << "refuse" << QByteArray("old\r\n") << 0;
    // A stop with no line finished may not replace the old banner with an empty file.
    QTest::newRow("stopped before its first line: the previous banner")
        << "stop before a line" << QByteArray("old\r\n") << 0;
    QTest::newRow("no picture to draw in: the previous banner") << "no picture" << QByteArray("old\r\n") << 0;
}

void TestBannerFile::bannerFileOfARun()
{
    QFETCH(QString, ending);
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(path, {QStringLiteral("old")}).ok());
    BannerSettings settings;
    settings.text = QStringLiteral("X");
    settings.fontSize = 20;
    settings.glyphMode = GlyphMode::Specified;
    settings.replacement = QStringLiteral("#");
    FakeRenderer renderer;
    renderer.setArt(QStringLiteral("X"), {"##", "##"});
    RecordingProgressSink progress;
    // A stop after 3 yields leaves 2 lines finished, after 1 none; with -1 the run is not stopped.
    progress.stopAfterYields = ending == "stop" ? 3 : ending == "stop before a line" ? 1 : -1;
    if (ending == "no picture")
        renderer.refusePictures();
    QList<int> counted;
    const auto onLine = [&counted](int lines) { counted.append(lines); };

    BannerFileOutcome outcome;
    if (ending == "refuse") {
        // A run that wrote a line, then had one refused.
        outcome = writeBannerFile(path, [](LineSink &file) {
            (void)file.takeLine(QStringLiteral("new"));
            // The run claims one line, but its outcome decides: after SinkFailed the line already
            // taken is thrown away with the new file.
            return RunResult{RunOutcome::SinkFailed, 1};
        });
    } else {
        outcome = writeBannerFile(path, settings, renderer, progress, onLine);
    }
    // ok() holds in all the rows, the refused and stopped runs included: it speaks of the file,
    // and how the run went is in run.outcome.
    QVERIFY2(outcome.ok(), qPrintable(outcome.file.reason));
    QCOMPARE(outcome.file.path, path);
    QCOMPARE(outcome.run.outcome, ending == "complete"                              ? RunOutcome::Completed
                                   : ending == "stop" || ending == "stop before a line" ? RunOutcome::Stopped
                                   : ending == "no picture"                             ? RunOutcome::NoPicture
                                                                                        : RunOutcome::SinkFailed);
    QTEST(fileContents(path), "expected");
    QFETCH(int, linesCounted);
    QList<int> expectedCounts;
    // onLine gets the running total, not steps: 2 lines give 1 and 2, and 0 lines give an empty
    // list.
    for (int line = 1; line <= linesCounted; ++line)
        expectedCounts.append(line);
    QCOMPARE(counted, expectedCounts);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

void TestBannerFile::unopenedFileStartsNoRun()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    const QString path = bannerFilePath(dir.path());
    bool ran = false;
    const BannerFileOutcome outcome = writeBannerFile(path, [&ran](LineSink &) {
        ran = true;
        return RunResult{};
    });
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.file.path, path);
    QVERIFY(!outcome.file.reason.isEmpty());
    // The run was not started, yet its outcome reads SinkFailed rather than Completed, so a caller
    // that looks at the run alone does not take it for a success.
    QCOMPARE(outcome.run.outcome, RunOutcome::SinkFailed);
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(TestBannerFile)
#include "tst_banner_file.moc"
