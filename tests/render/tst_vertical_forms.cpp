#include "engine/banner_settings.h"
#include "engine_banner.h"
#include "render/vertical_forms.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <algorithm>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// Every font the tests draw with is one the set-up installs.
const QString kGothic = QStringLiteral("IPAGothic");

// The vertical banner of one character, every dark cell a '#'. At 50 points
// an em is 17 bands of 34 cells.
QStringList verticalBanner(const QString &character, bool verticalForms, double points = 50, bool bold = false,
                           bool italic = false)
{
    BannerSettings settings = markedSettingsFor(character, kGothic, points, QStringLiteral("#"));
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = false;
    settings.verticalForms = verticalForms;
    return engineBanner(settings);
}

// The cells a banner's ink spans, in cells.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
    int cells = 0;

    bool any() const { return cells > 0; }
    // 2 x 4 pixels a cell.
    int widthPixels() const { return 2 * (right - left + 1); }
    int heightPixels() const { return 4 * (bottom - top + 1); }
};

Ink inkOf(const QStringList &lines)
{
    Ink ink;
    for (int row = 0; row < lines.size(); ++row) {
        for (int column = 0; column < lines[row].size(); ++column) {
            if (lines[row][column] != u'#')
                continue;
            if (!ink.any())
                ink = {row, row, column, column, 0};
            ink.top = std::min(ink.top, row);
            ink.bottom = std::max(ink.bottom, row);
            ink.left = std::min(ink.left, column);
            ink.right = std::max(ink.right, column);
            ++ink.cells;
        }
    }
    return ink;
}

// The lines without their trailing blanks: the scan of bold and italic text is wider.
QStringList trimmed(QStringList lines)
{
    for (QString &line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    return lines;
}

QString shown(const QStringList &lines)
{
    return u'\n' + lines.join(u'\n');
}

QImage whitePicture()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

class TestVerticalForms : public QObject {
    Q_OBJECT

private slots:
    void longVowelMarkStandsUpright_data();
    void longVowelMarkStandsUpright();
    void commaAndFullStopSitAtTheUpperRight_data();
    void commaAndFullStopSitAtTheUpperRight();
    void onlyCharactersWithAVerticalFormChange_data();
    void onlyCharactersWithAVerticalFormChange();
    void glyphsGoWhereTheHorizontalOnesGo_data();
    void glyphsGoWhereTheHorizontalOnesGo();
};

void TestVerticalForms::longVowelMarkStandsUpright_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // IPAGothic has no bold or italic face: Qt makes both up, for the vertical
    // form as for any text. Its bold shows only in glyphs up to 64 pixels,
    // which it draws from its cache; larger ones it fills as outlines, unbolded.
    QTest::newRow("regular, 50 points") << 50.0 << false << false;
    QTest::newRow("synthetic bold, 20 points") << 20.0 << true << false;
    QTest::newRow("synthetic italic, 50 points") << 50.0 << false << true;
    QTest::newRow("synthetic bold italic, 20 points") << 20.0 << true << true;
}

void TestVerticalForms::longVowelMarkStandsUpright()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QStringList flat = verticalBanner(QStringLiteral("ー"), false, points, bold, italic);
    const QStringList upright = verticalBanner(QStringLiteral("ー"), true, points, bold, italic);
    const Ink flatInk = inkOf(flat);
    const Ink uprightInk = inkOf(upright);
    QVERIFY2(flatInk.widthPixels() > flatInk.heightPixels(), qPrintable(shown(flat)));
    QVERIFY2(uprightInk.heightPixels() > uprightInk.widthPixels(), qPrintable(shown(upright)));

    if (!bold && !italic)
        return;
    const QStringList plain = verticalBanner(QStringLiteral("ー"), true, points);
    QVERIFY2(trimmed(upright) != trimmed(plain), qPrintable(shown(upright)));
    if (bold)
        QVERIFY2(uprightInk.cells > inkOf(plain).cells, qPrintable(shown(upright)));
}

