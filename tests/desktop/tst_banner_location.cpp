/*
 * Tests where the banner file goes: beside the program, or in the user's documents when the copy
 * is installed or its folder cannot be written. The first tests give the single decisions their
 * inputs directly: the file's path, the choice of folder, the signs of an installation and the
 * documents folder. The last two run the real choice from end to end: they copy a small probe
 * program into a folder laid out for the case, start it with a home of its own where the platform
 * uses one, and read the path it prints.
 */
#include "desktop/banner_location.h"
#include "folder_write_denial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace orvendal;

namespace {

// Relative to a prefix; the preprocessor joins the application's ID into the file name.
const QString kDesktopEntry = QStringLiteral("share/applications/" ORVENDAL_APP_ID ".desktop");

// Makes the missing folders first, then an empty file, which is closed on return. A file already
// there is emptied.
bool makeFile(const QString &path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
}

}  // namespace

// Qt Test runs initTestCase() before the other slots. Only installedDirectory() reads m_prefixes;
// the tests that write files later make scratch folders of their own, so they can run in any
// order.
class TestBannerLocation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void path_data();
    void path();
    void directory_data();
    void directory();
    void installedDirectory_data();
    void installedDirectory();
    void documents_data();
    void documents();
    void accountHomeWithoutHome();
    void foldersAreMadeWithTheirOwnReason();
    void defaultPathIsBesideAWritableProgram();
    void installedCopyWritesToTheDocuments_data();
    void installedCopyWritesToTheDocuments();
    void portableCopyThatMayNotWriteItsFolderWritesToTheDocuments();

private:
    // Prefixes laid out as an installation leaves them, or nearly.
    QTemporaryDir m_prefixes;
};

// If a check fails here, Qt Test runs none of the other slots, so no test judges a layout that is
// only half there.
void TestBannerLocation::initTestCase()
{
    QVERIFY(m_prefixes.isValid());
    const QDir root(m_prefixes.path());
    QVERIFY(root.mkpath(QStringLiteral("installed/bin")));
    QVERIFY(makeFile(root.filePath(QStringLiteral("installed/") + kDesktopEntry)));
    QVERIFY(root.mkpath(QStringLiteral("bare/bin")));
    QVERIFY(root.mkpath(QStringLiteral("other/bin")));
    // An entry with another name: a prefix where just any program is installed must not count as
    // ours.
    QVERIFY(makeFile(root.filePath(QStringLiteral("other/share/applications/org.example.Other.desktop"))));
    // An unpacked copy whose folder is not bin/, beside an entry of ours.
    QVERIFY(root.mkpath(QStringLiteral("unpacked/orvendal")));
    QVERIFY(makeFile(root.filePath(QStringLiteral("unpacked/") + kDesktopEntry)));
    // Windows: a folder the setup installed into, and one it did not.
    QVERIFY(makeFile(root.filePath(QStringLiteral("setup/Orvendal/") + QString::fromUtf16(kWindowsUninstallerName))));
    // Has no uninstaller in it, which is all that sets it apart from the setup's folder.
    QVERIFY(root.mkpath(QStringLiteral("zip/orvendal-0.1.0-windows-x64")));
}

void TestBannerLocation::path_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");
#ifdef Q_OS_WIN
    QTest::newRow("plain directory") << "C:/Orvendal" << "C:\\Orvendal\\Vorlett（無題）.txt";
    QTest::newRow("trailing separator") << "C:\\Orvendal\\" << "C:\\Orvendal\\Vorlett（無題）.txt";
    // The root already ends in its separator; joining with one more would double it.
    QTest::newRow("drive root: no doubled separator") << "C:\\" << "C:\\Vorlett（無題）.txt";
    QTest::newRow("spaces and non-ASCII kept as they are")
        << "C:/Users/山田 太郎/Documents" << "C:\\Users\\山田 太郎\\Documents\\Vorlett（無題）.txt";
