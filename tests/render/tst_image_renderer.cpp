#include "engine/banner_settings.h"
#include "engine/cell_scan.h"
#include "engine/dark_pixel.h"
#include "engine_banner.h"
#include "render/font_families.h"
#include "render/image_renderer.h"
#include "test_fonts.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <vector>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

FontRequest fontOf(const QString &family, double points, bool bold = false, bool italic = false)
{
    FontRequest font;
    font.family = family;
    font.points = points;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// The box of every pixel of the picture that is not white paper.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != kWhite)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The banner of the text, every dark cell a '#'.
QStringList markedBanner(const QString &text, const QString &font, double points)
{
    return engineBanner(markedSettingsFor(text, font, points, QStringLiteral("#")));
}

// Columns of the banner that hold ink in the given lines.
QList<int> inkColumns(const QStringList &lines)
{
    QList<int> columns;
    for (const QString &line : lines)
        for (int i = 0; i < line.size(); ++i)
            if (line[i] == u'#' && !columns.contains(i))
                columns.append(i);
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Memory beyond `extraBytes` more than the process maps now is refused,
// until the limit goes out of scope. Only where the system has such limits.
#ifdef Q_OS_UNIX
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 extraBytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:")) {
                const qint64 mapped = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
                rlimit limited = m_saved;
                limited.rlim_cur = rlim_t(mapped + extraBytes);
                m_active = setrlimit(RLIMIT_AS, &limited) == 0;
            }
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};
#else
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64) {}
    bool active() const { return false; }
};
#endif

}  // namespace

class TestImageRenderer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithTheDefaultGothicMatchedToAnInstalledFamily();
    void windowsFontNamesMatchInstalledFamilies_data();
    void windowsFontNamesMatchInstalledFamilies();
    void viewHoldsWhatTheScanReads();
    void touchedHoldsAllInk_data();
    void touchedHoldsAllInk();
    void drawsAllOfTheText_data();
    void drawsAllOfTheText();
    void nextDrawingClearsThePrevious_data();
    void nextDrawingClearsThePrevious();
    void inkReachIsTheLastDarkColumn_data();
    void inkReachIsTheLastDarkColumn();
    void textWidthHoldsTheInkAsDrawn_data();
    void textWidthHoldsTheInkAsDrawn();
    void scanOfTheViewMatchesItsPixels_data();
    void scanOfTheViewMatchesItsPixels();
    void largePictureIsHeldAPartAtATime();
    void refusedMemoryGivesNoPictureNotACrash_data();
    void refusedMemoryGivesNoPictureNotACrash();
    void colourIsBlueGreenRed();
    void squareCharacterInkFormsABox();
    void letterIInkIsANarrowStroke();
    void resolutionIsTheScreensUnlessTold_data();
    void resolutionIsTheScreensUnlessTold();
};

void TestImageRenderer::initTestCase()
{
    const QByteArray lacking = lackingFamilies({"IPAGothic", "IPAPGothic", "DejaVu Sans"});
    QVERIFY2(lacking.isEmpty(), lacking.constData());
}

void TestImageRenderer::startsWithTheDefaultGothicMatchedToAnInstalledFamily()
{
    ImageRenderer renderer;
    QCOMPARE(renderer.fontFamily(), QStringLiteral("IPAGothic"));
    QVERIFY(choosableFamilies().contains(renderer.fontFamily()));
    QCOMPARE(renderer.resolution().twipsPerPixelX, 15.0f); // the offscreen screen has 96 dots per inch
    QCOMPARE(renderer.resolution().twipsPerPixelY, 15.0f);
}

void TestImageRenderer::windowsFontNamesMatchInstalledFamilies_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("used");
    QTest::newRow("full-width gothic") << "ＭＳ ゴシック" << "IPAGothic";
    QTest::newRow("latin gothic") << "MS Gothic" << "IPAGothic";
    QTest::newRow("full-width proportional") << "ＭＳ Ｐゴシック" << "IPAPGothic";
    QTest::newRow("latin proportional") << "MS PGothic" << "IPAPGothic";
    QTest::newRow("nothing chosen") << "" << "IPAGothic";
}

