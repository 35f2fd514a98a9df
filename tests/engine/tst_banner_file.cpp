#include "banner_file.h"
#include "banner_viewer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace orvendal;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

IoResult WriteBanner(const QString &path, const QStringList &lines)
{
    BannerFile file;
    if (IoResult opened = file.OpenBannerFile(path); !opened.ok())
        return opened;
    for (const QString &line : lines)
        if (IoResult written = file.WriteBannerLine(line); !written.ok())
            return written;
    return file.CloseBannerFile();
}

}  // namespace

class TestBannerFile : public QObject {
    Q_OBJECT

private slots:
    void path_data();
    void path();
    void linesEndWithCrLf();
    void replacesALongerFile();
    void fullWidthReplacementIsEncoded();
    void failure_data();
    void failure();
    void failedFileRefusesFurtherLines();
    void fullDiskReportsTheFailure();
    void fullDiskLeavesOnlyCompleteLines();
    void editorGetsThePathAsOneArgument();
};

void TestBannerFile::path_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain directory") << "/opt/orvendal" << "/opt/orvendal/Vorlett（無題）.txt";
    QTest::newRow("trailing separator") << "/opt/orvendal/" << "/opt/orvendal/Vorlett（無題）.txt";
    QTest::newRow("root: no doubled separator") << "/" << "/Vorlett（無題）.txt";
    QTest::newRow("spaces and quotes kept as they are")
        << "/tmp/a b/\"$(x)\"" << "/tmp/a b/\"$(x)\"/Vorlett（無題）.txt";
}

void TestBannerFile::path()
{
    QFETCH(QString, directory);
    QTEST(BannerFilePath(directory), "path");
}

void TestBannerFile::linesEndWithCrLf()
{
    QTemporaryDir dir;
    const QString path = BannerFilePath(dir.path());
    const QStringList lines(7, QStringLiteral(" ^a "));
    QVERIFY(WriteBanner(path, lines).ok());
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes, QByteArray(" ^a \r\n").repeated(7));
    QCOMPARE(bytes.count("\r\n"), 7);
}

void TestBannerFile::replacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = BannerFilePath(dir.path());
    QVERIFY(WriteBanner(path, QStringList(50, QStringLiteral("long line of the first run"))).ok());
    QVERIFY(WriteBanner(path, {QStringLiteral("short")}).ok());
    QCOMPARE(ReadAll(path), QByteArray("short\r\n"));
}

void TestBannerFile::fullWidthReplacementIsEncoded()
{
    QTemporaryDir dir;
    const QString path = BannerFilePath(dir.path());
    QVERIFY(WriteBanner(path, {QStringLiteral(" ＠＠ ")}).ok());
#ifdef Q_OS_WIN
    QSKIP("The system encoding is the ANSI code page there.");
#endif
    QCOMPARE(ReadAll(path), QByteArray(" \xEF\xBC\xA0\xEF\xBC\xA0 \r\n")); // U+FF20 in UTF-8
}

void TestBannerFile::failure_data()
{
    // Root writes into read-only folders, so these are failures that hold for root too.
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a directory where the file should be") << "directory";
    QTest::newRow("a parent that is a regular file") << "file parent";
    QTest::newRow("a parent that does not exist") << "missing parent";
    QTest::newRow("a symlink loop in the file's place") << "symlink loop";
}

void TestBannerFile::failure()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    QString path = BannerFilePath(dir.path());
    if (obstacle == "directory") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    } else if (obstacle == "file parent") {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = BannerFilePath(plain.fileName());
    } else if (obstacle == "symlink loop") {
        QVERIFY(QFile::link(path, path + ".other"));
        QVERIFY(QFile::link(path + ".other", path));
    } else {
        path = BannerFilePath(dir.filePath(QStringLiteral("gone")));
    }

    BannerFile file;
    const IoResult opened = file.OpenBannerFile(path);
    QVERIFY(!opened.ok());
    QCOMPARE(opened.path, path);
    QVERIFY2(!opened.reason.isEmpty(), "the system's reason is passed on");
    QVERIFY(!file.CloseBannerFile().ok());
}

void TestBannerFile::failedFileRefusesFurtherLines()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    BannerFile file;
    QVERIFY(!file.OpenBannerFile(BannerFilePath(dir.path())).ok());
    QVERIFY(!file.TakeLine(QStringLiteral("line")));
    QVERIFY(!file.WriteBannerLine(QStringLiteral("line")).ok());
}

void TestBannerFile::fullDiskReportsTheFailure()
{
#ifdef Q_OS_LINUX
    // /dev/full refuses every write with "No space left on device", for root too.
    QTemporaryDir dir;
    const QString path = BannerFilePath(dir.path());
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    BannerFile file;
    QVERIFY(file.OpenBannerFile(path).ok());
    (void)file.WriteBannerLine(QStringLiteral("line")); // may wait in memory until close
    const IoResult closed = file.CloseBannerFile();
    QVERIFY(!closed.ok());
    QCOMPARE(closed.path, path);
    QVERIFY2(!closed.reason.isEmpty(), "the system's reason is passed on");
#else
    QSKIP("needs /dev/full");
#endif
}

void TestBannerFile::fullDiskLeavesOnlyCompleteLines()
{
#ifdef Q_OS_LINUX
    // A real file system that fills up in the middle of a line.
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=100k", "tmpfs", mountPoint}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    const QString path = BannerFilePath(mountPoint);
    // 100 k hold 102 lines of 1002 bytes and part of the next; the file goes
    // out in blocks of whole lines, and the block that did not fit is taken back.
    const QString line(1000, u'a');
    BannerFile file;
    QVERIFY(file.OpenBannerFile(path).ok());
    int accepted = 0;
    while (accepted < 200 && file.WriteBannerLine(line).ok())
        ++accepted;
    QVERIFY(!file.CloseBannerFile().ok());
    const QByteArray bytes = ReadAll(path);
    QVERIFY2(bytes.size() > 0, "the blocks that fitted stay");
    QCOMPARE(bytes.size() % 1002, 0);
    QVERIFY(bytes.size() < 200 * 1002);
    QVERIFY(bytes.endsWith("\r\n"));
#else
    QSKIP("needs Linux mounts");
#endif
}

void TestBannerFile::editorGetsThePathAsOneArgument()
{
    const QString path = QStringLiteral("/tmp/a b/$(rm -rf x); \"q\"/Vorlett（無題）.txt");
    const EditorCommand command = EditorCommandFor(path);
#ifdef Q_OS_WIN
    QCOMPARE(command.program, QStringLiteral("notepad"));
#else
    QCOMPARE(command.program, QStringLiteral("xdg-open"));
#endif
    QCOMPARE(command.arguments, QStringList{path});
}

QTEST_GUILESS_MAIN(TestBannerFile)
#include "tst_banner_file.moc"
