// Real fonts on the real renderer, without the window: missing, symbol, very
// tall or wide designs, and every size of the list with bold and italic. Each
// banner must have the layout's shape, wider only where the drawing reaches
// past it, and be drawn with ink.
#include "engine/banner_layout.h"
#include "engine/banner_settings.h"
#include "engine_banner.h"
#include "render/font_substitutes.h"
#include "render/image_renderer.h"
#include "gui/size_choices.h"
#include "engine/text_characters.h"
#include "test_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Draws whole banners and checks their shape against the layout computed from the same settings.
// The test slots turn a table row into a BannerSettings and pass it to checkBanner, which compares
// the line count with the layout's bands, the line widths with blockColumns, and the characters
// with this set. The set starts with a space, so blank cells pass too.
const QString kAutoGlyphs = QStringLiteral(" `.^,\"_1rxYnTeVa");

// A failed check returns from this helper only, so a caller with more to do must ask whether the
// test has failed.
void checkBanner(const BannerSettings &settings)
{
    const QStringList banner = engineBanner(settings);
    QVERIFY2(!banner.isEmpty(), "the run completes");
    const int characters = countCharacters(settings.text);
    const BannerLayout layout = bannerLayoutFor(settings, screenResolution());
    // A horizontal banner is one block of bands high, a vertical one stacks a block per character:
    // with 17 bands, four characters give 17 lines or 68.
    QCOMPARE(banner.size(), (settings.horizontal ? 1 : characters) * layout.bandCount());
    // The layout's width, or wider where a character reaches past it.
    const QList<int> columns = blockColumns(settings);
    bool ink = false;
    for (qsizetype i = 0; i < banner.size(); ++i) {
        const QString &line = banner[i];
        QCOMPARE(line.size(), columns[i / layout.bandCount()]);
        for (QChar glyph : line)
            QVERIFY2(kAutoGlyphs.contains(glyph), qPrintable(line));
        // One line with ink is enough, as bands above and below the glyphs may be blank.
        ink = ink || !line.trimmed().isEmpty();
    }
    QVERIFY2(ink, "the text was drawn");
}

qsizetype darkCells(const QStringList &banner)
{
    qsizetype cells = 0;
    for (const QString &line : banner)
        cells += line.size() - line.count(u' ');
    return cells;
}

// Dark cells of the gothic's square in bold over those in regular, at a size.
double boldInkRatio(int points)
{
    BannerSettings settings;
    settings.text = QStringLiteral("口");
    settings.fontName = QStringLiteral("IPAGothic");
    settings.fontSize = points;
    const qsizetype regular = darkCells(engineBanner(settings));
    settings.bold = true;
    return double(darkCells(engineBanner(settings))) / double(std::max<qsizetype>(regular, 1));
}

}  // namespace

class TestRealFonts : public QObject {
    Q_OBJECT

private slots:
    void fontsOfEveryKind_data();
    void fontsOfEveryKind();
    void everySizeBoldAndItalic_data();
    void everySizeBoldAndItalic();
    void boldIsBoldAtEverySize_data();
    void boldIsBoldAtEverySize();
    void boldKeepsItsWeightAcrossQtsLimit();
    void blockIsAsWideAsItsInk_data();
    void blockIsAsWideAsItsInk();
};

void TestRealFonts::fontsOfEveryKind_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("installed"); // false: must be missing, and is matched to another
    QTest::addColumn<bool>("horizontal"); // vertical rows are bold and italic too

    // The names are plain C strings because addRow formats them with %s.
    const QList<std::tuple<const char *, QString, bool>> fonts = {
        {"the default gothic, missing on Linux", QStringLiteral("ＭＳ ゴシック"), false},
        {"a name no system has", QStringLiteral("Nonexistent Font"), false},
        {"monospaced", QStringLiteral("DejaVu Sans Mono"), true},
        {"serif", QStringLiteral("DejaVu Serif"), true},
        {"symbol font", QStringLiteral("Standard Symbols PS"), true},
        {"dingbats", QStringLiteral("D050000L"), true},
        {"tall math design", QStringLiteral("DejaVu Math TeX Gyre"), true},
        {"wide script with long swashes", QStringLiteral("Z003"), true},
        {"narrow design", QStringLiteral("Nimbus Sans Narrow"), true},
    };
    for (const auto &[name, font, installed] : fonts) {
        QTest::addRow("%s, horizontal", name) << font << installed << true;
        QTest::addRow("%s, vertical bold italic", name) << font << installed << false;
    }
}