void TestImageRenderer::windowsFontNamesMatchInstalledFamilies()
{
    QFETCH(QString, requested);
    ImageRenderer renderer;
    renderer.setFont(fontOf(QStringLiteral("DejaVu Sans"), 20)); // the name set before is not kept
    renderer.setFont(fontOf(requested, 20));
    QTEST(renderer.fontFamily(), "used");
}

void TestImageRenderer::viewHoldsWhatTheScanReads()
{
    ImageRenderer renderer;
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 20));
    renderer.preparePicture(QSize(34, 30), QSize(28, 28));
    const PixelView view = renderer.draw(QStringLiteral("口"));
    const QImage &image = renderer.image();
    // What the scan reads is held; the rest of the picture is paper, never drawn on.
    QCOMPARE(image.size(), QSize(28, 28));
    QCOMPARE(QSize(view.width, view.height), QSize(34, 30));
    QCOMPARE(view.heldWidth, image.width());
    QCOMPARE(view.firstRow, 0);
    QCOMPARE(view.endRow, image.height());
    QCOMPARE(view.wordsPerLine * 4, image.bytesPerLine());
    QCOMPARE(static_cast<const void *>(view.bits), static_cast<const void *>(image.constBits()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(view.pixel(x, y), PixelView::colourFromRgb32(image.pixel(x, y)));
    QCOMPARE(view.pixel(33, 29), 0x00FFFFFF);
    QCOMPARE(view.pixel(34, 0), kInvalidColour);
    QCOMPARE(view.pixel(0, 30), kInvalidColour);
    QCOMPARE(view.pixel(-1, 0), kInvalidColour);
    QCOMPARE(view.pixel(0, -1), kInvalidColour);
}

void TestImageRenderer::touchedHoldsAllInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The gothic has no bold face: its outlines are emboldened by the renderer, not by Qt.
    QTest::addColumn<bool>("emboldened");
    QTest::newRow("plain squares") << "■■" << "IPAGothic" << false << false << false;
    // Slanted, heavy strokes and their smoothing reach furthest past the text's box.
    QTest::newRow("bold italic leaning W") << "WWW" << "DejaVu Sans" << true << true << false;
    QTest::newRow("stacked combining marks") << "e\u0301\u0301\u0301\u0323\u0323" << "DejaVu Sans" << false << true
                                             << false;
    QTest::newRow("colour emoji") << "😀" << "IPAGothic" << false << false << false;
    QTest::newRow("emboldened colour emoji and squares") << "😀■" << "IPAGothic" << true << false << true;
    // Asking Qt for a colour glyph's outline used to leave its drawing blank.
    QTest::newRow("emboldened colour emoji alone") << "😀" << "IPAGothic" << true << false << true;
    QTest::newRow("wider than the picture") << QString(12, u'■') << "IPAGothic" << true << true << true;
}

void TestImageRenderer::touchedHoldsAllInk()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    ImageRenderer renderer;
    renderer.setFont(fontOf(family, 40, bold, italic));
    QCOMPARE(renderer.fontFamily(), family);
    // Nothing clips the drawing: the scan reads all of the picture.
    renderer.preparePicture(QSize(267, 67), QSize(267, 67));
    const PixelView view = renderer.draw(text);
    const QRect ink = inkBox(renderer.image());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(view.touched.contains(ink), qPrintable(QStringLiteral("ink (%1, %2) to (%3, %4)")
                                                        .arg(ink.left()).arg(ink.top())
                                                        .arg(ink.right()).arg(ink.bottom())));
    QVERIFY(QRect(0, 0, view.width, view.height).contains(view.touched));
    // The cells a scan reads for the drawing lie in the picture: past its
    // edge a pixel counts as dark.
    QVERIFY2(view.width >= 2 * ((view.inkReach + 1) / 2),
             qPrintable(QStringLiteral("%1 pixels wide, ink to %2").arg(view.width).arg(view.inkReach)));
}

