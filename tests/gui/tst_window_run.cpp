// The banner a run writes and the controls during it; a run cut short by
// closing the window.

#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "banner_shape.h"
#include "engine/dark_pixel.h"
#include "engine_banner.h"
#include "fake_renderer.h"
#include "file_contents.h"
#include "render/image_renderer.h"
#include "gui/main_window.h"
#include "main_window_harness.h"
#include "engine/make_banner.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvendal;
using orvendal::testing::engineBanner;
using orvendal::testing::FakeRenderer;
using orvendal::testing::fileContents;
using orvendal::testing::kInputControls;
using orvendal::testing::kWindowTitle;
using orvendal::testing::makeHarness;

// Drives a main window through the harness: a test sets the controls, starts a run, then reads
// back the output file and the messages and editor paths the harness recorded. What the banner
// should be comes from stored golden files, from the engine called with the same settings, or from
// a layout computed beside the run. The start call returns when the run is over, so whatever must
// happen during a run is planted beforehand, as a timer or a line callback. Two tests put an older
// banner in the file first, to see whether a run replaces it or leaves it.
class TestWindowRun : public QObject {
    Q_OBJECT

private slots:
    void runWritesTheGoldenBanner_data();
    void runWritesTheGoldenBanner();
    void runWritesTheEngineBanner_data();
    void runWritesTheEngineBanner();
    void overflowingTextKeepsItsLastCharacter();
    void closeMidRunKeepsOnlyCompleteLines_data();
    void closeMidRunKeepsOnlyCompleteLines();
    void fullWidthReplacementKeepsTheProportions_data();
    void fullWidthReplacementKeepsTheProportions();
    void drawingFailureKeepsThePreviousBanner_data();
    void drawingFailureKeepsThePreviousBanner();
};

// Values streamed into a row are matched to the columns by position and type, while QFETCH finds
// them by name. A new column therefore has to be added here, in the same place in every row, and
// in the test below.
void TestWindowRun::runWritesTheGoldenBanner_data()
{
    QTest::addColumn<QString>("golden"); // under tests/data/golden, made with IPAGothic
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("replacement"); // empty for the automatic glyph set

    QTest::newRow("one character at 20 points") << "layout-20pt-one-character.txt" << "口" << 20 << false
                                                << true << "";
    QTest::newRow("bold widens the scan") << "bold-widens-the-scan.txt" << "口" << 20 << true << true << "";
    // Past the size where Qt stops emboldening: the window draws the command's bold.
    QTest::newRow("bold at 100 points") << "bold-100pt-emboldened-outlines.txt" << "漢字" << 100 << true << true
                                        << "";
    QTest::newRow("vertical, one block a character")
        << "vertical-one-block-per-character.txt" << "縦書き" << 20 << false << false << "";
    QTest::newRow("replacement character") << "replacement-character-marks-every-dark-cell.txt" << "田" << 20
                                           << false << true << "＠";
}

void TestWindowRun::runWritesTheGoldenBanner()
{
    QFETCH(QString, golden);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, horizontal);
    QFETCH(QString, replacement);

    // An empty read has to stop the test here: splitting empty bytes gives one empty string, which
    // would pass the check for a final line end below.
    const QByteArray goldenBytes = fileContents(QStringLiteral(ORVENDAL_TEST_DATA "/golden/") + golden);
    QVERIFY(!goldenBytes.isEmpty());
    // Splitting "a\nb\n" gives "a", "b" and an empty string. That last entry stays in the list,
    // since the lines read from the window's file carry it too and the counts are compared.
    QStringList expected = QString::fromUtf8(goldenBytes).split(u'\n');
    QCOMPARE(expected.last(), QString()); // the golden file ends with a line end, as the window's does

    auto h = makeHarness();
    QVERIFY(h);
    auto *fonts = h->control<QComboBox>("fontList");
    // findText() gives -1 for a font that is not installed, which leaves the list with no
    // selection. The comparison after it then fails on the name, before a banner in another font
    // could be held against the golden one.
    fonts->setCurrentIndex(fonts->findText(QStringLiteral("IPAGothic")));
    QCOMPARE(fonts->currentText(), QStringLiteral("IPAGothic"));
    h->setText("textBox", text);
    h->setSize(size);
    h->choose("boldBox", bold);
    h->choose("horizontalBox", horizontal);
    // With no replacement the glyph choice is left alone, as the window starts out on automatic
    // selection.
    if (!replacement.isEmpty()) {
        h->setText("replacementBox", replacement);
        h->choose("replacementButton", true);
    }
    h->run();

    QCOMPARE(h->messages.size(), 0);
    const QStringList lines = h->fileLines();
    // Equal counts are needed before the loop, which indexes both lists with the same number.
    QCOMPARE(lines.size(), expected.size());
    // Compared line by line so that a failure names its line, counted from 1. The bars in the
    // message make blanks at either end of a line visible.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i] == expected[i], qPrintable(QStringLiteral("line %1: |%2| against |%3|")
                                                         .arg(i + 1).arg(lines[i], expected[i])));
}

