// The banner file where a disk or a folder stands in the way, through the real
// window and through orvendal-banner. The tests run as root, so every failure
// is one that permission bits do not make: a read-only or full mount, a device.
#include "desktop/banner_location.h"
#include "banner_process.h"
#include "file_contents.h"
#include "main_window_harness.h"
#include "app/program_translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace orvendal;
using namespace orvendal::testing;

namespace {

const QString kFileName = QStringLiteral("Vorlett（無題）.txt");
const QString kHeadline = QStringLiteral("ファイルを書き込めませんでした！");
const QString kAdvice = QStringLiteral("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめて");
const QString kPipeAdvice = QStringLiteral("パイプを読むプログラムを先に起動してください．");

// A tmpfs mounted for one test, unmounted with it. Empty when mounting is not allowed.
struct Mount {
    QString point;
    ~Mount()
    {
        if (!point.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {point});
    }
    bool mount(const QString &where, const QString &options)
    {
        if (!QDir().mkpath(where)
            || QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", options, "tmpfs", where}) != 0)
            return false;
        point = where;
        return true;
    }
};

// Puts the obstacle in place for a banner file in `directory`; false when it cannot be made here.
bool makeObstacle(const QString &obstacle, const QString &directory, Mount &mount)
{
    if (obstacle == "read-only mount")
        return mount.mount(directory, QStringLiteral("ro,size=64k"));
    // Room for the first lines of the banner but not for all of them.
    if (obstacle == "disk fills mid-run") {
        // With an older banner on it, which a failed run must leave alone.
        if (!mount.mount(directory, QStringLiteral("size=4k")))
            return false;
        QFile older(QDir(directory).filePath(kFileName));
        return older.open(QIODevice::WriteOnly) && older.write("an older banner\r\n") > 0;
    }
    if (obstacle == "full device at the path")
        return QDir().mkpath(directory)
            && QFile::link(QStringLiteral("/dev/full"), QDir(directory).filePath(kFileName));
    // Opening it for writing would wait for a reader that never comes.
#ifdef Q_OS_UNIX
    if (obstacle == "pipe nobody reads at the path")
        return QDir().mkpath(directory)
            && ::mkfifo(QFile::encodeName(QDir(directory).filePath(kFileName)).constData(), 0600) == 0;
#endif
    return false;
}

void removeObstacle(const QString &obstacle, const QString &directory, Mount &mount)
{
    if (!mount.point.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {mount.point});
        mount.point.clear();
    }
    if (obstacle == "full device at the path" || obstacle == "pipe nobody reads at the path")
        QFile::remove(QDir(directory).filePath(kFileName));
}

}  // namespace

class TestWindowFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void failureSaysWhatAndWhatToDo_data();
    void failureSaysWhatAndWhatToDo();
    void theFolderIsMadeForEachBanner();
    void messagesShowPathsInTheSystemsSeparators();
    void aCopyThatCannotWriteItsFolderSaysWhereTheBannerWent();
    void specialCharactersInTheDirectory_data();
    void specialCharactersInTheDirectory();
    void pipeReaderThatStopsLeavesTheWindowInCharge_data();
    void pipeReaderThatStopsLeavesTheWindowInCharge();
};

void TestWindowFiles::initTestCase()
{
#ifdef Q_OS_UNIX
    // As the window program does first: a pipe without its reader fails a write with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void TestWindowFiles::failureSaysWhatAndWhatToDo_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only mount") << "read-only mount";
    QTest::newRow("disk fills mid-run") << "disk fills mid-run";
#ifdef Q_OS_LINUX
    QTest::newRow("full device at the path") << "full device at the path"; // /dev/full
#endif
#ifdef Q_OS_UNIX
    QTest::newRow("pipe nobody reads at the path") << "pipe nobody reads at the path";
#endif
}