void TestImageRenderer::drawsAllOfTheText_data()
{
    touchedHoldsAllInk_data();
}

void TestImageRenderer::drawsAllOfTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    ImageRenderer renderer;
    renderer.setFont(fontOf(family, 40, bold, italic));
    renderer.preparePicture(QSize(267, 67), QSize(267, 67));
    (void)renderer.draw(text);
    const QImage &drawn = renderer.image();

    QFETCH(bool, emboldened);
    if (emboldened) {
        // No Qt drawing to compare with: the same renderer on a picture twice
        // as wide, all of it read, so nothing clips or widens.
        ImageRenderer unclipped;
        unclipped.setFont(fontOf(family, 40, bold, italic));
        unclipped.preparePicture(QSize(2 * drawn.width(), 67), QSize(2 * drawn.width(), 67));
        (void)unclipped.draw(text);
        QVERIFY(!inkBox(unclipped.image()).isEmpty());
        QCOMPARE(inkBox(drawn), inkBox(unclipped.image()));
        QVERIFY(drawn == unclipped.image().copy(drawn.rect()));
        return;
    }
    // The same text drawn by Qt with nothing clipped, on a picture twice as
    // wide: neither the renderer's clip, which lets it clear only what it
    // touched, nor its widened picture may cut off any of it.
    QImage expected(2 * drawn.width(), drawn.height(), QImage::Format_RGB32);
    expected.setDotsPerMeterX(drawn.dotsPerMeterX());
    expected.setDotsPerMeterY(drawn.dotsPerMeterY());
    expected.fill(Qt::white);
    QFont font;
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting); // the renderer's, on every platform
    font.setPointSizeF(40);
    font.setFamilies({family});
    font.setBold(bold);
    font.setItalic(italic);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, expected.width(), expected.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    painter.end();
    QVERIFY(!inkBox(expected).isEmpty());
    QCOMPARE(inkBox(drawn), inkBox(expected));
    QVERIFY(drawn == expected.copy(drawn.rect()));
}

void TestImageRenderer::nextDrawingClearsThePrevious_data()
{
    touchedHoldsAllInk_data();
}

void TestImageRenderer::nextDrawingClearsThePrevious()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const FontRequest font = fontOf(family, 40, bold, italic);
    ImageRenderer renderer;
    renderer.setFont(font);
    renderer.preparePicture(QSize(267, 67), QSize(267, 67));
    (void)renderer.draw(text);
    (void)renderer.draw(text);
    QVERIFY(!inkBox(renderer.image()).isEmpty());
    (void)renderer.draw(QString());
    QVERIFY(inkBox(renderer.image()).isEmpty());

    // A smaller drawing after a larger one: as on a fresh picture.
    (void)renderer.draw(text);
    (void)renderer.draw(QStringLiteral("."));
    ImageRenderer fresh;
    fresh.setFont(font);
    fresh.preparePicture(QSize(267, 67), QSize(267, 67));
    (void)fresh.draw(QStringLiteral("."));
    const QImage &after = renderer.image();
    QCOMPARE(inkBox(after), inkBox(fresh.image()));
    QCOMPARE(after.copy(fresh.image().rect()), fresh.image());
}

void TestImageRenderer::inkReachIsTheLastDarkColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("scannedCharacters");
    QTest::addColumn<int>("pictureCharacters");
    QTest::addColumn<bool>("pastTheScan");
    // 40 points: the gothic's square is 53 pixels wide, an em, and its ink
    // ends 8 pixels short of the next square.
    QTest::newRow("within the scan") << "口口" << false << 2 << 3 << false;
    // Two advances of 53 pixels reach one pixel past a scan of 105; the ink does not.
    QTest::newRow("the advance past the scan, not the ink") << "口口" << false << 0 << 3 << false;
    QTest::newRow("past the scan area") << "口口口口" << false << 1 << 5 << true;
    QTest::newRow("past the picture, which widens") << "口口口口口口" << false << 1 << 2 << true;
    // The slanted square leans past its advance at the top.
    QTest::newRow("slanted ink past the advance") << "口" << true << 0 << 2 << true;
}

