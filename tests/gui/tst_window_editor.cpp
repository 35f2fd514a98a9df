// After a run: the editor opened on the banner, or the window's own viewer
// when it could not be, and the window usable whatever the opener does.

#include "desktop/banner_opener.h"
#include "engine/banner_encoding.h"
#include "gui/banner_viewer_window.h"
#include "gui/main_window.h"
#include "gui/viewer_placement.h"
#include "main_window_harness.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace orvendal;
using orvendal::testing::kInputControls;
using orvendal::testing::kWindowTitle;
using orvendal::testing::makeHarness;

class TestWindowEditor : public QObject {
    Q_OBJECT

private slots:
    void fileOrEditorFailureLeavesTheWindowUsable_data();
    void fileOrEditorFailureLeavesTheWindowUsable();
    void openerOutcomeDecidesTheViewer_data();
    void openerOutcomeDecidesTheViewer();
    void viewerShowsAndCopiesTheWholeBanner();
    void viewerReadsTheFileByItsMark_data();
    void viewerReadsTheFileByItsMark();
    void viewerShowsAndCopiesAFullWidthBanner();
    void viewerIsReadFromItsReasonAndLeftWithEscapeOrClose_data();
    void viewerIsReadFromItsReasonAndLeftWithEscapeOrClose();
    void viewerGoesBesideTheWindowWhereThereIsRoom_data();
    void viewerGoesBesideTheWindowWhereThereIsRoom();
    void windowIsUsableWhileTheOpenerRuns_data();
    void windowIsUsableWhileTheOpenerRuns();
    void pipeOrDeviceIsNotShown_data();
    void pipeOrDeviceIsNotShown();
};

void TestWindowEditor::fileOrEditorFailureLeavesTheWindowUsable_data()
{
    QTest::addColumn<bool>("directoryAtPath");
    QTest::addColumn<bool>("editorFails");
    QTest::addColumn<QString>("headline"); // empty: no message, the banner viewer instead
    QTest::addColumn<int>("editorLaunches");

    // A directory in the file's place stops the open even for root.
    QTest::newRow("a directory stands at the file's path")
        << true << false << "ファイルを書き込めませんでした！" << 0;
    QTest::newRow("the editor cannot be started: the viewer shows the banner") << false << true << "" << 1;
}

void TestWindowEditor::fileOrEditorFailureLeavesTheWindowUsable()
{
    QFETCH(bool, directoryAtPath);
    QFETCH(bool, editorFails);
    QFETCH(QString, headline);
    QFETCH(int, editorLaunches);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "A");
    h->control<QComboBox>("sizeList")->setCurrentText("20");
    QString reason = QStringLiteral("ファイルを開くプログラム（xdg-open）が見つかりません．");
    if (directoryAtPath) {
        QVERIFY(QDir().mkpath(h->path));
        // The system's reason, as opening the folder for writing gets it.
#ifdef Q_OS_UNIX
        QFile probe(h->path);
#else
        QSaveFile probe(h->path); // what the banner file writes through there
#endif
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        reason = probe.errorString();
    }
    if (editorFails)
        h->editorAnswer = OpenerOutcome{h->path, OpenerOutcome::End::Missing, QStringLiteral("xdg-open"), 0, QString()};

    h->click("startButton");

    if (headline.isEmpty()) {
        QVERIFY(h->messages.isEmpty());
        const BannerViewerWindow *viewer = h->viewer();
        QVERIFY(viewer && viewer->isVisible());
        const QString shownReason = viewer->findChild<QLabel *>("reasonLabel")->text();
        QVERIFY2(shownReason.contains(reason), qPrintable(shownReason));
        QVERIFY(viewer->findChild<QLabel *>("pathLabel")->text().contains(h->shownPath()));
    } else {
        QCOMPARE(h->messages.size(), 1);
        const Message &message = h->messages[0];
        QCOMPARE(message.title, kWindowTitle);
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY2(message.text.startsWith(headline), qPrintable(message.text));
        QVERIFY2(message.text.contains(h->shownPath()), qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QVERIFY(!h->viewer());
    }
    QCOMPARE(h->editorPaths.size(), editorLaunches);
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("progressBox")->isHidden());
    // The viewer may be the active window now; back in the main window the
    // caret is in the text box.
    QCOMPARE(h->window->focusWidget(), h->control("textBox"));

    // Usable again: once the cause is gone the next run opens the editor.
    QVERIFY(!directoryAtPath || QDir(h->path).removeRecursively());
    h->editorAnswer = OpenerOutcome::opened(h->path);
    h->click("startButton");
    QCOMPARE(h->editorPaths.size(), editorLaunches + 1);
    QCOMPARE(h->messages.size(), headline.isEmpty() ? 0 : 1);
}