#else
    QTest::newRow("plain directory") << "/opt/orvendal" << "/opt/orvendal/Vorlett（無題）.txt";
    QTest::newRow("trailing separator") << "/opt/orvendal/" << "/opt/orvendal/Vorlett（無題）.txt";
    // "/" and the name joined by another "/" would give "//Vorlett（無題）.txt".
    QTest::newRow("root: no doubled separator") << "/" << "/Vorlett（無題）.txt";
    QTest::newRow("spaces and quotes kept as they are")
        << "/tmp/a b/\"$(x)\"" << "/tmp/a b/\"$(x)\"/Vorlett（無題）.txt";
    // A path that begins with "-" could be read as an option by a program it is passed to; an
    // absolute one cannot. The expected value depends on the folder the test is started in.
    QTest::newRow("relative, as an option would start: made absolute")
        << "-docs" << QDir::current().filePath("-docs/Vorlett（無題）.txt");
#endif
}

// QTEST compares with the current row's value in the column named.
void TestBannerLocation::path()
{
    QFETCH(QString, directory);
    QTEST(bannerFilePath(directory), "path");
}

void TestBannerLocation::directory_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("directory");
    const QString program = QStringLiteral("/opt/orvendal");
    const QString documents = QStringLiteral("/home/u/ドキュメント");
    QTest::newRow("an unpacked copy in a folder it can write: beside it") << true << documents << program;
    QTest::newRow("an installed or read-only copy: the documents") << false << documents << documents;
    QTest::newRow("no documents folder known: the program's, whose failure is named")
        << false << QString() << program;
}

// The three inputs are tried in order: beside the program if that is allowed, else the documents,
// else the program's folder again. So false with an empty documents folder still gives
// /opt/orvendal and never an empty path.
void TestBannerLocation::directory()
{
    QFETCH(bool, besideProgram);
    QFETCH(QString, documents);
    QTEST(bannerDirectory(QStringLiteral("/opt/orvendal"), besideProgram, documents), "directory");
}

void TestBannerLocation::installedDirectory_data()
{
    QTest::addColumn<QString>("directory"); // under the fixture prefixes, unless absolute
    QTest::addColumn<bool>("installed");
#ifdef Q_OS_WIN
    QTest::newRow("the setup's folder, with its uninstaller") << "setup/Orvendal" << true;
    QTest::newRow("the same, with a trailing separator") << "setup/Orvendal/" << true;
    QTest::newRow("the portable zip, unpacked") << "zip/orvendal-0.1.0-windows-x64" << false;
    QTest::newRow("bin/ of a Linux prefix means nothing there") << "installed/bin" << false;
    QTest::newRow("the build folder") << QCoreApplication::applicationDirPath() << false;
    // The rows below are for the other systems; on Windows they are compiled but not added.
    return;
#endif
    QTest::newRow("bin/ of a prefix with the desktop entry") << "installed/bin" << true;
    QTest::newRow("the same, with a trailing separator") << "installed/bin/" << true;
    // Cleaned, this is installed/bin. The next row is its mirror image: it begins with the
    // installed prefix but ends in bare/bin, so judging by the start of the path would get both
    // wrong.
    QTest::newRow("the same, through ..") << "bare/bin/../../installed/bin" << true;
    QTest::newRow("a bin/ that .. leads out of the installed prefix") << "installed/bin/../../bare/bin" << false;
    QTest::newRow("a bin/ whose prefix has no desktop entry") << "bare/bin" << false;
    QTest::newRow("a bin/ beside another program's entry") << "other/bin" << false;
    QTest::newRow("a folder other than bin/ beside the entry") << "unpacked/orvendal" << false;
    QTest::newRow("the build folder") << QCoreApplication::applicationDirPath() << false;
}

void TestBannerLocation::installedDirectory()
{
    QFETCH(QString, directory);
    // QDir::filePath() leaves an absolute path as it is, so the build folder's row passes through
    // unchanged.
    QTEST(isInstalledCopy(QDir(m_prefixes.path()).filePath(directory)), "installed");
}

void TestBannerLocation::documents_data()
{
    QTest::addColumn<QString>("desktop"); // what the XDG user folders say
    QTest::addColumn<bool>("homeFromEnvironment");
    QTest::addColumn<QString>("documents");
    QTest::newRow("the desktop's, absolute") << "/home/u/ドキュメント" << true << "/home/u/ドキュメント";
    QTest::newRow("a relative user folder is ignored") << "-docs" << true << "/home/u/Documents";
    // Without HOME Qt takes "/" for the home and arrives at //Documents. That path is absolute, so
    // the check that drops "-docs" would let it through; the flag is what tells the two cases
    // apart.
    QTest::newRow("HOME unset: the account's home, not //Documents") << "//Documents" << false << "/home/u/Documents";
}

