/*
 * Checks the picture a banner is read from: how fonts are matched, how twips become pixels, what
 * drawing and clearing leave behind, and what pixel and cell reads return. The drawing tests set
 * the font size first, then the picture size, then clear, draw and read the result back. Two tests
 * instead send one character through generate() and judge the shape of the resulting text lines.
 * The expected values rest on the IPA and DejaVu fonts being installed and on a screen of 96 dots
 * per inch.
 */
#include "banner_settings.h"
#include "generate.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "recording_sinks.h"

#include <QSet>
#include <QTest>

#include <vector>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// A picture with no pixels also counts as white, since the loops then find nothing to reject.
bool allWhite(const ImageSurface &surface)
{
    for (int y = 0; y < surface.image().height(); ++y)
        for (int x = 0; x < surface.image().width(); ++x)
            if (surface.pixel(x, y) != 0x00FFFFFF)
                return false;
    return true;
}

// The banner of one character through the real surface, glyph set replaced by "#".
QStringList Banner(ImageSurface &surface, const QString &text, const QString &font, double points)
{
    surface.setFontSize(points);
    surface.setFontName(font);
    GlyphTable table;
    table.fillSpecified(QStringLiteral("#"));
    BannerSettings settings;
    settings.text = text;
    RecordingLineSink lines;
    RecordingProgressSink progress;
    // A run that does not complete gives an empty list, which the callers' checks on size or ink
    // then reject.
    if (generate(settings, table, surface, lines, progress).outcome != GenerateOutcome::Completed)
        return {};
    return lines.lines;
}

// Columns of the banner that hold ink in the given lines.
QList<int> inkColumns(const QStringList &lines)
{
    // A column inked in several lines is listed once, so the list's size is the number of columns
    // covered.
    QList<int> columns;
    for (const QString &line : lines)
        for (int i = 0; i < line.size(); ++i)
            if (line[i] == u'#' && !columns.contains(i))
                columns.append(i);
    // Columns are gathered line by line and so arrive out of order; callers take first() and
    // last() as the left and right limits.
    std::sort(columns.begin(), columns.end());
    return columns;
}

}  // namespace

// Qt Test runs a slot X once for each row that X_data adds, so the column names and types given
// there must match the QFETCH calls in X.
class TestImageSurface : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultGothicMatchedToAnInstalledFamily();
    void windowsFontNamesMatchInstalledFamilies_data();
    void windowsFontNamesMatchInstalledFamilies();
    void sizeInTwipsRoundsUp_data();
    void sizeInTwipsRoundsUp();
    void readOutsideThePictureIsInvalid();
    void clearErasesThePreviousDrawing_data();
    void clearErasesThePreviousDrawing();
    void drawnWidthReachesTheLastCharacter_data();
    void drawnWidthReachesTheLastCharacter();
    void readCellMatchesEightPixelReads();
    void readCellsMatchesReadCell_data();
    void readCellsMatchesReadCell();
    void colourIsBlueGreenRed();
    void squareCharacterInkFormsABox();
    void letterIInkIsANarrowStroke();
    void resolutionIsTheScreensUnlessTold_data();
    void resolutionIsTheScreensUnlessTold();
};

void TestImageSurface::startsWithTheDefaultGothicMatchedToAnInstalledFamily()
{
    ImageSurface surface;
    QCOMPARE(surface.fontName(), QStringLiteral("IPAGothic"));
    QVERIFY(surface.installedFonts().contains(surface.fontName()));
    // A twip is 1/1440 inch, so 1440 / 96 = 15 twips to a pixel.
    QCOMPARE(surface.twipsPerPixelX(), 15.0f); // the offscreen screen has 96 dots per inch
    QCOMPARE(surface.twipsPerPixelY(), 15.0f);
}

void TestImageSurface::windowsFontNamesMatchInstalledFamilies_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("used");
    QTest::newRow("full-width gothic") << "ＭＳ ゴシック" << "IPAGothic";
    QTest::newRow("latin gothic") << "MS Gothic" << "IPAGothic";
    QTest::newRow("full-width proportional") << "ＭＳ Ｐゴシック" << "IPAPGothic";
    QTest::newRow("latin proportional") << "MS PGothic" << "IPAPGothic";
    QTest::newRow("nothing chosen") << "" << "IPAGothic";
}

void TestImageSurface::windowsFontNamesMatchInstalledFamilies()
{
    QFETCH(QString, requested);
    ImageSurface surface;
    surface.setFontName(requested);
    QTEST(surface.fontName(), "used");
}