void TestWindowEditor::openerOutcomeDecidesTheViewer_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // the banner's path follows
    QTest::addColumn<OpenerOutcome::End>("end");
    QTest::addColumn<QString>("reason"); // in the program's words; empty: the editor opened, no viewer
    QTest::addColumn<QString>("detail"); // the system's, if any

    using End = OpenerOutcome::End;
    QTest::newRow("the opener succeeds") << "true" << QStringList() << End::Opened << "" << "";
    // xdg-open's status when no application takes text files; any but 0 is the same.
    QTest::newRow("the opener finds no application")
        << "sh" << QStringList{"-c", "exit 3", "sh"} << End::NoApplication
        << "ファイルを開くアプリケーションがありませんでした．" << "詳細：shの終了ステータスは3です．";
    QTest::newRow("the opener fails otherwise")
        << "sh" << QStringList{"-c", "exit 1", "sh"} << End::NoApplication
        << "ファイルを開くアプリケーションがありませんでした．" << "詳細：shの終了ステータスは1です．";
    QTest::newRow("no opener is installed")
        << "/nonexistent/xdg-open" << QStringList() << End::Missing
        << "ファイルを開くプログラム（/nonexistent/xdg-open）が見つかりません．" << "";
    QTest::newRow("the opener crashes") << "sh" << QStringList{"-c", "kill -SEGV $$", "sh"} << End::Crashed
                                        << "ファイルを開くプログラム（sh）が異常終了しました．" << "";
}

void TestWindowEditor::openerOutcomeDecidesTheViewer()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in openers are POSIX programs (true, sh); tst_banner_opener checks Windows' outcomes");
#endif
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(OpenerOutcome::End, end);
    QFETCH(QString, reason);
    QFETCH(QString, detail);

    auto h = makeHarness();
    QVERIFY(h);
    h->opener = EditorCommand{program, arguments};
    h->setText("textBox", "Ab");
    h->setSize(20);
    h->run();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    QCOMPARE(h->openerOutcomes[0].path, h->path);
    QCOMPARE(h->openerOutcomes[0].end, end);
    QVERIFY(h->messages.isEmpty());
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    const BannerViewerWindow *viewer = h->viewer();
    if (reason.isEmpty()) {
        QVERIFY(!viewer);
        return;
    }
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->findChild<QLabel *>("reasonLabel")->text(), reason + "バナーはここに表示します．");
    const QLabel *detailLabel = viewer->findChild<QLabel *>("detailLabel");
    QCOMPARE(detailLabel->isVisible(), !detail.isEmpty());
    QCOMPARE(detailLabel->text(), detail);
    QVERIFY(viewer->findChild<QLabel *>("pathLabel")->text().contains(h->shownPath()));
    // Over the main window, where the user looks; placed before it is shown,
    // so within the few pixels of a frame the platform adds then.
    const QPoint offCentre = viewer->frameGeometry().center() - h->window->frameGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("viewer at (%1, %2), window at (%3, %4)")
                            .arg(viewer->frameGeometry().center().x()).arg(viewer->frameGeometry().center().y())
                            .arg(h->window->frameGeometry().center().x())
                            .arg(h->window->frameGeometry().center().y())));
    QCOMPARE(viewer->findChild<QPlainTextEdit *>("bannerView")->toPlainText(),
             h->fileLines().join(QLatin1Char('\n')));
}