void TestRealFonts::fontsOfEveryKind()
{
    QFETCH(QString, font);
    QFETCH(bool, installed);
    QFETCH(bool, horizontal);
    if (installed) {
        const QByteArray lacking = lackingFamilies({font});
        QVERIFY2(lacking.isEmpty(), lacking.constData());
    } else {
        QVERIFY2(!QFontDatabase::hasFamily(font), qPrintable(font + QStringLiteral(" is installed: this row needs a missing font")));
    }

    BannerSettings settings;
    settings.text = QStringLiteral("Wg口Æ");
    settings.fontName = font;
    settings.fontSize = 50;
    settings.horizontal = horizontal;
    settings.bold = settings.italic = !horizontal;
    checkBanner(settings);
}

void TestRealFonts::everySizeBoldAndItalic_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Fifteen sizes in four styles make 60 rows, and each row checks two banners. The cast
    // matters: the value must have exactly the column's type, double.
    for (int points : {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200}) {
        QTest::addRow("%d pt", points) << double(points) << false << false;
        QTest::addRow("%d pt bold", points) << double(points) << true << false;
        QTest::addRow("%d pt italic", points) << double(points) << false << true;
        QTest::addRow("%d pt bold italic", points) << double(points) << true << true;
    }
}

void TestRealFonts::everySizeBoldAndItalic()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    BannerSettings settings;
    settings.text = QStringLiteral("Wj口");
    settings.fontName = kDefaultGothic;
    settings.fontSize = points;
    settings.bold = bold;
    settings.italic = italic;
    checkBanner(settings);
    // Without this, a failure in the horizontal banner would be followed by a second run and its
    // own failures.
    if (QTest::currentTestFailed())
        return;
    // Only the direction changes, so both banners share font, size and style.
    settings.horizontal = false;
    checkBanner(settings);
}

void TestRealFonts::boldIsBoldAtEverySize_data()
{
    QTest::addColumn<int>("points");
    for (int points : sizeChoices())
        QTest::addRow("%d pt", points) << points;
}

void TestRealFonts::boldIsBoldAtEverySize()
{
    QFETCH(int, points);
    // The gothic has no bold face; Qt's own emboldening stopped at 64 pixels,
    // 48 points, where bold and regular came out the same cells.
    const double ratio = boldInkRatio(points);
    QVERIFY2(ratio >= 1.15, qPrintable(QString::number(ratio)));
}

void TestRealFonts::boldKeepsItsWeightAcrossQtsLimit()
{
    // 40 points is drawn at 53 pixels, 50 at 67: the two sides of the limit
    // where Qt stopped emboldening. Cells round the strokes differently from
    // one size to the next, but a fifth either way is no step in weight.
    const double below = boldInkRatio(40);
    const double above = boldInkRatio(50);
    QVERIFY2(above / below >= 0.8 && above / below <= 1.25,
             qPrintable(QStringLiteral("%1 at 40 pt, %2 at 50 pt").arg(below).arg(above)));
}

void TestRealFonts::blockIsAsWideAsItsInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("inkInTheLastColumn");
    // Whole-pixel advances reach a pixel past the scan; the ink does not.
    QTest::newRow("rounded advances, 200 pt") << "漢字テスト" << 200 << false << 667 << false;
    QTest::newRow("italic advances, 50 pt") << "日本" << 50 << true << 74 << false;
    // 25 advances of 27 pixels overrun 25 ems of 26.7: the last character's ink reaches past the scan.
    QTest::newRow("25 characters at 20 pt keep the last one")
        << "日本語バナー作成テスト用の文字列二十五文字ちょうど" << 20 << false << 337 << true;
}

void TestRealFonts::blockIsAsWideAsItsInk()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, italic);
    QFETCH(int, columns);
    QFETCH(bool, inkInTheLastColumn);
    BannerSettings settings;
    settings.text = text;
    settings.fontName = QStringLiteral("IPAGothic");
    settings.fontSize = points;
    settings.italic = italic;
    QCOMPARE(blockColumns(settings), QList<int>{columns});
    const QStringList banner = engineBanner(settings);
    QVERIFY(!banner.isEmpty());
    bool lastColumnInked = false;
    for (const QString &line : banner) {
        QCOMPARE(line.size(), columns);
        lastColumnInked = lastColumnInked || line.back() != u' ';
    }
    QCOMPARE(lastColumnInked, inkInTheLastColumn);
}

// The font database and the drawing need a GUI application, which this macro creates.
QTEST_MAIN(TestRealFonts)
#include "tst_real_fonts.moc"