void TestImageSurface::sizeInTwipsRoundsUp_data()
{
    QTest::addColumn<float>("widthTwips");
    QTest::addColumn<float>("heightTwips");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 500 / 15 = 33.3 and 440 / 15 = 29.3, so each side gains a part pixel and becomes 34 and 30.
    QTest::newRow("20 pt, one character") << 500.0f << 440.0f << 34 << 30;
    QTest::newRow("exact pixels stay exact") << 1500.0f << 450.0f << 100 << 30;
    QTest::newRow("200 pt, 25 characters") << 125000.0f << 4400.0f << 8334 << 294;
}

void TestImageSurface::sizeInTwipsRoundsUp()
{
    QFETCH(float, widthTwips);
    QFETCH(float, heightTwips);
    ImageSurface surface;
    surface.setSize(widthTwips, heightTwips);
    QTEST(surface.image().width(), "width");
    QTEST(surface.image().height(), "height");
}

void TestImageSurface::readOutsideThePictureIsInvalid()
{
    ImageSurface surface;
    // This gives 34 x 30 pixels, so (33, 29) is the last one inside; the reads after it step one
    // past the right, bottom and left edges.
    surface.setSize(500, 440);
    QCOMPARE(surface.pixel(33, 29), 0x00FFFFFF);
    QCOMPARE(surface.pixel(34, 0), kInvalidColour);
    QCOMPARE(surface.pixel(0, 30), kInvalidColour);
    QCOMPARE(surface.pixel(-1, 0), kInvalidColour);
}

void TestImageSurface::clearErasesThePreviousDrawing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("plain squares") << "■■" << false << false;
    // Slanted, heavy strokes reach furthest past the text's box.
    QTest::newRow("bold italic leaning W") << "WWW" << true << true;
    QTest::newRow("stacked combining marks") << "e\u0301\u0301\u0301\u0323\u0323" << false << true;
    // Twelve squares of 53 pixels need 636, while 4000 twips make a picture 267 wide.
    QTest::newRow("wider than the picture") << QString(12, u'■') << true << true;
}

void TestImageSurface::clearErasesThePreviousDrawing()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    ImageSurface surface;
    surface.setFontSize(40);
    surface.setFontBold(bold);
    surface.setFontItalic(italic);
    surface.setSize(4000, 1000);
    surface.clear();
    surface.drawText(text);
    surface.drawText(text); // a second line, lower down
    // Without ink here the final check would pass even if clear() did nothing.
    QVERIFY(!allWhite(surface));
    surface.clear();
    QVERIFY(allWhite(surface));
}

// The rows end the text inside the scan area, beyond it but inside the picture, and beyond both.
void TestImageSurface::drawnWidthReachesTheLastCharacter_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("scannedCharacters");
    QTest::addColumn<int>("pictureCharacters");
    // 40 points: the gothic's square is 53 pixels wide, an em.
    QTest::newRow("within the scan") << 2 << 2 << 3;
    QTest::newRow("past the scan area") << 4 << 1 << 5;
    // Six characters take 318 pixels in a picture set to 106, so the picture has to widen for the
    // test to pass.
    QTest::newRow("past the picture") << 6 << 1 << 2;
}

// Compares the width the surface reports with the ink it really holds, so a width cut at the scan
// area or a character lost at the picture's edge is noticed.
void TestImageSurface::drawnWidthReachesTheLastCharacter()
{
    QFETCH(int, characters);
    QFETCH(int, scannedCharacters);
    QFETCH(int, pictureCharacters);
    ImageSurface surface;
    surface.setFontSize(40);
    // 40 points at 96 dots per inch is 40 * 96 / 72 = 53.3 pixels, used here as 53.
    const int em = 53;
    surface.setSize(float(pictureCharacters * em * 15), 1000);
    surface.setScanArea(scannedCharacters * em, 66);
    surface.clear();
    surface.drawText(QString(characters, u'口'));

    // The square's ink ends within its em, and all of it is drawn.
    QVERIFY2(std::abs(surface.drawnWidth() - characters * em) <= 1, qPrintable(QString::number(surface.drawnWidth())));
    QVERIFY(surface.image().width() >= surface.drawnWidth());
    int rightmostInk = -1;
    for (int y = 0; y < 66; ++y)
        for (int x = 0; x < surface.image().width(); ++x)
            if (surface.pixel(x, y) != 0x00FFFFFF)
                rightmostInk = std::max(rightmostInk, x);
    // The last ink must lie left of the reported width but less than 13 pixels from it (53 / 4 in
    // whole numbers), so it has to belong to the last character.
    QVERIFY2(rightmostInk < surface.drawnWidth() && rightmostInk > surface.drawnWidth() - em / 4,
             qPrintable(QString::number(rightmostInk)));
}