void TestWindowEditor::viewerShowsAndCopiesTheWholeBanner()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->opener = EditorCommand{QStringLiteral("false"), {}};
    h->setText("textBox", QStringLiteral("日本語バナー作成テスト用の文字列"));
    h->setSize(200);
    h->run();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    BannerViewerWindow *viewer = h->viewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!viewer->windowIcon().pixmap(48, 48).isNull());
    auto *view = viewer->findChild<QPlainTextEdit *>("bannerView");
    QVERIFY(view->isReadOnly());
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
    // What the view must be is a font that draws every banner line at one
    // width, whatever fontconfig says of its spacing (Noto Sans Mono says nothing).
    const QFontMetricsF metrics(view->font());
    QStringList shown = view->toPlainText().split(u'\n');
    if (shown.last().isEmpty()) // after the last line's end
        shown.removeLast();
    QVERIFY(shown.size() > 1);
    const qreal lineWidth = metrics.horizontalAdvance(shown.first());
    for (const QString &line : shown)
        QVERIFY2(qAbs(metrics.horizontalAdvance(line) - lineWidth) < 0.5,
                 qPrintable(QStringLiteral("%1 against %2: %3")
                                .arg(metrics.horizontalAdvance(line))
                                .arg(lineWidth)
                                .arg(line)));
    // Wider and taller than the screen allows the window: it scrolls both ways.
    QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QVERIFY(viewer->frameGeometry().width() <= viewer->screen()->availableGeometry().width());

    QGuiApplication::clipboard()->clear();
    const QLabel *copied = viewer->findChild<QLabel *>("copiedLabel");
    QVERIFY(!copied->isVisible());
    QTest::mouseClick(viewer->findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    // Seen, and heard where the focus goes.
    QVERIFY(copied->isVisible());
    QCOMPARE(copied->text(), QStringLiteral("コピーしました"));
    QTRY_VERIFY(copied->hasFocus());
    const QString expected = h->fileLines().join(QLatin1Char('\n'));
    QVERIFY(expected.size() > 10000);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // The main window takes the next run meanwhile; the viewer shows its banner.
    h->setText("textBox", QStringLiteral("A"));
    h->setSize(20);
    h->run();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 2, 60000);
    QCOMPARE(h->viewer(), viewer);
    QCOMPARE(view->toPlainText(), h->fileLines().join(QLatin1Char('\n')));
    QVERIFY2(!copied->isVisible(), "copied was said of the banner before");
}

void TestWindowEditor::viewerIsReadFromItsReasonAndLeftWithEscapeOrClose_data()
{
    QTest::addColumn<bool>("escape"); // else the close button

    QTest::newRow("Escape") << true;
    QTest::newRow("閉じる") << false;
}

void TestWindowEditor::viewerIsReadFromItsReasonAndLeftWithEscapeOrClose()
{
    QFETCH(bool, escape);
    auto h = makeHarness();
    QVERIFY(h);
    // An opener that ran and took nothing: the viewer has a reason and the
    // system's detail to read out, on every platform.
    h->editorAnswer = OpenerOutcome{h->path, OpenerOutcome::End::NoApplication, QStringLiteral("xdg-open"), 1, QString()};
    h->setText("textBox", QStringLiteral("Ab"));
    h->setSize(20);
    h->run();
    BannerViewerWindow *viewer = h->viewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(viewer));

    // A screen reader speaks what has the focus: the reason, then with Tab
    // what the system said, the file and the banner, which has a name.
    QTRY_COMPARE(QApplication::focusWidget(), viewer->findChild<QLabel *>("reasonLabel"));
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"reasonLabel", "detailLabel", "pathLabel", "bannerView", "copyButton",
                                 "closeButton"}));
    QCOMPARE(viewer->findChild<QPlainTextEdit *>("bannerView")->accessibleName(), QStringLiteral("バナー"));
    QCOMPARE(viewer->findChild<QPushButton *>("closeButton")->text(), QStringLiteral("閉じる"));

    if (escape)
        QTest::keyClick(viewer->findChild<QPlainTextEdit *>("bannerView"), Qt::Key_Escape);
    else
        QTest::mouseClick(viewer->findChild<QPushButton *>("closeButton"), Qt::LeftButton);
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(h->window->isVisible());
}