// No font is named in these rows. The test leaves the window's preselected one and hands its name
// to the engine, so the rows do not depend on a particular face.
void TestWindowRun::runWritesTheEngineBanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("replacement"); // empty for the automatic glyph set

    QTest::newRow("automatic, horizontal") << "Ab" << true << false << false << "";
    QTest::newRow("specified, vertical, bold italic") << "日本" << false << true << true << "＃";
    QTest::newRow("vertical, in the font's vertical forms") << "ラーメン、" << false << false << false << "";
    QTest::newRow("25 characters") << QString("abcdefghijklmnopqrstuvwxy") << true << false << false
                                   << "";
}

void TestWindowRun::runWritesTheEngineBanner()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, replacement);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", text);
    h->control<QComboBox>("sizeList")->setCurrentText("20");
    h->choose("horizontalBox", horizontal);
    h->choose("boldBox", bold);
    h->choose("italicBox", italic);
    if (!replacement.isEmpty()) {
        h->setText("replacementBox", replacement);
        h->choose("replacementButton", true);
    }

    // Seen from the event loop while the run yields.
    QStringList enabledDuringRun;
    bool barShownDuringRun = false;
    // A zero timer fires at the next turn of the event loop, and the first one after this is
    // inside the run that the click starts. The lambda writes to locals by reference, which holds
    // because the click returns before they go out of scope.
    QTimer::singleShot(0, h->window.get(), [&] {
        barShownDuringRun = h->control("progressBox")->isVisible();
        for (const QString &name : kInputControls)
            if (h->control(name)->isEnabled())
                enabledDuringRun.append(name);
    });

    h->click("startButton");

    // Checked before the list of enabled controls: had the timer not fired, that list would be
    // empty as well and its check would prove nothing.
    QVERIFY(barShownDuringRun);
    QCOMPARE(enabledDuringRun, QStringList());

    // The same choices go straight to the engine, without the window. The font name is read back
    // from the list, and the glyph mode follows the same empty-replacement rule as the controls
    // above.
    BannerSettings settings;
    settings.text = text;
    settings.fontName = h->control<QComboBox>("fontList")->currentText();
    settings.fontSize = 20;
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = horizontal;
    settings.glyphMode = replacement.isEmpty() ? GlyphMode::Auto : GlyphMode::Specified;
    settings.replacement = replacement;
    QStringList expected = engineBanner(settings);
    QVERIFY(!expected.isEmpty());
    expected.append(QString()); // after the last line end
    QCOMPARE(h->fileLines(), expected);

    // What the run locked has to be unlocked again, control by control; the failure message is the
    // name of the one left disabled.
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("progressBox")->isHidden());
    // Focus with the whole text selected means that typing replaces the old text at once.
    auto *textBox = h->control<QLineEdit>("textBox");
    QVERIFY(textBox->hasFocus());
    QCOMPARE(textBox->selectedText(), text);
    QCOMPARE(h->editorPaths, QStringList{h->path});
    QVERIFY(h->messages.isEmpty());
}