void TestImageRenderer::inkReachIsTheLastDarkColumn()
{
    QFETCH(QString, text);
    QFETCH(bool, italic);
    QFETCH(int, scannedCharacters);
    QFETCH(int, pictureCharacters);
    QFETCH(bool, pastTheScan);
    ImageRenderer renderer;
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 40, false, italic));
    const int em = 53;
    // No whole characters scanned: as far as the advance of all but the last pixel.
    const int scanWidth = scannedCharacters > 0 ? scannedCharacters * em : int(text.size()) * em - 1;
    renderer.preparePicture(QSize(pictureCharacters * em, 67), QSize(scanWidth, 64));
    const PixelView view = renderer.draw(text);
    QVERIFY(view.width >= view.inkReach);
    QCOMPARE(view.heldWidth, renderer.image().width());
    QCOMPARE(view.height, 67);
    QVERIFY(view.touched.contains(inkBox(renderer.image())));

    // One past the rightmost dark pixel of the rows scanned, where that lies past the scan.
    int darkReach = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < view.width; ++x)
            if (isDarkPixel(view.pixel(x, y)))
                darkReach = std::max(darkReach, x + 1);
    QCOMPARE(darkReach > scanWidth, pastTheScan);
    if (pastTheScan)
        QCOMPARE(view.inkReach, darkReach);
    else
        QVERIFY2(view.inkReach <= scanWidth, qPrintable(QString::number(view.inkReach)));
}

void TestImageRenderer::textWidthHoldsTheInkAsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("verticalForms");
    QTest::addColumn<bool>("tight"); // to the pixel of the ink's own edge
    const QString gothic = QStringLiteral("IPAGothic");
    QTest::newRow("a square within its em") << "口" << gothic << false << false << false << true;
    // The advance is wider than the ink: only the ink counts.
    QTest::newRow("Latin, ink short of its advance")
        << "Wii" << QStringLiteral("DejaVu Sans") << false << false << false << true;
    // The gothic has no bold face: its outlines are emboldened here.
    QTest::newRow("emboldened outlines") << "口口" << gothic << true << false << false << true;
    QTest::newRow("in its vertical form") << "ー" << gothic << false << false << true << true;
    // Slanted by Qt, its box is the slanted em's, above the square's ink.
    QTest::newRow("slanted past its advance") << "口" << gothic << false << true << false << false;
    // The colour font has no joined glyph: the bear and the snowflake side by
    // side, nearly two ems; their pictures are light and have margins.
    QTest::newRow("an emoji sequence drawn as its parts")
        << "🐻‍❄️" << QStringLiteral("Noto Color Emoji") << false << false << false << false;
}

void TestImageRenderer::textWidthHoldsTheInkAsDrawn()
{
    // What the command's rows are counted by: never less than the drawing reaches.
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, verticalForms);
    QFETCH(bool, tight);
    ImageRenderer renderer;
    FontRequest font = fontOf(family, 40, bold, italic);
    font.verticalForms = verticalForms;
    renderer.setFont(font);
    const int measured = renderer.textWidth(text);
    // A scan of one column: the ink's reach is found pixel by pixel past it.
    renderer.preparePicture(QSize(8 * 53, 67), QSize(1, 64));
    const PixelView view = renderer.draw(text);
    QVERIFY(view.hasPicture());
    const QString figures = QStringLiteral("measured %1, drawn %2").arg(measured).arg(view.inkReach);
    QVERIFY2(measured >= view.inkReach, qPrintable(figures));
    if (tight)
        QVERIFY2(measured <= view.inkReach + 1, qPrintable(figures));
}