void TestWindowEditor::viewerGoesBesideTheWindowWhereThereIsRoom_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("window"); // the main window's frame
    QTest::addColumn<QSize>("viewer");
    QTest::addColumn<QPoint>("topLeft");

    // The main window centred on 1920 × 1080, as it starts.
    const QRect centred(776, 364, 367, 352);
    QTest::newRow("right of it") << QRect(0, 0, 1920, 1080) << centred << QSize(480, 352) << QPoint(1151, 364);
    QTest::newRow("left of it, where the right has no room")
        << QRect(0, 0, 1920, 1080) << QRect(1500, 364, 367, 352) << QSize(480, 352) << QPoint(1012, 364);
    QTest::newRow("no room either side: over its middle, as large as the screen lets it be")
        << QRect(0, 0, 1280, 1024) << QRect(456, 336, 367, 352) << QSize(700, 500) << QPoint(290, 262);
    QTest::newRow("beside, taller than the room below its top: raised to fit")
        << QRect(0, 0, 1920, 1080) << QRect(100, 700, 367, 352) << QSize(480, 810) << QPoint(475, 270);
    QTest::newRow("larger than the screen: its title bar stays on it")
        << QRect(0, 24, 1280, 1000) << QRect(456, 336, 367, 352) << QSize(1600, 1200) << QPoint(0, 24);
}

void TestWindowEditor::viewerGoesBesideTheWindowWhereThereIsRoom()
{
    QFETCH(QRect, available);
    QFETCH(QRect, window);
    QFETCH(QSize, viewer);
    QTEST(viewerFrameTopLeft(available, window, viewer), "topLeft");
}

void TestWindowEditor::viewerReadsTheFileByItsMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // and copied
    // As the window writes a banner its system's code page cannot hold:
    // Notepad reads it by its mark, and so does the viewer, whatever that
    // code page would make of the bytes (ï»¿ï¼ ã€€ in Windows' Western one).
    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("UTF-8 after its mark: a full-width replacement")
        << mark + QStringLiteral("＠　＠\r\n　＠　\r\n").toUtf8() << QStringLiteral("＠　＠\n　＠　\n");
    QTest::newRow("UTF-8 after its mark: an emoji")
        << mark + QStringLiteral("😀　😀\r\n").toUtf8() << QStringLiteral("😀　😀\n");
    QTest::newRow("the system's code page, no mark") << QByteArray("a,. V\r\n^\r\n") << QStringLiteral("a,. V\n^\n");
}

