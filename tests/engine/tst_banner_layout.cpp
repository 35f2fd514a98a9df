/*
 * Checks the numbers that size a banner: the pixels scanned, the columns and bands of cells made
 * from them, the steps of progress and the picture to draw on. One table feeds computeBannerLayout
 * plain values at 15 twips per pixel, a second goes through bannerLayoutFor to check that settings
 * and resolution arrive there, and a third checks how a wide drawing adds columns. The expected
 * figures hang together, so a changed em or width factor moves several of them at once.
 */
#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "engine/text_renderer.h"

#include <QTest>

using namespace orvendal;

class TestBannerLayout : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void layoutOfTheSettings_data();
    void layoutOfTheSettings();
    void columnsHoldWhatWasDrawn_data();
    void columnsHoldWhatWasDrawn();
};

// The expected figures follow from the em in pixels. In the first row 26.67 rounds to 27, and 27 /
// 4 - 1 = 5.75 gives last band 6; 26.67 / 2 = 13.33 rounds to 13 half columns and, cut to 13 plus
// one, gives 14 columns; progress is 13 * 6 = 78.
void TestBannerLayout::layout_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("boldOrItalic");
    QTest::addColumn<double>("scanWidth");
    QTest::addColumn<int>("emPixels");
    QTest::addColumn<int>("lastBand");
    QTest::addColumn<int>("halfColumns");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("progressTotal");
    QTest::addColumn<float>("pictureWidth");
    QTest::addColumn<float>("pictureHeight");
    QTest::addColumn<QSize>("picturePixels");

    const double em20 = 80.0 / 3.0; // 20 points at 15 twips per pixel
    QTest::newRow("one character, 20 pt")
        << 1 << true << 20.0 << false << em20 << 27 << 6 << 13 << 14 << 78 << 500.0f << 440.0f << QSize(34, 30);
    QTest::newRow("one character in bold: x 1.23")
        << 1 << true << 20.0 << true << em20 * 1.23 << 27 << 6 << 16 << 17 << 96 << 500.0f << 440.0f << QSize(34, 30);
    QTest::newRow("one character in vertical writing is the same")
        << 1 << false << 20.0 << true << em20 * 1.23 << 27 << 6 << 16 << 17 << 96 << 500.0f << 440.0f
        << QSize(34, 30);
    QTest::newRow("three characters, bold: x 1.1 on the whole chunk")
        << 3 << true << 20.0 << true << em20 * 3 * 1.1 << 27 << 6 << 44 << 45 << 264 << 1500.0f << 440.0f
        << QSize(100, 30);
    // Each character is scanned for itself, so the width stays one em while the progress is 3 * 13
    // * 6 = 234 and the picture still has room for all three.
    QTest::newRow("vertical: one character a chunk, total times the text")
        << 3 << false << 20.0 << false << em20 << 27 << 6 << 13 << 14 << 234 << 1500.0f << 440.0f << QSize(100, 30);
    // 49.5 pt gives an em of 66 pixels, 52.5 pt one of 70: 15.5 and 16.5 both round to 16.
    QTest::newRow("emPixels 66: lastBand 15.5 to 16")
        << 1 << true << 49.5 << false << 66.0 << 66 << 16 << 33 << 34 << 528 << 1237.5f << 1089.0f
        << QSize(83, 73);
    QTest::newRow("emPixels 70: lastBand 16.5 to 16")
        << 1 << true << 52.5 << false << 70.0 << 70 << 16 << 35 << 36 << 560 << 1312.5f << 1155.0f
        << QSize(88, 77);
    // Here half columns and columns are equal: 7333.33 / 2 = 3666.67 rounds up to 3667, while
    // cutting it and adding one gives 3667 too. Progress is 3667 * 66 = 242022.
    QTest::newRow("largest: 25 characters, 200 pt, bold, horizontal")
        << 25 << true << 200.0 << true << 800.0 / 3.0 * 25 * 1.1 << 267 << 66 << 3667 << 3667
        << 242022 << 125000.0f << 4400.0f << QSize(8334, 294);
}

void TestBannerLayout::layout()
{
    QFETCH(int, characters);
    QFETCH(bool, horizontal);
    QFETCH(double, points);
    QFETCH(bool, boldOrItalic);

    const BannerLayout layout = computeBannerLayout({characters, horizontal, points, boldOrItalic, 15, 15});

    QCOMPARE(layout.chunkLength, horizontal ? characters : 1);
    QTEST(layout.scanWidth, "scanWidth");
    QTEST(int(layout.emPixels), "emPixels");
    QTEST(int(layout.lastBand), "lastBand");
    QTEST(int(layout.halfColumns), "halfColumns");
    QTEST(layout.columnCount(), "columns");
    QTEST(int(layout.progressTotal), "progressTotal");
    QTEST(layout.pictureWidth, "pictureWidth");
    QTEST(layout.pictureHeight, "pictureHeight");
    // Rounded up, never cut.
    QTEST(layout.picturePixels(Resolution{15, 15}), "picturePixels");
    // A cell is two pixels wide and four high, and lastBand is an index, hence the + 1: the first
    // row scans 28 by 28 pixels.
    QCOMPARE(layout.scanPixels(), QSize(2 * layout.columnCount(), 4 * (layout.lastBand + 1)));
}

