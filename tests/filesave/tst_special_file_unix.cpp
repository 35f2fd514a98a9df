// What stands at the banner's path and is written in place, not replaced:
// one of the process's own descriptors (`-o /dev/stdout >> log`), and a pipe
// whose reader is slow, stops reading or goes away. Linux's /proc and pipes.
#include "filesave/banner_file.h"
#include "banner_file_writing.h"
#include "file_contents.h"

#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// A line of 1000 bytes with its CR LF: 100 of them go out in two blocks.
const QString kLine(998, u'x');
constexpr int kLines = 100;

QByteArray expectedBytes()
{
    return (kLine.toLatin1() + "\r\n").repeated(kLines);
}

ino_t inodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A named pipe in `dir`, with the test as its reader, holding one page at most.
struct Pipe {
    QString path;
    int reader = -1;

    explicit Pipe(const QTemporaryDir &dir) : path(bannerFilePath(dir.path()))
    {
        const QByteArray encoded = QFile::encodeName(path);
        if (::mkfifo(encoded.constData(), 0600) != 0)
            return;
        reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader >= 0)
            ::fcntl(reader, F_SETPIPE_SZ, 4096);
    }
    ~Pipe() { closeReader(); }
    void closeReader()
    {
        if (reader >= 0)
            ::close(std::exchange(reader, -1));
    }
    QByteArray readWhatIsThere() const
    {
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }
};

}  // namespace

class TestSpecialFileOnUnix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void descriptorIsWrittenThrough_data();
    void descriptorIsWrittenThrough();
    void slowReaderIsWaitedForServingEvents();
    void stopWhileTheReaderDoesNotReadGivesUp();
    void readerThatGoesAwayIsSaid();
};

void TestSpecialFileOnUnix::initTestCase()
{
    // As both programs do: the write to a pipe without its reader says EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

void TestSpecialFileOnUnix::descriptorIsWrittenThrough_data()
{
    QTest::addColumn<QString>("named"); // %1: the descriptor's number
    QTest::addColumn<bool>("append");
    QTest::newRow("/proc/self/fd/N opened to append, as >> opens it") << "/proc/self/fd/%1" << true;
    QTest::newRow("/dev/fd/N opened to append") << "/dev/fd/%1" << true;
    QTest::newRow("a link to /proc/self/fd/N") << "link" << true;
    QTest::newRow("/proc/self/fd/N after what the shell wrote, as { echo; …; } > f") << "/proc/self/fd/%1" << false;
}

void TestSpecialFileOnUnix::descriptorIsWrittenThrough()
{
    QFETCH(QString, named);
    QFETCH(bool, append);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    QFile before(log);
    QVERIFY(before.open(QIODevice::WriteOnly) && before.write("precious\n") == 9);
    before.close();
    const ino_t inode = inodeOf(log);
    const int fd = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0));
    QVERIFY(fd >= 0);
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    if (!append)
        QCOMPARE(::lseek(fd, 0, SEEK_END), off_t(9));
    QString path = named.arg(fd);
    if (named == "link") {
        path = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/fd/%1").arg(fd), path));
    }

    const IoResult written = writeBanner(path, {QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY2(written.ok(), qPrintable(written.reason));
    QCOMPARE(written.path, path);
    // The same file, with what it held first: never replaced.
    QCOMPARE(inodeOf(log), inode);
    QCOMPARE(fileContents(log), QByteArray("precious\na\r\nb\r\n"));
    // Where the descriptor's offset now stands: after the banner, for what the shell writes next.
    QCOMPARE(::lseek(fd, 0, SEEK_CUR), off_t(15));
}

void TestSpecialFileOnUnix::slowReaderIsWaitedForServingEvents()
{
    QTemporaryDir dir;
    Pipe pipe(dir);
    QVERIFY(pipe.reader >= 0);
    // The reader reads only when the event loop lets it: a writer that held
    // the loop up while the pipe is full would wait for ever.
    QByteArray received;
    QSocketNotifier readable(pipe.reader, QSocketNotifier::Read);
    connect(&readable, &QSocketNotifier::activated, this, [&] { received += pipe.readWhatIsThere(); });
    int asked = 0;

    BannerFile file;
    file.waitWith([&] {
        ++asked;
        return true;
    });
    QVERIFY(file.open(pipe.path).ok());
    for (int i = 0; i < kLines; ++i)
        QVERIFY(file.writeLine(kLine).ok());
    const IoResult committed = file.commit();
    QVERIFY2(committed.ok(), qPrintable(committed.reason));
    received += pipe.readWhatIsThere();
    QCOMPARE(received, expectedBytes());
    QVERIFY(asked > 0);
}

void TestSpecialFileOnUnix::stopWhileTheReaderDoesNotReadGivesUp()
{
    QTemporaryDir dir;
    Pipe pipe(dir);
    QVERIFY(pipe.reader >= 0);
    BannerFile file;
    file.waitWith([] { return false; }); // as a window being closed answers
    QVERIFY(file.open(pipe.path).ok());
    IoResult written = IoResult::success(pipe.path);
    for (int i = 0; i < kLines && written.ok(); ++i)
        written = file.writeLine(kLine);
    if (written.ok())
        written = file.commit();
    QVERIFY(!written.ok());
    QCOMPARE(written.path, pipe.path);
    QCOMPARE(written.reason, QStringLiteral("書き込みを途中でやめました"));
    // What went out before it stopped is the pipe's page, no more.
    QCOMPARE(pipe.readWhatIsThere().size(), 4096);
}

void TestSpecialFileOnUnix::readerThatGoesAwayIsSaid()
{
    QTemporaryDir dir;
    Pipe pipe(dir);
    QVERIFY(pipe.reader >= 0);
    BannerFile file;
    QVERIFY(file.open(pipe.path).ok());
    pipe.closeReader();
    IoResult written = IoResult::success(pipe.path);
    for (int i = 0; i < kLines && written.ok(); ++i)
        written = file.writeLine(kLine);
    if (written.ok())
        written = file.commit();
    QVERIFY(!written.ok());
    QCOMPARE(written.path, pipe.path);
    QCOMPARE(written.kind, IoResult::Kind::ReaderStopped);
    QCOMPARE(written.reason, QStringLiteral("パイプを読んでいたプログラムが途中で読むのをやめました"));
}

QTEST_GUILESS_MAIN(TestSpecialFileOnUnix)
#include "tst_special_file_unix.moc"