void TestImageRenderer::refusedMemoryGivesNoPictureNotACrash_data()
{
    QTest::addColumn<QSize>("picture");
    // 1.6 GB, of which the 64 MiB held at a time are refused.
    QTest::newRow("a picture too large to hold a part of") << QSize(20000, 20000);
    // 800 KB, then a drawing of three ems needs 160 MB to widen into, a part of it 64 MiB.
    QTest::newRow("a drawing too wide to widen into") << QSize(1, 200000);
    // 61 MB: the picture alone fits, Qt's drawing beside it would not.
    QTest::newRow("a picture with no room for Qt's drawing beside it") << QSize(3900, 3900);
}

void TestImageRenderer::refusedMemoryGivesNoPictureNotACrash()
{
    QFETCH(QSize, picture);
    ImageRenderer renderer;
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 40));
    const QString text = QStringLiteral("口口口");
    renderer.preparePicture(QSize(10, 10), QSize());
    (void)renderer.draw(text); // the font is loaded before memory runs short
    {
        const AddressSpaceLimit limit(64 << 20);
        if (!limit.active())
            QSKIP("the address space cannot be limited here");
        renderer.preparePicture(picture, QSize());
        QVERIFY(!renderer.draw(text).hasPicture());
    }
    // And the next run, with memory for it, draws again.
    renderer.preparePicture(QSize(200, 67), QSize(200, 67));
    const PixelView view = renderer.draw(text);
    QVERIFY(view.hasPicture());
    QVERIFY(!inkBox(renderer.image()).isEmpty());
}

void TestImageRenderer::largePictureIsHeldAPartAtATime()
{
    // 1.6 GB of picture, held 4 MiB at a time, in 32 MiB of memory to spare
    // (Qt's drawing beside the picture is allowed 16).
    ImageRenderer renderer(Resolution{}, 1 << 20);
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 40));
    const QString text = QStringLiteral("口口口");
    renderer.preparePicture(QSize(10, 10), QSize());
    (void)renderer.draw(text); // the font is loaded before memory runs short
    const AddressSpaceLimit limit(32 << 20);
    if (!limit.active())
        QSKIP("the address space cannot be limited here");
    renderer.preparePicture(QSize(20000, 20000), QSize(20000, 20000));
    const PixelView top = renderer.draw(text, 0);
    QVERIFY(top.hasPicture());
    QCOMPARE(top.firstRow, 0);
    QCOMPARE(top.endRow, 52); // whole bands of 20,000 pixels each
    QCOMPARE(QSize(top.width, top.height), QSize(20000, 20000));
    QVERIFY(!inkBox(renderer.image()).isEmpty());
    QVERIFY(top.holdsBand(48));
    QVERIFY(!top.holdsBand(52));
    // The next part, from the band the first did not hold: below the ink.
    const PixelView next = renderer.draw(text, 52);
    QVERIFY(next.hasPicture());
    QCOMPARE(next.firstRow, 52);
    QVERIFY(next.touched.isEmpty() || next.touched.top() >= 52);
    QVERIFY(inkBox(renderer.image()).isEmpty());
}

void TestImageRenderer::scanOfTheViewMatchesItsPixels_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("cells");
    // The picture is 34 x 30 pixels: cells 0 to 16 lie inside it.
    QTest::newRow("a band across the strokes") << 8 << 17;
    QTest::newRow("past the right edge") << 4 << 22;
    QTest::newRow("the last rows and beyond") << 28 << 17;
    QTest::newRow("wholly below the picture") << 32 << 5;
}

