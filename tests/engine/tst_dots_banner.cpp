/*
 * Makes banners in the dots mode and checks the Braille characters that come out, first against
 * art whose dots are known, then against the pixels of real drawings. The art goes through a fake
 * renderer and holds all 256 patterns, so the expected lines can be written out in full. For real
 * fonts a recorder wraps the image renderer and keeps the pixels, and the automatic banner of the
 * same settings serves as a second witness. Both of those banners pass through one recorder, which
 * has to be emptied between the runs. The last test draws nothing and asks the glyph table how
 * many columns a cell takes.
 */
#include "engine/banner_settings.h"
#include "braille_pattern.h"
#include "engine/dark_pixel.h"
#include "fake_renderer.h"
#include "engine/glyph_table.h"
#include "render/image_renderer.h"
#include "engine/make_banner.h"
#include "engine/pixel_view.h"
#include "recording_sinks.h"
#include "engine/text_renderer.h"

#include <QTest>

#include <vector>

using namespace orvendal;
using namespace orvendal::testing;

// Lets a QVariant carry the settings, which is how a test row stores them and QFETCH reads them
// back.
Q_DECLARE_METATYPE(orvendal::BannerSettings)

namespace {

// Every pixel of every drawing a renderer hands back, kept for the test
// to read after the run: the same renderer draws one banner, then another.
// A drawing handed back a part of its rows at a time is kept whole.
class PictureRecorder final : public TextRenderer {
public:
    // Holds its own copy of the colours, row after row, so it can be read after later draws: in a
    // picture 10 wide, pixel (3, 2) is colours[23].
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Colour> colours;

        // kInvalidColour outside, as the view reads it.
        Colour at(int x, int y) const
        {
            // A cell may straddle the edge: in a picture 7 wide, cell 3 covers x 6 and 7, and
            // there is no column 7.
            if (x < 0 || y < 0 || x >= width || y >= height)
                return kInvalidColour;
            // Negative values are ruled out by now, so the casts cannot turn one into a huge
            // index.
            return colours[std::size_t(y) * std::size_t(width) + std::size_t(x)];
        }
        bool operator==(const Picture &) const = default;
    };

    // Keeps a reference and owns nothing: the wrapped renderer must outlive the recorder.
    explicit PictureRecorder(TextRenderer &renderer) : m_renderer(renderer) {}

    // Apart from draw, calls are passed straight on, so a banner is laid out with the wrapped
    // renderer's own measurements.
    Resolution resolution() const override { return m_renderer.resolution(); }
    void setFont(const FontRequest &font) override { m_renderer.setFont(font); }
    QString fontFamily() const override { return m_renderer.fontFamily(); }
    void preparePicture(QSize picture, QSize scanArea) override { m_renderer.preparePicture(picture, scanArea); }
    int textWidth(const QString &text) override { return m_renderer.textWidth(text); }
    using TextRenderer::draw;
    PixelView draw(const QString &text, int fromRow) override
    {
        const PixelView view = m_renderer.draw(text, fromRow);
        // Row 0 opens a new picture and a later row continues the last one. The check for an empty
        // list keeps back() valid when the first call seen starts further down.
        if (fromRow == 0 || m_pictures.empty()) {
            m_pictures.push_back({view.width, view.height, {}});
            // Rows that are never handed back keep this colour and so read like pixels outside the
            // picture.
            m_pictures.back().colours.assign(std::size_t(view.width) * std::size_t(view.height), kInvalidColour);
        }
        // Taken only after the push_back, which may move the pictures already stored.
        Picture &picture = m_pictures.back();
        // Clamped to the rows the picture has. The index uses this view's width while the storage
        // was sized by the first part, so the parts of one drawing must agree in size.
        for (int y = std::max(view.firstRow, 0); y < std::min(view.endRow, view.height); ++y)
            for (int x = 0; x < view.width; ++x)
                picture.colours[std::size_t(y) * std::size_t(view.width) + std::size_t(x)] = view.pixel(x, y);
        return view;
    }

    // The drawings since the last take.
    std::vector<Picture> takePictures() { return std::exchange(m_pictures, {}); }

private:
    TextRenderer &m_renderer;
    std::vector<Picture> m_pictures;
};

// Fields not named here keep their defaults; tests set further ones on the result.
BannerSettings settingsOf(const QString &text, const QString &font, double points, GlyphMode mode)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = font;
    settings.fontSize = points;
    settings.glyphMode = mode;
    return settings;
}

// The 16 characters of the fake's art that hold the 256 cells, 16 each.
const QString kSixteen = QStringLiteral("ABCDEFGHIJKLMNOP");

}  // namespace

