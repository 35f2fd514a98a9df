// The banner file on every platform: its lines, its replacement whole or not
// at all, its failures, and what a run leaves in it. What only Unix has
// (links, permissions, special files) is in tst_banner_file_unix.cpp.
#include "filesave/banner_file.h"
#include "engine/banner_settings.h"
#include "banner_file_writing.h"
#include "fake_renderer.h"
#include "file_contents.h"
#include "recording_sinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace orvendal;
using namespace orvendal::testing;

// Each test works in a temporary folder of its own and reads the file back as raw bytes, so line
// endings, a byte order mark and the encoding all count. The first tests drive BannerFile directly
// or through writeBanner; those of a whole run go through writeBannerFile, with a fake renderer
// and recording sinks in place of real drawing and progress.
class TestBannerFile : public QObject {
    Q_OBJECT

private slots:
    void linesEndWithCrLf();
    void replacesALongerFile();
    void fullWidthReplacementIsEncoded();
    void utf8FileStartsWithItsMark();
    void runWithoutRoomInTheCodePageIsUtf8_data();
    void runWithoutRoomInTheCodePageIsUtf8();
    void failure_data();
    void failure();
    void failedFileRefusesFurtherLines();
    void replacedWholeOrNotAtAll_data();
    void replacedWholeOrNotAtAll();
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
    // The exact comparison also rules out a mark in front, trimmed spaces and a CR doubled by text
    // mode.
    QCOMPARE(bytes, QByteArray(" ^a \r\n").repeated(7));
    QCOMPARE(bytes.count("\r\n"), 7);
}

void TestBannerFile::replacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    // 50 lines of 26 characters and a CR LF make 1400 bytes; the second banner has 7. Writing over
    // the old file without cutting it would leave the rest of the first banner behind.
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
    QVERIFY2(GetACP() == 932, "the ANSI code page is not 932: under Wine, LANG=ja_JP.UTF-8 has no locale behind it");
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
    // The encoding is asked for here, so the mark is expected on every platform, unlike in a run
    // that chooses for itself.
    QVERIFY(file.open(path, BannerEncoding::Utf8WithBom).ok());
    QVERIFY(file.writeLine(QStringLiteral(" 😀")).ok());
    QVERIFY(file.writeLine(QStringLiteral("😀 ")).ok());
    QVERIFY(file.commit().ok());
    // The mark stands once, before the first line, and not again before the second.
    QCOMPARE(fileContents(path), QByteArray("\xEF\xBB\xBF \xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80 \r\n"));
}

void TestBannerFile::runWithoutRoomInTheCodePageIsUtf8_data()
{
    // Glyphs CP932 and CP1252 lack, and UTF-8 has.
    QTest::addColumn<GlyphMode>("glyphs");
    QTest::addColumn<QString>("dark"); // the glyph of the art's one dark cell
    QTest::newRow("an emoji replacement") << GlyphMode::Specified << QStringLiteral("😀");
    // The upper half dark: dots 1, 2, 4 and 5.
    QTest::newRow("Braille dots") << GlyphMode::Dots << QStringLiteral("\u281B");
}

void TestBannerFile::runWithoutRoomInTheCodePageIsUtf8()
{
    QFETCH(GlyphMode, glyphs);
    QFETCH(QString, dark);
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    BannerSettings settings;
    settings.text = QStringLiteral("X");
    settings.fontSize = 20;
    settings.glyphMode = glyphs;
    settings.replacement = dark;
    FakeRenderer renderer;
    // A dark square two dots wide and two high: the upper half of one Braille cell, which is two
    // dots by four.
    renderer.setArt(QStringLiteral("X"), {"##", "##"});
    RecordingProgressSink progress;
    QVERIFY(writeBannerFile(path, settings, renderer, progress).ok());
    const QByteArray bytes = fileContents(path);
    const QByteArray mark("\xEF\xBB\xBF");
#ifdef Q_OS_WIN
    QVERIFY2(bytes.startsWith(mark), "UTF-8 with its mark where the code page lacks the emoji");
#else
    QVERIFY2(!bytes.startsWith(mark), "the system's UTF-8 has no mark");
#endif
    // The mark alone would not show that the glyph survived: a question mark in its place would
    // pass the checks above.
    QVERIFY(QString::fromUtf8(bytes).contains(dark));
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
        // The folder takes the very name that bannerFilePath gives the banner.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    } else if (obstacle == "file parent") {
        // Opening for writing creates the file, and the banner's path is then built as if that
        // file were a folder.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = bannerFilePath(plain.fileName());
    } else if (obstacle == "symlink loop") {
        // Each link leads to the other, so following them never arrives at a file.
        QVERIFY(QFile::link(path, path + ".other"));
        QVERIFY(QFile::link(path + ".other", path));
    } else {
        // The folder is never made, so the path has no parent; the row named missing parent ends
        // up here.
        path = bannerFilePath(dir.filePath(QStringLiteral("gone")));
    }

    BannerFile file;
    const IoResult opened = file.open(path);
    QVERIFY(!opened.ok());
    // The path comes back as it was given, so a message can name the file the user chose.
    QCOMPARE(opened.path, path);
    QVERIFY2(!opened.reason.isEmpty(), "the system's reason is passed on");
    // A commit after a failed open has to fail too, or a caller that checks just the end would
    // take the banner for saved.
    QVERIFY(!file.commit().ok());
}