// A cell is 2 pixels wide and 4 high. readCell() may answer Paper or Ink for a uniform cell
// instead of supplying colours, so its answer is held against single pixel() reads of the same
// eight places.
void TestImageSurface::readCellMatchesEightPixelReads()
{
    ImageSurface surface;
    surface.setFontSize(20);
    surface.setSize(500, 440); // 34 x 30 pixels
    surface.clear();
    surface.drawText(QStringLiteral("口"));
    // On a stroke, on paper, on the right and bottom edges, and past them.
    QSet<CellRead> seen;
    // The cell at x = 33 has its second column outside the picture, and the one at y = 28 its last
    // two rows. There pixel() gives kInvalidColour, so an answer of Paper or Ink would fail.
    for (const QPoint cell : {QPoint(4, 8), QPoint(0, 0), QPoint(32, 0), QPoint(33, 4), QPoint(10, 26),
                              QPoint(10, 28), QPoint(6, 6), QPoint(12, 12)}) {
        Colour pixels[8];
        const CellRead read = surface.readCell(cell.x(), cell.y(), pixels);
        seen.insert(read);
        for (int i = 0; i < 8; ++i) {
            // The eight entries run left to right, then down: i = 5 is the right pixel of the
            // third row.
            const Colour pixel = surface.pixel(cell.x() + i % 2, cell.y() + i / 2);
            // The array is compared only for Pixels; for the other two answers the test does not
            // rely on its contents.
            if (read == CellRead::Paper)
                QCOMPARE(pixel, 0x00FFFFFF); // said only of white cells
            else if (read == CellRead::Ink)
                QCOMPARE(pixel, 0x00000000); // said only of black cells
            else
                QCOMPARE(pixels[i], pixel);
        }
    }
    // Makes sure the chosen cells reached both of these branches; Ink is not demanded.
    QVERIFY(seen.contains(CellRead::Paper));
    QVERIFY(seen.contains(CellRead::Pixels));
}

void TestImageSurface::readCellsMatchesReadCell_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // The picture is 34 x 30 pixels: cells 0 to 16 lie inside it.
    QTest::newRow("a band across the stroke") << 8 << 0 << 17;
    // Cells 10 to 21 start at x = 20 to 42, so from cell 17 (x = 34) on they lie outside.
    QTest::newRow("past the right edge") << 4 << 10 << 12;
    // Rows 28 to 31 are read, of which 30 and 31 do not exist.
    QTest::newRow("the last rows and beyond") << 28 << 0 << 17;
    QTest::newRow("wholly below the picture") << 32 << 0 << 5;
}

// Holds one band read against a readCell() call per cell on the same surface: the kinds, the
// colours and the returned count have to agree.
void TestImageSurface::readCellsMatchesReadCell()
{
    QFETCH(int, top);
    QFETCH(int, first);
    QFETCH(int, count);
    ImageSurface surface;
    surface.setFontSize(20);
    surface.setSize(500, 440);
    surface.setScanArea(34, 30);
    surface.clear();
    surface.drawText(QStringLiteral("口"));

    // Cell k owns the eight entries from 8 * k on, counted from the band's first cell and not from
    // the left of the picture.
    std::vector<Colour> pixels(8 * count);
    std::vector<CellRead> read(count);
    const int pixelCells = surface.readCells(top, first, count, pixels.data(), read.data());
    int pixelReads = 0;
    for (int k = 0; k < count; ++k) {
        Colour one[8];
        const CellRead oneRead = surface.readCell(2 * (first + k), top, one);
        QCOMPARE(read[k], oneRead);
        pixelReads += oneRead == CellRead::Pixels;
        if (oneRead == CellRead::Pixels)
            for (int i = 0; i < 8; ++i)
                QCOMPARE(pixels[8 * k + i], one[i]);
    }
    QCOMPARE(pixelCells, pixelReads);
}

void TestImageSurface::colourIsBlueGreenRed()
{
    // Red ends up in the lowest byte and blue in the third, the reverse of QRgb, and the alpha of
    // 255 that qRgb() sets is dropped.
    QCOMPARE(colourFromRgb(qRgb(0x11, 0x22, 0x33)), 0x00332211);
    QCOMPARE(colourFromRgb(qRgb(255, 255, 255)), 0x00FFFFFF);
}