void TestBannerLayout::layoutOfTheSettings_data()
{
    // The renderer's resolution reaches each axis: twips per pixel across, then down.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<float>("twipsPerPixelX");
    QTest::addColumn<float>("twipsPerPixelY");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("progressTotal");
    QTest::addColumn<QSize>("picturePixels");

    // 20 pt: an em of 26.7 pixels at 15 twips, of 53.3 at 7.5 (192 dots per inch).
    QTest::newRow("96 dots per inch") << "口" << true << false << false << 15.0f << 15.0f << 14 << 7 << 78
                                      << QSize(34, 30);
    QTest::newRow("192 dots per inch") << "口" << true << false << false << 7.5f << 7.5f << 27 << 13 << 324
                                       << QSize(67, 59);
    // Shows that the axes are not swapped: across, an em of 53.33 pixels gives 27 columns; down,
    // one of 26.67 gives 7 bands; progress is 27 * 6 = 162.
    QTest::newRow("192 across, 96 down") << "口" << true << false << false << 7.5f << 15.0f << 27 << 7 << 162
                                         << QSize(67, 30);
    QTest::newRow("96 across, 192 down") << "口" << true << false << false << 15.0f << 7.5f << 14 << 13 << 156
                                         << QSize(34, 59);
    // Characters as the user sees them: a letter with its mark, an astral ideograph.
    QTest::newRow("two characters of three code points")
        << "e\u0301𠮷" << true << false << false << 15.0f << 15.0f << 27 << 7 << 162 << QSize(67, 30);
    QTest::newRow("italic alone widens the scan")
        << "口" << true << false << true << 15.0f << 15.0f << 17 << 7 << 96 << QSize(34, 30);
    // Bold widens the one-character chunk by 1.23, which gives the same 17 columns as italic; the
    // second chunk doubles the progress to 2 * 16 * 6 = 192.
    QTest::newRow("vertical: a chunk a character")
        << "口口" << false << true << false << 15.0f << 15.0f << 17 << 7 << 192 << QSize(67, 30);
}

void TestBannerLayout::layoutOfTheSettings()
{
    QFETCH(QString, text);
    QFETCH(float, twipsPerPixelX);
    QFETCH(float, twipsPerPixelY);
    BannerSettings settings;
    settings.text = text;
    settings.fontSize = 20;
    QFETCH(bool, horizontal);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    settings.horizontal = horizontal;
    settings.bold = bold;
    settings.italic = italic;
    const Resolution resolution{twipsPerPixelX, twipsPerPixelY};

    const BannerLayout layout = bannerLayoutFor(settings, resolution);
    QTEST(layout.columnCount(), "columns");
    QTEST(layout.bandCount(), "bands");
    QTEST(int(layout.progressTotal), "progressTotal");
    // The layout keeps the picture's size in twips, so the resolution has to be given again to
    // turn it into pixels.
    QTEST(layout.picturePixels(resolution), "picturePixels");
}

// drawnWidth is a count of pixels: 28 ends at pixel 27 and still fits, 29 needs a fifteenth
// column, and 97 / 2 = 48.5 rounds up to 49. Narrower drawings leave the 14 columns as they are.
void TestBannerLayout::columnsHoldWhatWasDrawn_data()
{
    // One character at 20 points: 14 columns cover pixels 0 to 27.
    QTest::addColumn<int>("drawnWidth");
    QTest::addColumn<int>("columns");
    QTest::newRow("nothing drawn") << 0 << 14;
    QTest::newRow("inside the scan") << 20 << 14;
    QTest::newRow("up to the scan's last pixel") << 28 << 14;
    QTest::newRow("one pixel past it") << 29 << 15;
    QTest::newRow("far past it") << 97 << 49;
}

void TestBannerLayout::columnsHoldWhatWasDrawn()
{
    QFETCH(int, drawnWidth);
    const BannerLayout layout = computeBannerLayout({1, true, 20, false, 15, 15});
    // The rows are worked out from 14 columns, so a changed layout fails here first and not as a
    // puzzling row.
    QCOMPARE(layout.columnCount(), 14);
    QTEST(layout.columnsHolding(drawnWidth), "columns");
}

QTEST_GUILESS_MAIN(TestBannerLayout)
#include "tst_banner_layout.moc"