void TestWindowRun::overflowingTextKeepsItsLastCharacter()
{
    // Drawn wider than its three characters' share of the scan: the family,
    // the rainbow flag, then the "A", last.
    BannerSettings settings;
    settings.text = QStringLiteral("👨‍👩‍👧‍👦🏳️‍🌈A");
    settings.fontSize = 20;
#ifdef Q_OS_WIN
    QSKIP("how wide these sequences are drawn depends on the platform's emoji font");
#endif
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", settings.text);
    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);
    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString());

    // The rightmost ink of the whole drawing, on a picture wide enough for all of it.
    settings.fontName = h->fontName();
    // A second renderer, given the font the window used, measures where the ink really ends,
    // independently of how far the run scanned.
    ImageRenderer whole;
    whole.setFont(fontRequestFor(settings));
    const BannerLayout layout = bannerLayoutFor(settings, whole.resolution());
    const QSize picture = layout.picturePixels(whole.resolution());
    whole.preparePicture(QSize(10 * picture.width(), picture.height()), QSize()); // no scan area: all of it
    const PixelView drawn = whole.draw(settings.text);
    int rightmostInk = -1;
    // A banner line stands for four pixel rows and a column for two pixels, so rows below the last
    // line are left out. The min() keeps the loop inside a drawing that is shorter than the bands.
    for (int y = 0; y < std::min(4 * layout.bandCount(), drawn.height); ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (isDarkPixel(drawn.pixel(x, y)))
                rightmostInk = std::max(rightmostInk, x);
    // A precondition of the test: with 40 columns the layout's scan would cover pixels 0 to 79,
    // and ink must lie at 80 or beyond. A drawing that fits would pass the rest without testing
    // anything. No ink at all leaves -1 and fails here too.
    QVERIFY2(rightmostInk >= 2 * layout.columnCount(), "the drawing reaches past the layout's scan");

    // The banner reaches as far: the "A" is in it.
    QCOMPARE(lines.size(), layout.bandCount());
    bool inkThere = false;
    for (const QString &line : lines) {
        // Pixel x falls in column x / 2, so ink at pixel 101 needs a line of at least 51
        // characters. This check also guards the index on the next line.
        QVERIFY2(line.size() > rightmostInk / 2, qPrintable(QString::number(line.size())));
        inkThere = inkThere || line[rightmostInk / 2] != u' ';
    }
    QVERIFY(inkThere);
}

void TestWindowRun::closeMidRunKeepsOnlyCompleteLines_data()
{
    QTest::addColumn<int>("closeAfterLine");
    // The number is both the line after which the close is requested and the count of lines the
    // file must hold afterwards.
    QTest::newRow("closed after the first line") << 1;
    QTest::newRow("closed in the middle") << 30;
}

void TestWindowRun::closeMidRunKeepsOnlyCompleteLines()
{
    QFETCH(int, closeAfterLine);
    auto h = makeHarness();
    QVERIFY(h);
    {
        // An older banner is in place so that the checks below can tell a file replaced by the
        // finished lines from one left as it was.
        QFile previous(h->path);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        QVERIFY(previous.write("the previous banner\r\n") > 0);
    }
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    h->setText("textBox", text);
    h->control<QComboBox>("sizeList")->setCurrentText("200");

    // The close request arrives as the close box's does, as an event, which
    // the run serves at its next turn of events, well within a line of 1,500 cells.
    h->onLine = [&](int lines) {
        // Queued, so that close() is called from the event loop and not from within this callback,
        // in the middle of the run's own work.
        if (lines == closeAfterLine)
            QMetaObject::invokeMethod(h->window.get(), &QWidget::close, Qt::QueuedConnection);
    };
    h->click("startButton");

    QVERIFY(!h->window->isVisible());
    QVERIFY(h->editorPaths.isEmpty());
    QVERIFY(h->messages.isEmpty());
    QVERIFY(!h->control("startButton")->isEnabled()); // not unlocked

    BannerSettings settings;
    settings.text = text;
    settings.fontSize = 200;
    const BannerLayout layout = bannerLayoutFor(settings, screenResolution());
    // The lines have to be long: a short one might be finished before the close is served, and the
    // file would then hold one line more than expected.
    QVERIFY(layout.columnCount() > 1000);
    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // the file ends with a line end
    QCOMPARE(lines.size(), closeAfterLine);
    for (const QString &line : lines)
        QCOMPARE(line.size(), layout.columnCount());
    // Hidden files are listed as well, so a temporary file left beside the banner would show up
    // here.
    QCOMPARE(QDir(h->dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(h->path).fileName()});

    // No handler runs after the close: not even a click on a re-enabled button.
    h->control("startButton")->setEnabled(true);
    // With the file gone, a second run would give itself away by creating it again.
    QFile::remove(h->path);
    h->control<QPushButton>("startButton")->click();
    QVERIFY(!QFile::exists(h->path));
}

