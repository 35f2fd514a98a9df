#include "banner_layout.h"

#include <QTest>

using namespace orvendal;

class TestBannerLayout : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void columnsHoldWhatWasDrawn_data();
    void columnsHoldWhatWasDrawn();
};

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
    QTest::addColumn<float>("surfaceWidth");
    QTest::addColumn<float>("surfaceHeight");

    const double em20 = 80.0 / 3.0; // 20 points at 15 twips per pixel
    QTest::newRow("one character, 20 pt")
        << 1 << true << 20.0 << false << em20 << 27 << 6 << 13 << 14 << 78 << 500.0f << 440.0f;
    QTest::newRow("one character in bold: x 1.23")
        << 1 << true << 20.0 << true << em20 * 1.23 << 27 << 6 << 16 << 17 << 96 << 500.0f << 440.0f;
    QTest::newRow("one character in vertical writing is the same")
        << 1 << false << 20.0 << true << em20 * 1.23 << 27 << 6 << 16 << 17 << 96 << 500.0f << 440.0f;
    QTest::newRow("three characters, bold: x 1.1 on the whole chunk")
        << 3 << true << 20.0 << true << em20 * 3 * 1.1 << 27 << 6 << 44 << 45 << 264 << 1500.0f << 440.0f;
    QTest::newRow("vertical: one character a chunk, total times the text")
        << 3 << false << 20.0 << false << em20 << 27 << 6 << 13 << 14 << 234 << 1500.0f << 440.0f;
    // 49.5 pt gives an em of 66 pixels, 52.5 pt one of 70: 15.5 and 16.5 both round to 16.
    QTest::newRow("emPixels 66: lastBand 15.5 to 16")
        << 1 << true << 49.5 << false << 66.0 << 66 << 16 << 33 << 34 << 528 << 1237.5f << 1089.0f;
    QTest::newRow("emPixels 70: lastBand 16.5 to 16")
        << 1 << true << 52.5 << false << 70.0 << 70 << 16 << 35 << 36 << 560 << 1312.5f << 1155.0f;
    QTest::newRow("largest: 25 characters, 200 pt, bold, horizontal")
        << 25 << true << 200.0 << true << 800.0 / 3.0 * 25 * 1.1 << 267 << 66 << 3667 << 3667
        << 242022 << 125000.0f << 4400.0f;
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
    QTEST(layout.surfaceWidth, "surfaceWidth");
    QTEST(layout.surfaceHeight, "surfaceHeight");
}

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
    QCOMPARE(layout.columnCount(), 14);
    QTEST(layout.columnsHolding(drawnWidth), "columns");
}

QTEST_GUILESS_MAIN(TestBannerLayout)
#include "tst_banner_layout.moc"