void TestVerticalForms::commaAndFullStopSitAtTheUpperRight_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("ideographic comma") << "、";
    QTest::newRow("ideographic full stop") << "。";
}

void TestVerticalForms::commaAndFullStopSitAtTheUpperRight()
{
    QFETCH(QString, character);
    const QStringList vertical = verticalBanner(character, true);
    const QStringList horizontal = verticalBanner(character, false);
    QCOMPARE(vertical.size(), 17);
    const int rows = int(vertical.size());
    const int columns = int(vertical.first().size());
    const auto inUpperRight = [&](const Ink &ink) {
        return ink.any() && ink.bottom < rows / 2 && ink.left >= columns / 2;
    };
    QVERIFY2(inUpperRight(inkOf(vertical)), qPrintable(shown(vertical)));
    // Where they sit in horizontal writing: low and to the left.
    QVERIFY2(!inUpperRight(inkOf(horizontal)), qPrintable(shown(horizontal)));
}

void TestVerticalForms::onlyCharactersWithAVerticalFormChange_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("changes");
    QTest::newRow("corner bracket turns") << "「" << true;
    QTest::newRow("full-width parenthesis turns") << "（" << true;
    QTest::newRow("small kana moves") << "ょ" << true;
    QTest::newRow("kanji without a vertical form") << "口" << false;
    QTest::newRow("Latin letter") << "A" << false;
    // The font composes the pair into one glyph, but has no vertical form of it.
    QTest::newRow("kana with a combining voiced mark") << "か\u3099" << false;
    // Not in IPAGothic: Qt draws it with a fallback font, as in horizontal writing.
    QTest::newRow("Armenian letter from a fallback font") << "Ա" << false;
    QTest::newRow("corner bracket with a mark the font lacks") << "「\u0323" << false;
}

void TestVerticalForms::onlyCharactersWithAVerticalFormChange()
{
    QFETCH(QString, character);
    QFETCH(bool, changes);
    const QStringList vertical = verticalBanner(character, true);
    const QStringList horizontal = verticalBanner(character, false);
    QVERIFY2(inkOf(horizontal).any(), qPrintable(shown(horizontal)));
    QVERIFY2(inkOf(vertical).any(), qPrintable(shown(vertical)));
    if (changes)
        QVERIFY2(vertical != horizontal, qPrintable(shown(vertical)));
    else
        QCOMPARE(vertical, horizontal);
}

void TestVerticalForms::glyphsGoWhereTheHorizontalOnesGo_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("20 points, from Qt's glyph cache") << 20.0 << false << false;
    // Filled as outlines, where a fraction of a pixel in the baseline shows.
    QTest::newRow("200 points") << 200.0 << false << false;
    QTest::newRow("200 points, bold italic") << 200.0 << true << true;
}

void TestVerticalForms::glyphsGoWhereTheHorizontalOnesGo()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QImage expected = whitePicture();
    QImage placed = whitePicture();
    QFont font(kGothic);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    const QString character = QStringLiteral("ー");
    const QPointF topLeft(7, 5);

    QPainter painter(&expected);
    painter.setFont(font);
    painter.drawText(QRectF(topLeft, expected.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     character);
    painter.end();

    // The vertical form's run with the horizontal glyph put back draws the horizontal drawing.
    VerticalForms forms;
    std::optional<QGlyphRun> run = forms.glyphRun(font, character);
    QVERIFY(run);
    const QList<quint32> horizontalGlyphs = run->rawFont().glyphIndexesForString(character);
    QVERIFY(run->glyphIndexes() != horizontalGlyphs);
    run->setGlyphIndexes(horizontalGlyphs);
    painter.begin(&placed);
    painter.setFont(font);
    painter.drawGlyphRun(topLeft, *run);
    painter.end();
    QVERIFY(expected != whitePicture());
    QVERIFY(placed == expected);
}

QTEST_MAIN(TestVerticalForms)
#include "tst_vertical_forms.moc"