void TestWindowRun::fullWidthReplacementKeepsTheProportions_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<int>("cellColumns");
    // A full-width character takes two columns in a fixed-pitch font, so its blanks must be as
    // wide or the picture would be skewed. The 14 cells of a line then make 28 columns, against 14
    // for the narrow "@".
    QTest::newRow("full-width: blanks are ideographic spaces") << "＠" << "\u3000" << 2;
    QTest::newRow("narrow: blanks are spaces") << "@" << " " << 1;
}

void TestWindowRun::fullWidthReplacementKeepsTheProportions()
{
    QFETCH(QString, replacement);
    QFETCH(QString, blank);
    QFETCH(int, cellColumns);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "口");
    h->setSize(20);
    h->setText("replacementBox", replacement);
    h->choose("replacementButton", true);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);

    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // after the last line end
    QCOMPARE(lines.size(), 7); // 口 at 20 points: 7 lines of 14 cells
    const QString fault = orvendal::testing::shapeFault(lines, replacement, blank, 14 * cellColumns);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestWindowRun::drawingFailureKeepsThePreviousBanner_data()
{
    QTest::addColumn<int>("widthOfW"); // in pixels; at 20 points a character may draw 214
    QTest::addColumn<bool>("memoryRefused"); // for the first picture only
    QTest::addColumn<QString>("message");
    // The two widths sit on either side of the limit. Eight ems of 26.7 pixels come to 213.3, so
    // 214 still passes and 215 is refused. The second row uses 214 so that the memory, not the
    // width, is what fails.
    QTest::newRow("a character wider than one may draw")
        << 215 << false << "文字列の2文字目は幅が広すぎます！１文字に描ける幅は8文字分までです．";
    QTest::newRow("the memory for the picture refused")
        << 214 << true << "文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．";
}

void TestWindowRun::drawingFailureKeepsThePreviousBanner()
{
    QFETCH(int, widthOfW);
    QFETCH(bool, memoryRefused);
    QFETCH(QString, message);

    FakeRenderer renderer; // 15 twips a pixel: an em of 26.7 pixels at 20 points
    renderer.setArt(QStringLiteral("A"), {"##", "##"});
    // A single dark pixel at the far right sets the width: for 215 there are 214 light pixels and
    // then the dark one.
    renderer.setArt(QStringLiteral("W"), {QString(widthOfW - 1, u'.') + u'#'});
    if (memoryRefused)
        renderer.refusePictures(0, 1);
    // The harness is given a pointer to the renderer, which is declared first and so is destroyed
    // after it.
    auto h = makeHarness(QString(), std::nullopt, &renderer);
    QVERIFY(h);
    const QByteArray previous("the previous banner\r\n");
    {
        QFile file(h->path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(previous), previous.size());
    }
    h->setText("textBox", QStringLiteral("AW"));
    h->setSize(20);
    h->run();

    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, message);
    QCOMPARE(h->messages[0].title, kWindowTitle);
    QCOMPARE(h->messages[0].icon, QMessageBox::Warning);
    // Nothing was drawn: the previous banner stays, whole, and no editor opens it.
    QCOMPARE(fileContents(h->path), previous);
    QCOMPARE(QDir(h->dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(h->path).fileName()});
    QVERIFY(h->editorPaths.isEmpty());
    QVERIFY(!h->viewer());
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("progressBox")->isHidden());
    QVERIFY(h->control("textBox")->hasFocus());
    QCOMPARE(h->edit("textBox")->selectedText(), QStringLiteral("AW"));

    // Usable again: a text that can be drawn writes its banner and opens it.
    h->setText("textBox", QStringLiteral("A"));
    // The refusal covered the first picture only, so this run can draw in both rows.
    h->run();
    // Still one message, the one from the failed run: the second run added none.
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->editorPaths, QStringList{h->path});
    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // after the last line end
    QVERIFY2(!lines.join(QString()).trimmed().isEmpty(), qPrintable(lines.join(u'|'))); // A's ink
}

// Supplies main(), which sets up the application object and runs the private slots. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWindowRun)
#include "tst_window_run.moc"