void TestImageSurface::squareCharacterInkFormsABox()
{
    ImageSurface surface;
    const QStringList lines = Banner(surface, QStringLiteral("口"), QStringLiteral("IPAGothic"), 50);
    // 50 pt: an em of 66.7 pixels, 17 bands of 34 cells.
    QCOMPARE(lines.size(), 17);
    // Bands are 4 pixels high and cells 2 wide, so 17 * 4 and 34 * 2 both come to 68, just enough
    // to cover the em.
    QCOMPARE(lines.first().size(), 34);

    QList<int> inkRows;
    for (int row = 0; row < lines.size(); ++row)
        if (lines[row].contains(u'#'))
            inkRows.append(row);
    QVERIFY2(inkRows.size() >= 10, qPrintable(lines.join(u'\n')));
    // The top and bottom strokes run across; the rows between show the two sides only.
    const QString top = lines[inkRows.first() + 1];
    const QString middle = lines[(inkRows.first() + inkRows.last()) / 2];
    QVERIFY2(top.count(u'#') >= 20, qPrintable(lines.join(u'\n')));
    const QList<int> sides = inkColumns({middle});
    QVERIFY2(sides.size() >= 2 && sides.size() <= 8, qPrintable(lines.join(u'\n')));
    QVERIFY2(sides.last() - sides.first() >= 20, qPrintable(lines.join(u'\n')));
    // The 12 columns checked start 4 after the leftmost ink, and the far side is at least 20 away,
    // so they fall between the two strokes.
    QVERIFY2(!middle.mid(sides.first() + 4, 12).contains(u'#'), qPrintable(lines.join(u'\n')));
}

// A seventh of the 66.7-pixel em is 9.5 pixels, or about 5 cells of 2; the limit of 6 leaves one
// for a stem that straddles a cell edge.
void TestImageSurface::letterIInkIsANarrowStroke()
{
    ImageSurface surface;
    const QStringList lines = Banner(surface, QStringLiteral("I"), QStringLiteral("DejaVu Sans"), 50);
    const QList<int> columns = inkColumns(lines);
    QVERIFY2(!columns.isEmpty(), qPrintable(lines.join(u'\n')));
    // DejaVu's I is a plain stem about a seventh of an em wide, near the left.
    QVERIFY2(columns.size() <= 6, qPrintable(lines.join(u'\n')));
    QVERIFY2(columns.first() <= 6, qPrintable(lines.join(u'\n')));
    qsizetype inkRows = 0;
    for (const QString &line : lines)
        inkRows += line.contains(u'#');
    // Ten rows are 40 pixels, which rules out a dot or a dash.
    QVERIFY2(inkRows >= 10, qPrintable(lines.join(u'\n')));
}

void TestImageSurface::resolutionIsTheScreensUnlessTold_data()
{
    QTest::addColumn<bool>("told");
    QTest::addColumn<float>("twipsPerPixel");
    QTest::newRow("the screen's, as the window draws") << false << screenTwipsPerPixel().first;
    // 1440 / 192 = 7.5 and, in the next row, 1440 / 72 = 20.
    QTest::newRow("192 dpi, as the command is told") << true << 7.5f;
    QTest::newRow("72 dpi") << true << 20.0f;
}

void TestImageSurface::resolutionIsTheScreensUnlessTold()
{
    QFETCH(bool, told);
    QFETCH(float, twipsPerPixel);
    ImageSurface surface = told ? ImageSurface({twipsPerPixel, twipsPerPixel}) : ImageSurface();
    QCOMPARE(surface.twipsPerPixelX(), twipsPerPixel);
    QCOMPARE(surface.twipsPerPixelY(), twipsPerPixel);

    // The glyphs are drawn at that resolution too: 口 at 30 points is about
    // two thirds of its em of 600 twips tall.
    surface.setFontSize(30);
    surface.setSize(1000, 1000);
    surface.clear();
    surface.drawText(QStringLiteral("口"));
    // The starting values are crossed on purpose: with no ink the height below comes out negative
    // and the check fails.
    int top = surface.image().height();
    int bottom = -1;
    for (int y = 0; y < surface.image().height(); ++y) {
        for (int x = 0; x < surface.image().width(); ++x) {
            if (surface.pixel(x, y) != 0x00FFFFFF) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const double inkTwips = (bottom - top + 1) * twipsPerPixel;
    // The limits are 360 and 570 twips. If the 192 dpi row were drawn at 15 twips a pixel, 400
    // twips of ink would fill 27 rows, which at 7.5 count as only about 200.
    QVERIFY2(inkTwips > 0.6 * 600 && inkTwips < 0.95 * 600, qPrintable(QString::number(inkTwips)));
}

// Q_OBJECT is used in a .cpp file here, so the moc include below is needed to define the class's
// meta-object.
QTEST_MAIN(TestImageSurface)
#include "tst_image_surface.moc"