class TestDotsBanner : public QObject {
    Q_OBJECT

private slots:
    void everyPatternFromItsCell_data();
    void everyPatternFromItsCell();
    void dotsAreTheDarkPixelsOfTheAutomaticCells_data();
    void dotsAreTheDarkPixelsOfTheAutomaticCells();
    void cellColumns_data();
    void cellColumns();
};

void TestDotsBanner::everyPatternFromItsCell_data()
{
    QTest::addColumn<BlankWidth>("blanks");
    // What a cell without dots becomes; the other 255 patterns are the same in each row.
    QTest::addColumn<QString>("blank");
    QTest::newRow("blanks the empty pattern") << BlankWidth::AsReplacement << QStringLiteral("\u2800");
    QTest::newRow("blanks told spaces") << BlankWidth::Narrow << QStringLiteral(" ");
    QTest::newRow("blanks told ideographic spaces") << BlankWidth::Wide << QStringLiteral("\u3000");
}

void TestDotsBanner::everyPatternFromItsCell()
{
    QFETCH(BlankWidth, blanks);
    QFETCH(QString, blank);
    // Cell k of the first band has the dots of pattern k, drawn as art from
    // the pattern's dot numbers: 16 characters of 16 cells each, the last
    // cell all ink, so the block reaches exactly cell 255.
    FakeRenderer renderer;
    for (int character = 0; character < 16; ++character) {
        // Four empty strings, one per dot row; each cell appends two characters to each, 32 in the
        // end.
        QStringList rows(4, QString());
        for (int cell = 0; cell < 16; ++cell) {
            // Character 3, cell 5 holds pattern 53, U+2835.
            const QChar pattern(0x2800 + 16 * character + cell);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 2; ++column)
                    rows[row] += hasDot(pattern, row, column) ? u'#' : u'.';
        }
        renderer.setArt(kSixteen.mid(character, 1), rows);
    }
    BannerSettings settings = settingsOf(kSixteen, QString(), 20, GlyphMode::Dots);
    settings.blankWidth = blanks;
    RecordingLineSink lines;
    RecordingProgressSink progress;
    QCOMPARE(makeBanner(settings, renderer, lines, progress).outcome, RunOutcome::Completed);

    // Pattern 0 is the one a blank replaces, so the loop starts from 1.
    QString patterns = blank;
    for (int code = 1; code < 256; ++code)
        patterns += QChar(0x2800 + code);
    // The art inks the first band only; the bands below must still come out at the full 256 cells.
    QStringList expected(7, blank.repeated(256)); // 20 points: 7 bands
    expected.first() = patterns;
    // QCOMPARE leaves the function when it fails, so the indexing below stays within both lists.
    QCOMPARE(lines.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString &made = lines.lines[i];
        QCOMPARE(made.size(), expected[i].size());
        for (qsizetype cell = 0; cell < made.size(); ++cell)
            if (made[cell] != expected[i][cell])
                QFAIL(qPrintable(QStringLiteral("line %1, cell %2: U+%3, not U+%4")
                                     .arg(i + 1)
                                     .arg(cell)
                                     .arg(made[cell].unicode(), 4, 16, QChar(u'0'))
                                     .arg(expected[i][cell].unicode(), 4, 16, QChar(u'0'))));
    }
}

void TestDotsBanner::dotsAreTheDarkPixelsOfTheAutomaticCells_data()
{
    QTest::addColumn<BannerSettings>("settings"); // the automatic banner's
    const QString gothic = QStringLiteral("IPAGothic");
    QTest::newRow("口 at 20 points") << settingsOf("口", gothic, 20, GlyphMode::Auto);
    BannerSettings vertical = settingsOf("縦書き", gothic, 20, GlyphMode::Auto);
    vertical.horizontal = false;
    QTest::newRow("vertical writing, a block a character") << vertical;
    // Anti-aliased greys on both sides of the threshold, and ink past the layout.
    BannerSettings slanted = settingsOf("Wyf", QStringLiteral("DejaVu Sans"), 30, GlyphMode::Auto);
    slanted.bold = true;
    slanted.italic = true;
    QTest::newRow("bold italic, leaning past its box") << slanted;
    QTest::newRow("curves at 60 points") << settingsOf("あ", gothic, 60, GlyphMode::Auto);
}

