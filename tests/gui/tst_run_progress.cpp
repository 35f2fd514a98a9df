/*
 * Checks how cell counts reported during a run turn into redraws of a progress bar. Counts go in
 * through onCells as a first cell, a last cell and a total; the results are read back from the
 * RunProgress counters and from the pixels of the ProgressBox it was built on. The box and the
 * stop flag are created before the RunProgress and outlive it, because it is handed the box itself
 * and the flag's address. The last test leaves drawing aside and covers yield, which runs waiting
 * events and tells whether to go on.
 */
#include "gui/progress_box.h"
#include "gui/run_progress.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace orvendal;

namespace {

// The box of the window: 4725 x 270 twips at the offscreen screen's 15 twips per pixel.
std::unique_ptr<ProgressBox> makeBox()
{
    auto box = std::make_unique<ProgressBox>();
    box->resize(315, 18);
    return box;
}

// A named object rather than a literal, since RunProgress takes the flag's address.
const bool kNotClosing = false;
constexpr std::chrono::milliseconds kEveryTurn{0};

bool isBlue(QRgb pixel) { return pixel == qRgb(0, 0, 255); }
bool isWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255); }
// Anti-aliased label ink over the blue bar.
bool isLight(QRgb pixel) { return qRed(pixel) > 160 && qGreen(pixel) > 160; }
// Blue is tested as well: the bar has no red or green, so without that test it would count as
// black ink.
bool isDark(QRgb pixel) { return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96; }

}  // namespace

// Qt Test calls a slot ending in _data first, then its partner once per row, so column names and
// types must match the QFETCH lines.
class TestRunProgress : public QObject {
    Q_OBJECT

private slots:
    void redrawsOncePerWholePercent_data();
    void redrawsOncePerWholePercent();
    void bandStepsRedrawAsCellsDo_data();
    void bandStepsRedrawAsCellsDo();
    void barAndLabelFollowTheShare_data();
    void barAndLabelFollowTheShare();
    void yieldServesWaitingEventsAndReportsAStop();
};

void TestRunProgress::redrawsOncePerWholePercent_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("redraws");

    // 98 cells over a total of 78, as one character at 20 points gives: every count a new percent.
    QTest::newRow("one character at 20 points, cells beyond the total") << 78 << 98 << 78;
    QTest::newRow("many cells per percent") << 100000 << 100300 << 100;
    // 250 cells make 2.5 per percent, so the first redraw falls on cell 3: 3 * 100 / 250 is 1,
    // while cell 2 still gives 0.
    QTest::newRow("exactly the total") << 250 << 250 << 100;
    QTest::newRow("run ends before the first percent") << 1000 << 9 << 0;
}

void TestRunProgress::redrawsOncePerWholePercent()
{
    QFETCH(int, total);
    QFETCH(int, cells);
    QFETCH(int, redraws);

    auto box = makeBox();
    RunProgress bar(*box, &kNotClosing, kEveryTurn);
    int firstRedrawAt = 0;
    for (int count = 1; count <= cells; ++count) {
        bar.onCells(count, count, total);
        // Catches the cell at which the counter first reaches 1; it stays 0 when the run ends
        // below one percent.
        if (firstRedrawAt == 0 && bar.redrawCount() == 1)
            firstRedrawAt = count;
    }
    QCOMPARE(bar.redrawCount(), redraws);
    if (redraws == 0)
        return;
    QCOMPARE(firstRedrawAt * 100 / total, 1); // nothing is drawn for 0 %
    QCOMPARE(bar.lastPercent(), 100);
    QCOMPARE(box->percent(), 100);
    const QImage image = box->picture();
    QVERIFY(isBlue(image.pixel(image.width() - 1, image.height() - 1)));
}

void TestRunProgress::bandStepsRedrawAsCellsDo_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("band");
    QTest::newRow("bands of 14 over 78: a new percent every cell") << 78 << 98 << 14;
    QTest::newRow("bands wider than a percent") << 1000 << 1100 << 37;
    // A single call covers cells 1 to 520 and must still count 100 redraws, one for each percent
    // passed.
    QTest::newRow("one band for the whole run") << 500 << 520 << 520;
}