void TestBannerFile::failedFileRefusesFurtherLines()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vorlett（無題）.txt")));
    BannerFile file;
    QVERIFY(!file.open(bannerFilePath(dir.path())).ok());
    // Both ways of handing over a line must refuse: takeLine answers with a bool, writeLine with
    // an IoResult.
    QVERIFY(!file.takeLine(QStringLiteral("line")));
    QVERIFY(!file.writeLine(QStringLiteral("line")).ok());
}

void TestBannerFile::replacedWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("closed: the new banner") << "close" << QByteArray("new 1\r\nnew 2\r\n");
    QTest::newRow("discarded: the previous banner") << "discard" << QByteArray("old\r\n");
    // Abandoned means neither commit nor discard: the file object simply goes out of scope.
    QTest::newRow("abandoned: the previous banner") << "abandon" << QByteArray("old\r\n");
}

void TestBannerFile::replacedWholeOrNotAtAll()
{
    QFETCH(QString, ending);
    QTemporaryDir dir;
    const QString path = bannerFilePath(dir.path());
    QVERIFY(writeBanner(path, {QStringLiteral("old")}).ok());
    {
        // The inner block ends the object's life before the folder is read, so what its destructor
        // does is part of what is checked.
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
    // Hidden files are listed too, so a temporary file left behind would show as a second name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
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
    // The stopped run leaves a shorter banner that still replaces the old one: two lines of 14
    // cells and a CR LF, 32 bytes.
    QTest::newRow("stopped: the lines finished so far") << "stop" << first + blank << 2;
    QTest::newRow("a refused line: the previous banner") << "refuse" << QByteArray("old\r\n") << 0;
    // With no line finished there is nothing to replace the old banner with, so an early stop must
    // not leave an empty file.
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
    // The third yield stops the run with two lines finished, and the first with none, as the rows
    // expect; -1 lets it go on to the end.
    progress.stopAfterYields = ending == "stop" ? 3 : ending == "stop before a line" ? 1 : -1;
    if (ending == "no picture")
        renderer.refusePictures();
    QList<int> counted;
    // Collects every count that is reported, not just the last, so a skipped or repeated line
    // would show.
    const auto onLine = [&counted](int lines) { counted.append(lines); };

    BannerFileOutcome outcome;
    if (ending == "refuse") {
        // A run that wrote a line, then had one refused.
        outcome = writeBannerFile(path, [](LineSink &file) {
            (void)file.takeLine(QStringLiteral("new"));
            // The function claims one line written and a refusal after it; the line it handed over
            // must not reach the file at the path.
            return RunResult{RunOutcome::SinkFailed, 1};
        });
    } else {
        outcome = writeBannerFile(path, settings, renderer, progress, onLine);
    }
    // The outcome has two parts: ok() holds here even for runs that were refused or had no
    // picture, because the file itself did not fail. How the run ended is in run.outcome.
    QVERIFY2(outcome.ok(), qPrintable(outcome.file.reason));
    QCOMPARE(outcome.file.path, path);
    QCOMPARE(outcome.run.outcome, ending == "complete"                              ? RunOutcome::Completed
                                   : ending == "stop" || ending == "stop before a line" ? RunOutcome::Stopped
                                   : ending == "no picture"                             ? RunOutcome::NoPicture
                                                                                        : RunOutcome::SinkFailed);
    QTEST(fileContents(path), "expected");
    QFETCH(int, linesCounted);
    // The counts go up by one from 1: two finished lines give 1, 2. Rows that expect 0 need the
    // list to stay empty.
    QList<int> expectedCounts;
    for (int line = 1; line <= linesCounted; ++line)
        expectedCounts.append(line);
    QCOMPARE(counted, expectedCounts);
    // Also after a stop or a refusal, one file is left in the folder and no temporary one beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

void TestBannerFile::unopenedFileStartsNoRun()
{
    QTemporaryDir dir;
    // A folder in the banner's place makes opening fail, which has to happen before the run's
    // function is called.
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
    // A run that never started is reported as one whose sink failed, so a caller looking at the
    // run alone does not take it for completed.
    QCOMPARE(outcome.run.outcome, RunOutcome::SinkFailed);
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(TestBannerFile)
#include "tst_banner_file.moc"