void TestDotsBanner::dotsAreTheDarkPixelsOfTheAutomaticCells()
{
    QFETCH(BannerSettings, settings);
    // Differs from the first settings in the glyph mode alone.
    BannerSettings dotted = settings;
    dotted.glyphMode = GlyphMode::Dots;

    ImageRenderer image;
    PictureRecorder renderer(image);
    RecordingLineSink automatic;
    RecordingLineSink dots;
    RecordingProgressSink progress;
    QCOMPARE(makeBanner(settings, renderer, automatic, progress).outcome, RunOutcome::Completed);
    // Taken before the second run, whose pictures would otherwise be appended to these.
    const std::vector<PictureRecorder::Picture> pictures = renderer.takePictures();
    QCOMPARE(makeBanner(dotted, renderer, dots, progress).outcome, RunOutcome::Completed);
    // Both banners read the same pictures.
    QVERIFY(renderer.takePictures() == pictures);

    // Also keeps the remainder and the division below from dividing by zero.
    QVERIFY(!pictures.empty());
    QCOMPARE(dots.lines.size(), automatic.lines.size());
    QCOMPARE(automatic.lines.size() % qsizetype(pictures.size()), 0);
    // With 21 lines from 3 pictures there are 7 bands: line index 9 is band 2 of picture 1, pixel
    // rows 8 to 11.
    const qsizetype bands = automatic.lines.size() / qsizetype(pictures.size());
    GlyphTable counting;
    counting.fillAuto();
    // Without this, a banner of nothing but blank cells would pass.
    bool anyDot = false;
    for (qsizetype i = 0; i < dots.lines.size(); ++i) {
        const PictureRecorder::Picture &picture = pictures[std::size_t(i / bands)];
        const int top = 4 * int(i % bands);
        const QString &line = dots.lines[i];
        QCOMPARE(line.size(), automatic.lines[i].size());
        for (qsizetype cell = 0; cell < line.size(); ++cell) {
            const QChar pattern = line[cell];
            const QString where = QStringLiteral("line %1, cell %2").arg(i + 1).arg(cell);
            // Cells without dots are held to this range too, so the settings must not ask for
            // spaces as blanks.
            QVERIFY2(pattern.unicode() >= 0x2800 && pattern.unicode() <= 0x28FF,
                     qPrintable(where + ": not a Braille pattern"));
            // Dark pixels in the upper two and the lower two rows, 0 to 4 each.
            int half[2] = {0, 0};
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 2; ++column) {
                    const bool dark = isDarkPixel(picture.at(2 * int(cell) + column, top + row)) == 1;
                    if (hasDot(pattern, row, column) != dark)
                        QFAIL(qPrintable(where
                                         + QStringLiteral(": the dot of row %1, column %2").arg(row).arg(column)));
                    half[row / 2] += dark;
                }
            }
            anyDot = anyDot || half[0] + half[1] > 0;
            // Two dark pixels in row 0 and one in row 3 give lookup(2, 1), which must be the glyph
            // the automatic banner has in the same place.
            if (QString(automatic.lines[i][cell]) != counting.lookup(half[0], half[1]))
                QFAIL(qPrintable(where + ": the automatic glyph is not that of the dots' counts"));
        }
    }
    QVERIFY(anyDot);
}

void TestDotsBanner::cellColumns_data()
{
    // Braille patterns are narrow (East Asian Width N) in every locale.
    QTest::addColumn<BlankWidth>("blanks");
    QTest::addColumn<AmbiguousWidth>("ambiguous");
    QTest::addColumn<int>("columns");
    QTest::newRow("the empty pattern, western locale") << BlankWidth::AsReplacement << AmbiguousWidth::Narrow << 1;
    QTest::newRow("the empty pattern, East Asian locale") << BlankWidth::AsReplacement << AmbiguousWidth::Wide << 1;
    QTest::newRow("spaces, East Asian locale") << BlankWidth::Narrow << AmbiguousWidth::Wide << 1;
    // Told: the blanks' width counts for every cell.
    QTest::newRow("ideographic spaces") << BlankWidth::Wide << AmbiguousWidth::Narrow << 2;
}

void TestDotsBanner::cellColumns()
{
    QFETCH(BlankWidth, blanks);
    QFETCH(AmbiguousWidth, ambiguous);
    BannerSettings settings = settingsOf("口", QString(), 20, GlyphMode::Dots);
    settings.blankWidth = blanks;
    settings.ambiguousWidth = ambiguous;
    // The table is asked directly, with the same ambiguous width that the settings carry.
    QTEST(glyphTableFor(settings).cellColumns(ambiguous), "columns");
}

// Real fonts: a GUI application.
QTEST_MAIN(TestDotsBanner)
#include "tst_dots_banner.moc"