void TestBannerLocation::documents()
{
    QFETCH(QString, desktop);
    QFETCH(bool, homeFromEnvironment);
    QTEST(documentsDirectory(desktop, homeFromEnvironment, QStringLiteral("/home/u")), "documents");
}

// Changes the environment of the whole test process, so HOME is put back right after the call and
// before any check that could leave the slot.
void TestBannerLocation::accountHomeWithoutHome()
{
    const QByteArray saved = qgetenv("HOME");
    qunsetenv("HOME");
    const QString home = accountHome();
    qputenv("HOME", saved);
    QVERIFY2(QDir::isAbsolutePath(home), qPrintable(home));
#ifdef Q_OS_UNIX
    QCOMPARE(accountHome(), QString::fromLocal8Bit(saved));
#endif
}

void TestBannerLocation::foldersAreMadeWithTheirOwnReason()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/Vorlett（無題）.txt"));
    QVERIFY(makeFoldersFor(path).ok());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a/b"))).isDir());
    // Asking again for folders that exist is a success, so a caller need not look first.
    QVERIFY(makeFoldersFor(path).ok()); // already there

    // A file where a folder must go: named, with the system's reason.
    QVERIFY(makeFile(dir.filePath(QStringLiteral("file"))));
    // The path reported is the part that stands in the way, "file", and neither the missing
    // "file/sub" nor the whole path asked for.
    const IoResult failed = makeFoldersFor(dir.filePath(QStringLiteral("file/sub/Vorlett（無題）.txt")));
    QCOMPARE(failed.path, dir.filePath(QStringLiteral("file")));
#ifdef Q_OS_UNIX
    // What mkdir gives when the name is already taken by a file.
    QCOMPARE(failed.reason, qt_error_string(EEXIST));
#else
    QVERIFY(!failed.reason.isEmpty()); // the system's own words for it
#endif
}

void TestBannerLocation::defaultPathIsBesideAWritableProgram()
{
    // The tests run from the build tree, which is writable and not installed.
    QVERIFY(QFileInfo(QCoreApplication::applicationDirPath()).isWritable());
    const BannerPlace place = defaultBannerPlace();
    QCOMPARE(place.path, bannerFilePath(QCoreApplication::applicationDirPath()));
    // Filled only when the program's folder was given up because it cannot be written.
    QCOMPARE(place.unwritableProgramFolder, QString());
}

void TestBannerLocation::installedCopyWritesToTheDocuments_data()
{
    // Prefixes other than the one configured, and bin/ folders the user can
    // write, where a copy that judged by either would write beside itself.
    QTest::addColumn<QString>("prefix"); // under the scratch folder
    QTest::addColumn<QString>("userDirs"); // the XDG user folders' file; none when empty
    QTest::newRow("--prefix ~/.local") << "home/.local" << QString();
    QTest::newRow("a prefix with spaces and non-ASCII") << "opt/オルヴェンダル 0.1" << QString();
    // The value begins with "-" and is not absolute, so the result is the same ~/Documents as in
    // the rows without such a file.
    QTest::newRow("a relative documents folder is ignored")
        << "home/.local" << "XDG_DOCUMENTS_DIR=\"-docs\"\n";
}