void TestWindowFiles::failureSaysWhatAndWhatToDo()
{
    QFETCH(QString, obstacle);

    QTemporaryDir scratch;
    const QString directory = scratch.filePath(QStringLiteral("program"));
    const QString path = QDir(directory).filePath(kFileName);
    Mount mount;
    if (!makeObstacle(obstacle, directory, mount))
        QSKIP("the obstacle cannot be made here (mounting not allowed?)");

    // What stood at the path before, read only where it is a file: a device never ends.
    const auto contents = [&] { return QFileInfo(path).isFile() ? fileContents(path) : QByteArray(); };
    const QByteArray before = contents();
    const bool wasSymlink = QFileInfo(path).isSymLink();
    const auto unchanged = [&] { return contents() == before && QFileInfo(path).isSymLink() == wasSymlink; };

    auto h = makeHarness(path);
    QVERIFY(h);
    // 25 characters at 40 points: about 9 k, more than the small mount holds.
    h->edit("textBox")->setText(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    h->setSize(40);
    h->run();

    QCOMPARE(h->messages.size(), 1);
    const Message &message = h->messages[0];
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QStringLiteral("Orvendal"));
    const QStringList parts = message.text.split(u'\n');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], kHeadline);
    QCOMPARE(parts[1], path);
    QVERIFY2(parts[2].size() > 2 && parts[2].startsWith(u'（'), qPrintable(parts[2]));
    // The window's advice fits the failure too.
    const QString windowAdvice = obstacle == "pipe nobody reads at the path"
        ? QStringLiteral("パイプを読むプログラムを先に起動してから、もう一度はじめてください．")
        : kAdvice;
    QVERIFY2(parts[3].startsWith(windowAdvice), qPrintable(parts[3]));
    QVERIFY(h->editorPaths.isEmpty());
    QCOMPARE(h->enabledControls(), kInputControls);
    QVERIFY(h->control("progressBox")->isHidden());
    QVERIFY(h->control("textBox")->hasFocus());
    QVERIFY(unchanged());

    // The command says the same, and leaves what stood there alone too.
    const CommandOutcome outcome = runCommand({"--size", "40", "-o", path, "abcdefghijklmnopqrstuvwxy"});
    QCOMPARE(outcome.exitCode, 1);
    // Its advice fits the failure: a pipe needs its reader, not disk space.
    const bool unreadPipe = obstacle == "pipe nobody reads at the path";
    QVERIFY2(outcome.err.contains(path) && outcome.err.contains(unreadPipe ? kPipeAdvice : kAdvice),
             qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(kAdvice) != unreadPipe, qPrintable(outcome.err));
    QVERIFY(unchanged());
    if (obstacle == "disk fills mid-run") {
        QVERIFY2(parts[2].contains(qt_error_string(ENOSPC)), qPrintable(parts[2]));
        // The command gives the system's reason in the language it speaks in this locale.
        const ProgramTranslations commandLanguage(QLocale::system());
        QVERIFY2(outcome.err.contains(qt_error_string(ENOSPC)), qPrintable(outcome.err));
    }

    // Usable again: once the disk has room the next run opens the editor.
    removeObstacle(obstacle, directory, mount);
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->editorPaths, QStringList{path});
    const BannerLayout layout = layoutFor(QStringLiteral("abcdefghijklmnopqrstuvwxy"), h->fontName(), 40,
                                          false, false, true);
    QCOMPARE(readFileLines(path).size(), layout.bandCount() + 1); // and the empty piece after the last CR LF
}

void TestWindowFiles::theFolderIsMadeForEachBanner()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("Documents"));
    const QString path = QDir(folder).filePath(kFileName);
    auto h = makeHarness(path);
    QVERIFY(h);
    QVERIFY(!QFileInfo::exists(folder)); // not made at start-up
    h->run();
    QCOMPARE(h->messages.size(), 0);
    QVERIFY(QFileInfo(path).isFile());

    // Removed while the window is open: made again.
    QVERIFY(QDir(folder).removeRecursively());
    h->run();
    QCOMPARE(h->messages.size(), 0);
    QVERIFY(QFileInfo(path).isFile());

    // A file where the folder must go: the folder is named, with its own reason.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    h->run();
    QCOMPARE(h->messages.size(), 1);
    const QStringList parts = h->messages[0].text.split(u'\n');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QStringLiteral("フォルダを作れませんでした！"));
    QCOMPARE(parts[1], QDir::toNativeSeparators(folder));
#ifdef Q_OS_UNIX
    QCOMPARE(parts[2], u'（' + qt_error_string(EEXIST) + u'）');
#else
    QVERIFY2(parts[2].size() > 2 && parts[2].startsWith(u'（'), qPrintable(parts[2]));
#endif
    QCOMPARE(h->editorPaths.size(), 2);
}

void TestWindowFiles::messagesShowPathsInTheSystemsSeparators()
{
    // Given with "/", as Qt hands paths around: shown with "\\" on Windows.
    // The window: a file where its folder must go.
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("banners"));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto h = makeHarness(QDir(folder).filePath(kFileName));
    QVERIFY(h);
    h->run();
    QCOMPARE(h->messages.size(), 1);
    const QString windowPath = h->messages[0].text.split(u'\n').value(1);
    QCOMPARE(windowPath, QDir::toNativeSeparators(folder));

    // The command: a file in a folder that is not there.
    const QString missing = scratch.filePath(QStringLiteral("missing/x.txt"));
    const CommandOutcome outcome = runCommand({"--size", "20", "-o", missing, "口"});
    QCOMPARE(outcome.exitCode, 1);
    const QString commandPath = QDir::toNativeSeparators(missing);
    QVERIFY2(outcome.err.startsWith(QStringLiteral("orvendal-banner: %1: ").arg(commandPath)), qPrintable(outcome.err));
#ifdef Q_OS_WIN
    for (const QString &shown : {windowPath, commandPath})
        QVERIFY2(shown.contains(u'\\') && !shown.contains(u'/'), qPrintable(shown));
#endif
}