void TestWindowEditor::viewerReadsTheFileByItsMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("Vorlett（無題）.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    BannerViewerWindow viewer;
    const IoResult opened =
        viewer.showBanner(OpenerOutcome{path, OpenerOutcome::End::Missing, QStringLiteral("notepad"), 0, QString()});
    QVERIFY2(opened.ok(), qPrintable(opened.reason));
    QCOMPARE(viewer.findChild<QPlainTextEdit *>("bannerView")->toPlainText(), shown);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(viewer.findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
}

void TestWindowEditor::viewerShowsAndCopiesAFullWidthBanner()
{
    // ＠ on a system whose code page cannot hold it (Wine's C, Windows' Western
    // code page) is written in UTF-8 after its mark; elsewhere in the code page.
    auto h = makeHarness();
    QVERIFY(h);
    h->opener = EditorCommand{QStringLiteral("false"), {}};
    h->setText("textBox", QStringLiteral("日本"));
    h->setSize(20);
    h->setText("replacementBox", QStringLiteral("＠"));
    h->choose("replacementButton", true);
    h->run();
    QTRY_COMPARE_WITH_TIMEOUT(h->editorPaths.size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(h->viewer() && h->viewer()->isVisible(), 60000);

    const QByteArray written = orvendal::testing::fileContents(h->path);
    const QByteArray mark("\xEF\xBB\xBF");
    const bool heldByCodePage = bannerEncodingFor(QStringLiteral("＠")) == BannerEncoding::SystemCodePage;
    QCOMPARE(written.startsWith(mark), !heldByCodePage);
    QString expected = heldByCodePage ? QStringDecoder(QStringConverter::System).decode(written)
                                      : QString::fromUtf8(written.mid(mark.size()));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(expected.contains(u'＠'));
    QCOMPARE(h->viewer()->findChild<QPlainTextEdit *>("bannerView")->toPlainText(), expected);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(h->viewer()->findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestWindowEditor::windowIsUsableWhileTheOpenerRuns_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<QString>("headline"); // empty: the viewer shows the banner

    QTest::newRow("the opener fails later: the viewer") << false << "";
    QTest::newRow("the file is gone when it fails: a message")
        << true << "エディタを起動できませんでした！";
}

void TestWindowEditor::windowIsUsableWhileTheOpenerRuns()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, removeFile);
    QFETCH(QString, headline);

    auto h = makeHarness();
    QVERIFY(h);
    // The opener waits for a line on a FIFO that only the test writes, then fails.
    const QString latch = h->dir.filePath(QStringLiteral("latch"));
    QCOMPARE(::mkfifo(QFile::encodeName(latch).constData(), 0600), 0);
    h->opener = EditorCommand{QStringLiteral("sh"), {"-c", "read -r line < \"$0\"; exit 4", latch}};
    h->setText("textBox", "A");
    h->setSize(20);
    h->run();

    QVERIFY(h->openerOutcomes.isEmpty());
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("textBox")->hasFocus());
    QVERIFY(!h->viewer());
    if (removeFile)
        QVERIFY(QFile::remove(h->path));

    QFile release(latch);
    QVERIFY(release.open(QIODevice::WriteOnly)); // once the opener is reading
    QVERIFY(release.write("go\n") == 3);
    release.close();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    QCOMPARE(h->openerOutcomes[0].end, OpenerOutcome::End::NoApplication);
    QCOMPARE(h->openerOutcomes[0].exitStatus, 4);
    if (headline.isEmpty()) {
        QVERIFY(h->messages.isEmpty());
        QVERIFY(h->viewer() && h->viewer()->isVisible());
    } else {
        QCOMPARE(h->messages.size(), 1);
        QVERIFY2(h->messages[0].text.startsWith(headline), qPrintable(h->messages[0].text));
        QVERIFY(h->messages[0].text.contains(h->shownPath()));
        QVERIFY(!h->viewer() || !h->viewer()->isVisible());
    }
#else
    QSKIP("needs a FIFO");
#endif
}

void TestWindowEditor::pipeOrDeviceIsNotShown_data()
{
    QTest::addColumn<QString>("atPath");
    // Its reader drains it; read back, it would wait for a writer that never comes.
    QTest::newRow("a named pipe with its reader") << "fifo";
    // Read back, it never ends.
    QTest::newRow("a link to /dev/zero") << "/dev/zero";
    QTest::newRow("a link to /dev/null") << "/dev/null";
}

void TestWindowEditor::pipeOrDeviceIsNotShown()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, atPath);
    auto h = makeHarness();
    QVERIFY(h);
    const QByteArray encoded = QFile::encodeName(h->path);
    int reader = -1;
    if (atPath == "fifo") {
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        reader = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
    } else {
        QVERIFY(QFile::link(atPath, h->path));
    }
    const auto closeReader = qScopeGuard([reader] {
        if (reader >= 0)
            ::close(reader);
    });
    h->setText("textBox", "A");
    h->setSize(20);
    const QString reason = QStringLiteral("ファイルを開くプログラム（xdg-open）が見つかりません．");
    h->editorAnswer = OpenerOutcome{h->path, OpenerOutcome::End::Missing, QStringLiteral("xdg-open"), 0, QString()};
    h->run();

    QVERIFY(!h->viewer() || !h->viewer()->isVisible());
    QCOMPARE(h->messages.size(), 1);
    const QStringList parts = h->messages[0].text.split(u'\n');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QStringLiteral("エディタを起動できませんでした！"));
    QCOMPARE(parts[1], h->path);
    QVERIFY2(parts[2].contains(reason), qPrintable(parts[2]));
    QCOMPARE(parts[3], QStringLiteral("バナーはファイルではなく、パイプかデバイスに書き出しました．表示するものはありません．"));
    QCOMPARE(h->messages[0].icon, QMessageBox::Warning);
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    if (reader >= 0) {
        char bytes[64];
        QVERIFY(::read(reader, bytes, sizeof bytes) > 0); // the banner went to the pipe
    }
#else
    QSKIP("needs Linux's devices");
#endif
}

QTEST_MAIN(TestWindowEditor)
#include "tst_window_editor.moc"