void TestRunProgress::bandStepsRedrawAsCellsDo()
{
    QFETCH(int, total);
    QFETCH(int, cells);
    QFETCH(int, band);

    auto cellBox = makeBox();
    RunProgress byCell(*cellBox, &kNotClosing, kEveryTurn);
    for (int count = 1; count <= cells; ++count)
        byCell.onCells(count, count, total);

    auto bandBox = makeBox();
    RunProgress byBand(*bandBox, &kNotClosing, kEveryTurn);
    // The last band is cut at the number of cells: with 1100 cells in bands of 37 it is 1074 to
    // 1100.
    for (int first = 1; first <= cells; first += band)
        byBand.onCells(first, std::min(first + band - 1, cells), total);

    QCOMPARE(byBand.redrawCount(), byCell.redrawCount());
    QCOMPARE(bandBox->percent(), cellBox->percent());
    // With a total of 1000, the band 1000 to 1036 passes 100 %, and its picture must show cell
    // 1000, not the band's end.
    QCOMPARE(bandBox->picture(), cellBox->picture()); // the last redraw shows the same count
}

void TestRunProgress::barAndLabelFollowTheShare_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("whiteLabel");

    QTest::newRow("40 %, black label on the white field") << 40 << 100 << false;
    QTest::newRow("exactly 55 %, still black") << 55 << 100 << false;
    // In whole percents 551 of 1000 is also 55, so the label's colour has to come from the
    // unrounded share.
    QTest::newRow("just above 55 % in reals, white") << 551 << 1000 << true;
    QTest::newRow("90 %, white label on the blue bar") << 90 << 100 << true;
}

void TestRunProgress::barAndLabelFollowTheShare()
{
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(bool, whiteLabel);

    auto box = makeBox();
    RunProgress bar(*box, &kNotClosing, kEveryTurn);
    bar.onCells(count, count, total);
    const QImage image = box->picture();
    QCOMPARE(image.size(), QSize(315, 18));

    // The bottom row lies below the label: blue up to the share, white after.
    const int barEnd = qRound(315.0 * count / total);
    // The checks below skip the pixel at barEnd itself, where rounding may fall either way: 55 %
    // of 315 is 173.25, so 172 must be blue and 174 white.
    const int bottom = image.height() - 1;
    QVERIFY(isBlue(image.pixel(0, bottom)));
    QVERIFY(isBlue(image.pixel(barEnd - 1, bottom)));
    QVERIFY(isWhite(image.pixel(barEnd + 1, bottom)));

    // The label starts at 1/2.1 of the width, inside the blue bar for every row here
    // from 55 % up; look for its ink between there and the bar's end.
    const int labelLeft = int(315 / 2.1);
    bool whiteInk = false;
    bool blackInk = false;
    for (int y = 0; y < bottom; ++y) {
        for (int x = labelLeft; x < labelLeft + 30; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The white field passes isLight too, so the search stops short of the bar's end; at
            // 40 % the bar ends at 126, left of the label at 150, and no white ink can be found.
            if (x < barEnd - 1 && isLight(pixel))
                whiteInk = true;
            if (isDark(pixel))
                blackInk = true;
        }
    }
    QCOMPARE(whiteInk, whiteLabel);
    QCOMPARE(blackInk, !whiteLabel);
}

void TestRunProgress::yieldServesWaitingEventsAndReportsAStop()
{
    auto box = makeBox();
    bool stop = false;
    RunProgress bar(*box, &stop, kEveryTurn);
    bool served = false;
    // A zero timer fires only when events are processed, so served turns true only if yield does
    // that.
    QTimer::singleShot(0, [&served] { served = true; });

    QVERIFY(bar.yield());
    QVERIFY(served);
    // Changed after construction, so yield must read the flag through the pointer at every call.
    stop = true;
    QVERIFY(!bar.yield());
}

// Widgets need a QApplication, which this macro creates before the slots run.
QTEST_MAIN(TestRunProgress)
#include "tst_run_progress.moc"