void TestWindowFiles::aCopyThatCannotWriteItsFolderSaysWhereTheBannerWent()
{
    // Its banner in the documents folder, as defaultBannerPlace() decides.
    QTemporaryDir scratch;
    const QString program = QDir::toNativeSeparators(scratch.filePath(QStringLiteral("Program Files/Orvendal")));
    const QString path = QDir(scratch.filePath(QStringLiteral("Documents"))).filePath(kFileName);
    auto h = makeHarness(path, std::nullopt, nullptr, program);
    QVERIFY(h);
    h->edit("textBox")->setText(QStringLiteral("A"));
    h->setSize(20);
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    QCOMPARE(h->messages[0].text,
             QStringLiteral("プログラムのフォルダ（%1）には書き込めないので、バナーはドキュメントフォルダに書きました：\n%2")
                 .arg(program, QDir::toNativeSeparators(path)));
    QCOMPARE(h->editorPaths, QStringList{path});

    // Once: the next banner opens as any other.
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->editorPaths, (QStringList{path, path}));
}

void TestWindowFiles::specialCharactersInTheDirectory_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("spaces") << "my banners";
    QTest::newRow("command substitution") << "$(touch pwned) `touch pwned`";
    QTest::newRow("non-ASCII") << "バナー Ünïcødé";
#ifdef Q_OS_WIN
    // Windows' names hold no quotes, |, * or ?, nor end in a space.
    QTest::newRow("quotes") << "it's";
    QTest::newRow("everything at once") << " a 'b' $(touch pwned); & %PATH% ^ 日本";
#else
    QTest::newRow("quotes") << "it's \"quoted\"";
    QTest::newRow("everything at once") << " a 'b' \"c\" $(touch pwned); & | * ? 日本 ";
#endif
}

void TestWindowFiles::specialCharactersInTheDirectory()
{
    QFETCH(QString, directory);

    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkdir(directory));
    const QString path = bannerFilePath(scratch.filePath(directory));
    auto h = makeHarness(path);
    QVERIFY(h);
    h->edit("textBox")->setText(QStringLiteral("A"));
    h->setSize(20);
    h->run();

    QVERIFY2(h->messages.isEmpty(), qPrintable(h->messages.value(0).text));
    QCOMPARE(h->editorPaths, QStringList{path});
    QVERIFY(QFileInfo(h->editorPaths[0]).isFile());
    QVERIFY(!readFileLines(path).isEmpty());
    QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));

    const QString commandFile = bannerFilePath(scratch.filePath(directory)) + QStringLiteral(".command");
    const CommandOutcome outcome = runCommand({"--size", "20", "-o", commandFile, "A"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(QFileInfo(commandFile).isFile());
}

void TestWindowFiles::pipeReaderThatStopsLeavesTheWindowInCharge_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("the reader stops reading: the close box still ends the run") << "stops reading";
    QTest::newRow("the reader goes away: said, and the window usable") << "goes away";
}

void TestWindowFiles::pipeReaderThatStopsLeavesTheWindowInCharge()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, reader);
    QTemporaryDir scratch;
    const QString path = bannerFilePath(scratch.path());
    const QByteArray encoded = QFile::encodeName(path);
    QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    int readEnd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(readEnd >= 0);
    const auto closeReader = qScopeGuard([&] {
        if (readEnd >= 0)
            ::close(readEnd);
    });
    // One page: the banner, over 200 k, fills it at its first block.
    const int capacity = ::fcntl(readEnd, F_SETPIPE_SZ, 4096);
    QVERIFY(capacity > 0);

    auto h = makeHarness(path);
    QVERIFY(h);
    h->edit("textBox")->setText(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    h->setSize(200);
    // Pressed while the run waits on the full pipe, as a user presses the close box.
    QTimer closeBox;
    if (reader == "stops reading") {
        connect(&closeBox, &QTimer::timeout, h->window.get(), [&] {
            int queued = 0;
            if (::ioctl(readEnd, FIONREAD, &queued) == 0 && queued >= capacity)
                h->window->close();
        });
        closeBox.start(0);
    } else {
        h->onLine = [&](int lines) {
            if (lines == 1)
                ::close(std::exchange(readEnd, -1));
        };
    }
    h->run(); // returns: the run is not held by the pipe

    if (reader == "stops reading") {
        QVERIFY(!h->window->isVisible());
        QVERIFY(h->messages.isEmpty());
        QVERIFY(h->editorPaths.isEmpty());
        return;
    }
    QCOMPARE(h->messages.size(), 1);
    const QStringList parts = h->messages[0].text.split(u'\n');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], kHeadline);
    QCOMPARE(parts[1], path);
    QCOMPARE(parts[2], QStringLiteral("（パイプを読んでいたプログラムが途中で読むのをやめました）"));
    QCOMPARE(parts[3], QStringLiteral("パイプを読むプログラムが最後まで読むようにしてから、もう一度はじめてください．"));
    QVERIFY(h->editorPaths.isEmpty());
    QCOMPARE(h->enabledControls(), kInputControls);
    QVERIFY(h->control("textBox")->hasFocus());
    // Usable again: with a file at the path, the next run opens the editor.
    QVERIFY(QFile::remove(path));
    h->setSize(20);
    h->run();
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->editorPaths, QStringList{path});
#else
    QSKIP("needs Linux's pipes");
#endif
}

QTEST_MAIN(TestWindowFiles)
#include "tst_window_files.moc"