void TestImageRenderer::scanOfTheViewMatchesItsPixels()
{
    QFETCH(int, top);
    QFETCH(int, cells);
    ImageRenderer renderer;
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 20, true, true));
    renderer.preparePicture(QSize(34, 30), QSize(34, 30));
    const PixelView view = renderer.draw(QStringLiteral("口"));
    const QImage &image = renderer.image();

    // Every code is a cell's, so a cell the scan missed shows as the two
    // scans parting where they started from complementary codes.
    std::vector<CellCode> scanned(std::size_t(cells), CellCode(0x5A));
    std::vector<CellCode> again(std::size_t(cells), CellCode(0xA5));
    const int darkCells = scanBand(view, top, scanned);
    QCOMPARE(scanBand(view, top, again), darkCells);
    QVERIFY(scanned == again);
    int expectedDark = 0;
    for (int cell = 0; cell < cells; ++cell) {
        CellCode dark = 0;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 2; ++column) {
                const int x = 2 * cell + column;
                const int y = top + row;
                const bool isDark = image.valid(x, y) ? isDarkPixel(PixelView::colourFromRgb32(image.pixel(x, y)))
                                                      : true; // outside the picture
                dark |= isDark ? cellBit(column, row) : 0;
            }
        }
        expectedDark += dark != kPaperCell;
        QCOMPARE(int(scanned[std::size_t(cell)]), int(dark));
    }
    QCOMPARE(darkCells, expectedDark);
}

void TestImageRenderer::colourIsBlueGreenRed()
{
    QCOMPARE(PixelView::colourFromRgb32(qRgb(0x11, 0x22, 0x33)), 0x00332211);
    QCOMPARE(PixelView::colourFromRgb32(qRgb(255, 255, 255)), 0x00FFFFFF);
}

void TestImageRenderer::squareCharacterInkFormsABox()
{
    const QStringList lines = markedBanner(QStringLiteral("口"), QStringLiteral("IPAGothic"), 50);
    // 50 pt: an em of 66.7 pixels, 17 bands of 34 cells.
    QCOMPARE(lines.size(), 17);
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
    QVERIFY2(!middle.mid(sides.first() + 4, 12).contains(u'#'), qPrintable(lines.join(u'\n')));
}

void TestImageRenderer::letterIInkIsANarrowStroke()
{
    const QStringList lines = markedBanner(QStringLiteral("I"), QStringLiteral("DejaVu Sans"), 50);
    const QList<int> columns = inkColumns(lines);
    QVERIFY2(!columns.isEmpty(), qPrintable(lines.join(u'\n')));
    // DejaVu's I is a plain stem about a seventh of an em wide, near the left.
    QVERIFY2(columns.size() <= 6, qPrintable(lines.join(u'\n')));
    QVERIFY2(columns.first() <= 6, qPrintable(lines.join(u'\n')));
    qsizetype inkRows = 0;
    for (const QString &line : lines)
        inkRows += line.contains(u'#');
    QVERIFY2(inkRows >= 10, qPrintable(lines.join(u'\n')));
}

void TestImageRenderer::resolutionIsTheScreensUnlessTold_data()
{
    QTest::addColumn<bool>("told");
    QTest::addColumn<float>("twipsPerPixel");
    QTest::newRow("the screen's, as the window draws") << false << screenResolution().twipsPerPixelX;
    QTest::newRow("192 dpi, as the command is told") << true << 7.5f;
    QTest::newRow("72 dpi") << true << 20.0f;
}

void TestImageRenderer::resolutionIsTheScreensUnlessTold()
{
    QFETCH(bool, told);
    QFETCH(float, twipsPerPixel);
    ImageRenderer renderer = told ? ImageRenderer(Resolution{twipsPerPixel, twipsPerPixel}) : ImageRenderer();
    QCOMPARE(renderer.resolution().twipsPerPixelX, twipsPerPixel);
    QCOMPARE(renderer.resolution().twipsPerPixelY, twipsPerPixel);

    // The glyphs are drawn at that resolution too: 口 at 30 points is about
    // two thirds of its em of 600 twips tall.
    renderer.setFont(fontOf(QStringLiteral("IPAGothic"), 30));
    const int side = int(std::ceil(1000 / twipsPerPixel));
    renderer.preparePicture(QSize(side, side), QSize(side, side));
    (void)renderer.draw(QStringLiteral("口"));
    const QRect ink = inkBox(renderer.image());
    const double inkTwips = ink.height() * twipsPerPixel;
    QVERIFY2(inkTwips > 0.6 * 600 && inkTwips < 0.95 * 600, qPrintable(QString::number(inkTwips)));
}

QTEST_MAIN(TestImageRenderer)
#include "tst_image_renderer.moc"