void TestBannerLocation::installedCopyWritesToTheDocuments()
{
    QFETCH(QString, prefix);
#ifdef Q_OS_WIN
    // The setup's layout, the probe beside the uninstaller: Documents, the
    // known folder, whatever the folder is called.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(prefix);
    // An empty file with the uninstaller's name is enough for the folder to count as installed.
    QVERIFY(makeFile(QDir(folder).filePath(QString::fromUtf16(kWindowsUninstallerName))));
    const QString probe = QDir(folder).filePath(QStringLiteral("orvendal_banner_path_probe.exe"));
    QVERIFY(QFile::copy(QStringLiteral(ORVENDAL_BANNER_PATH_PROBE), probe));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(probe, QStringList());
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The probe prints a second line for a folder it could not write. trimmed() cuts only the
    // ends, so this holds only if that second line is empty.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), bannerFilePath(documents));
#else
    QFETCH(QString, userDirs);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString home = scratch.filePath(QStringLiteral("home"));
    // From here on the prefix is a path in the scratch folder; "home/.local" lands inside the home
    // set below, as ~/.local would.
    prefix = scratch.filePath(prefix);

    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Installs the real build tree, so the desktop entry is found where the install rules put it
    // and not where this test would.
    install.start(QStringLiteral(ORVENDAL_CMAKE), {"--install", ORVENDAL_BUILD_DIR, "--prefix", prefix});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitCode(), 0);
    const QString bin = QDir(prefix).filePath(QStringLiteral("bin"));
    QVERIFY(QFileInfo::exists(QDir(bin).filePath(QStringLiteral("orvendal"))));
    // With bin/ writable, being installed is the only reason left for the probe to choose the
    // documents.
    QVERIFY(QFileInfo(bin).isWritable());
    QVERIFY(isInstalledCopy(bin));

    // Run from the installed bin/, as the window program would be.
    const QString probe = QDir(bin).filePath(QStringLiteral("orvendal_banner_path_probe"));
    // Copied and not linked: on Linux Qt finds a program's folder through the resolved executable,
    // and a link would lead back to the build folder.
    QVERIFY(QFile::copy(QStringLiteral(ORVENDAL_BANNER_PATH_PROBE), probe));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // Set as well as HOME, because a value inherited from the user's session would take precedence
    // over ~/.config.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral(".config")));
    if (!userDirs.isEmpty()) {
        // Used here for the .config folder it makes; the empty file is opened again below for its
        // contents.
        QVERIFY(makeFile(QDir(home).filePath(QStringLiteral(".config/user-dirs.dirs"))));
        QFile file(QDir(home).filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Reaches the disk when the file object goes out of scope at the end of this block, before
        // the probe is started.
        file.write(userDirs.toUtf8());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(probe, QStringList());
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);

    // The documents folder is ~/Documents, made only when a banner is written.
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), bannerFilePath(documents));
    // Working out the path must leave no folder behind.
    QVERIFY(!QFileInfo::exists(documents));
#endif
}

void TestBannerLocation::portableCopyThatMayNotWriteItsFolderWritesToTheDocuments()
{
    // Unpacked into a folder its user may not write into: decided by trying,
    // as Windows' access rights are not what QFileInfo::isWritable() reads.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("Program Files/Orvendal"));
    QVERIFY(QDir().mkpath(folder));
    // Takes the file name from the probe itself, so the .exe is kept on Windows.
    const QString probe = QDir(folder).filePath(QFileInfo(QStringLiteral(ORVENDAL_BANNER_PATH_PROBE)).fileName());
    // Has to come before writing is denied, as the copy could not be made afterwards.
    QVERIFY(QFile::copy(QStringLiteral(ORVENDAL_BANNER_PATH_PROBE), probe));
    // Set before the denial, so a skip or a failed check undoes it too. Declared after scratch, it
    // also runs before scratch is destroyed, which could not remove a file from a folder that is
    // still locked.
    const auto allow = qScopeGuard([&] { testing::allowWriting(folder); });
    if (!testing::denyWriting(folder))
        QSKIP("this system or account cannot deny writing a folder here (under Wine, which does not enforce "
              "access rights, tests/windows/end_to_end.sh tries the portable copy in a folder Wine refuses)");

    const QString home = scratch.filePath(QStringLiteral("home"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral(".config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(probe, QStringList());
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
#ifdef Q_OS_WIN
    // Asked of Qt in this process: the home set above does not move the Documents folder of
    // Windows.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
#endif
    // value() gives an empty string for a missing line, so a probe that printed nothing fails here
    // and does not crash the test. trimmed() takes off the CR that Windows puts before each LF.
    QCOMPARE(lines.value(0).trimmed(), bannerFilePath(documents));
    // The folder it could not write, to be told.
    QCOMPARE(lines.value(1).trimmed(), QDir::toNativeSeparators(folder));
}

QTEST_GUILESS_MAIN(TestBannerLocation)
#include "tst_banner_location.moc"
