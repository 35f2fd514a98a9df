#include "banner_process.h"
#include "braille_pattern.h"
#include "engine/banner_settings.h"
#include "engine_banner.h"
#include "engine/glyph_table.h"
#include "render/image_renderer.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace orvendal;
using namespace orvendal::testing;

// Banners printed once by orvendal-banner and kept in tests/data/golden, so the
// engine is checked against fixed output instead of against itself. When a
// change to the banner is meant, rerun the row's arguments and replace the file:
//   orvendal-banner ARGUMENTS > tests/data/golden/FILE

namespace {

// The one font the set-up installs that every golden banner is drawn with.
const QString kGoldenFont = QStringLiteral("IPAGothic");

QString goldenPath(const QString &file)
{
    return QStringLiteral(ORVENDAL_TEST_DATA "/golden/") + file;
}

// The settings the command makes of a row's arguments. Only the options the
// rows use are known, so a row with any other fails instead of being misread.
std::optional<BannerSettings> settingsFor(const QStringList &arguments)
{
    BannerSettings settings;
    QStringList texts;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool valueFollows = i + 1 < arguments.size();
        if (argument == u"--font" && valueFollows) {
            settings.fontName = arguments[++i];
        } else if (argument == u"--size" && valueFollows) {
            bool ok = false;
            settings.fontSize = arguments[++i].toDouble(&ok);
            if (!ok)
                return std::nullopt;
        } else if (argument == u"--bold") {
            settings.bold = true;
        } else if (argument == u"--italic") {
            settings.italic = true;
        } else if (argument == u"--vertical") {
            settings.horizontal = false;
        } else if (argument == u"--no-vertical-forms") {
            settings.verticalForms = false;
        } else if (argument == u"--char" && valueFollows) {
            settings.glyphMode = GlyphMode::Specified;
            settings.replacement = arguments[++i];
        } else if (argument == u"--braille") {
            settings.glyphMode = GlyphMode::Dots;
        } else if (argument.startsWith(u'-')) {
            return std::nullopt;
        } else {
            texts.append(argument);
        }
    }
    if (texts.size() != 1)
        return std::nullopt;
    settings.text = texts.front();
    return settings;
}

// The lines of a banner printed as UTF-8 with every line ended by LF; nothing
// when the bytes are not that.
std::optional<QStringList> printedLines(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringList();
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    text.chop(1);
    return text.split(u'\n');
}

// Between bars, so trailing blanks show; a stray CR would otherwise be invisible.
QString shown(QString line)
{
    return u'|' + line.replace(u'\r', QStringLiteral("\\r")) + u'|';
}

// Where a banner first parts from the golden one, with both lines, or empty
// when they are the same.
QString firstDifference(const QStringList &actual, const QStringList &golden)
{
    const qsizetype count = std::max(actual.size(), golden.size());
    for (qsizetype i = 0; i < count; ++i) {
        const bool same = i < actual.size() && i < golden.size() && actual[i] == golden[i];
        if (same)
            continue;
        return QStringLiteral("line %1 differs (%2 lines made, %3 in the golden file)\n"
                              "   made: %4\n"
                              " golden: %5")
            .arg(i + 1)
            .arg(actual.size())
            .arg(golden.size())
            .arg(i < actual.size() ? shown(actual[i]) : QStringLiteral("(no line)"),
                 i < golden.size() ? shown(golden[i]) : QStringLiteral("(no line)"));
    }
    return QString();
}

}  // namespace

class TestGoldenBanners : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void engineMakesTheGoldenBanner_data() { goldenRows(); }
    void engineMakesTheGoldenBanner();
    void commandPrintsTheGoldenBanner_data() { goldenRows(); }
    void commandPrintsTheGoldenBanner();
    void dotsCountToTheAutomaticGlyphs_data();
    void dotsCountToTheAutomaticGlyphs();

private:
    static void goldenRows();
    // The golden file of the current row, split into lines; empty on failure.
    static QStringList goldenLines(const QString &file, QByteArray *bytes = nullptr);
};

void TestGoldenBanners::initTestCase()
{
    // The golden pictures hold only for the font and resolution they were drawn at.
    ImageRenderer renderer;
    FontRequest font;
    font.family = kGoldenFont;
    renderer.setFont(font);
    QVERIFY2(renderer.fontFamily() == kGoldenFont,
             qPrintable("IPAGothic is not installed (fonts-ipafont-gothic); drawing with " + renderer.fontFamily()));
    QCOMPARE(renderer.resolution().twipsPerPixelX, 15.0f);
    QCOMPARE(renderer.resolution().twipsPerPixelY, 15.0f);
}

void TestGoldenBanners::goldenRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");

    const auto row = [](const char *guards, const char *file, QStringList arguments) {
        QTest::newRow(guards) << QString::fromUtf8(file)
                              << QStringList{QStringLiteral("--font"), kGoldenFont} + arguments;
    };
    // An em of 26.7 pixels: 14 columns, the last of them cut by the em.
    row("20 points, an em that is not a whole number of pixels",
        "layout-20pt-one-character.txt", {"--size", "20", "口"});
    // An em of 40 pixels: column 20 starts exactly on the scan's end and is kept.
    row("30 points, the last column starting on the em's edge",
        "layout-30pt-last-column-on-the-em-edge.txt", {"--size", "30", "字"});
    row("60 points, curves and diagonals in every cell shape",
        "layout-60pt-curved-strokes.txt", {"--size", "60", "あ"});
    // An em of 30 pixels: 30 / 4 - 1 = 6.5 rounds to 6, so 7 bands, not 8.
    row("22.5 points, the band count rounding half to even",
        "last-band-rounds-half-to-even.txt", {"--size", "22.5", "目"});
    // One character, bold: the scan is 1.23 ems, 17 columns instead of 14.
    row("bold widens a one-character scan", "bold-widens-the-scan.txt",
        {"--size", "20", "--bold", "口"});
    // The gothic has no bold face: from 64 pixels up Qt drew its regular
    // strokes, so these are the renderer's emboldened outlines, an em / 24 thicker.
    row("bold at 50 points, emboldened outlines", "bold-50pt-emboldened-outlines.txt",
        {"--size", "50", "--bold", "口"});
    row("bold at 100 points, two characters in one drawing", "bold-100pt-emboldened-outlines.txt",
        {"--size", "100", "--bold", "漢字"});
    row("bold at 200 points, emboldened outlines", "bold-200pt-emboldened-outlines.txt",
        {"--size", "200", "--bold", "口"});
    // Two characters, italic: the scan is 1.1 times theirs, 30 columns, not 33.
    row("italic widens a two-character scan by less",
        "italic-widens-a-multi-character-scan-less.txt", {"--size", "20", "--italic", "Ab"});
    row("vertical writing, one block of bands per character",
        "vertical-one-block-per-character.txt", {"--size", "20", "--vertical", "縦書き"});
    // The long vowel mark upright, the comma and full stop at the upper right.
    row("vertical writing in the font's vertical forms", "vertical-forms.txt",
        {"--size", "20", "--vertical", "ラーメン、どうぞ。"});
    // Printed before vertical forms were drawn: the way back gives exactly that.
    row("vertical writing in the horizontal forms on request", "vertical-horizontal-forms-on-request.txt",
        {"--size", "20", "--vertical", "--no-vertical-forms", "ラーメン、どうぞ。"});
    // Full-width: every dark cell, whatever its shape, is the one character,
    // and every blank cell an ideographic space, as wide.
    row("replacement character on every dark cell, blanks elsewhere",
        "replacement-character-marks-every-dark-cell.txt", {"--size", "20", "--char", "＠", "田"});
    row("Japanese and Latin drawn in one horizontal chunk",
        "horizontal-japanese-and-latin-in-one-drawing.txt", {"--size", "20", "日本Ab"});
    // Every cell the pattern of its dark pixels, blanks the empty pattern.
    row("Braille dots, 20 points", "braille-20pt-one-character.txt", {"--size", "20", "--braille", "口"});
    row("Braille dots in vertical writing", "braille-vertical-one-block-per-character.txt",
        {"--size", "20", "--vertical", "--braille", "縦書き"});
}

QStringList TestGoldenBanners::goldenLines(const QString &file, QByteArray *bytes)
{
    QFile golden(goldenPath(file));
    if (!golden.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable("cannot read " + golden.fileName()), __FILE__, __LINE__);
        return {};
    }
    const QByteArray read = golden.readAll();
    if (bytes)
        *bytes = read;
    const std::optional<QStringList> lines = printedLines(read);
    if (!lines || lines->isEmpty()) {
        QTest::qFail(qPrintable(golden.fileName() + " is not UTF-8 lines ended by LF"),
                     __FILE__, __LINE__);
        return {};
    }
    return *lines;
}

void TestGoldenBanners::engineMakesTheGoldenBanner()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);

    const std::optional<BannerSettings> settings = settingsFor(arguments);
    QVERIFY2(settings, qPrintable("arguments the test cannot read: " + arguments.join(u' ')));
    const QStringList golden = goldenLines(file);
    if (QTest::currentTestFailed())
        return;

    const QStringList made = engineBanner(*settings);
    QVERIFY2(!made.isEmpty(), "the engine's run did not complete");
    const QString difference = firstDifference(made, golden);
    QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
}

void TestGoldenBanners::commandPrintsTheGoldenBanner()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);

    QByteArray goldenBytes;
    const QStringList golden = goldenLines(file, &goldenBytes);
    if (QTest::currentTestFailed())
        return;

    const CommandOutcome outcome = runCommand(arguments);
    QCOMPARE(outcome.exitCode, 0);
    // A notice means the banner was made some other way than the row says.
    QVERIFY2(!outcome.err.contains(u"orvendal-banner"), qPrintable(outcome.err));
    const std::optional<QStringList> printed = printedLines(outcome.out);
    QVERIFY2(printed, "the command's output is not UTF-8 lines ended by LF");
    const QString difference = firstDifference(*printed, golden);
    QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
    QVERIFY2(outcome.out == goldenBytes, "same lines, other bytes: a byte-order mark?");
}

void TestGoldenBanners::dotsCountToTheAutomaticGlyphs_data()
{
    QTest::addColumn<QString>("dots");
    QTest::addColumn<QString>("automatic"); // of the same text, size and writing
    QTest::newRow("20 points") << "braille-20pt-one-character.txt" << "layout-20pt-one-character.txt";
    QTest::newRow("vertical writing")
        << "braille-vertical-one-block-per-character.txt" << "vertical-one-block-per-character.txt";
}

void TestGoldenBanners::dotsCountToTheAutomaticGlyphs()
{
    // Each dots golden cell, its dots counted by halves, is the automatic
    // golden cell: the two files show the same dark pixels.
    QFETCH(QString, dots);
    QFETCH(QString, automatic);
    const QStringList dotted = goldenLines(dots);
    const QStringList counted = goldenLines(automatic);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dotted.size(), counted.size());
    GlyphTable table;
    table.fillAuto();
    for (qsizetype i = 0; i < dotted.size(); ++i) {
        QCOMPARE(dotted[i].size(), counted[i].size());
        for (qsizetype cell = 0; cell < dotted[i].size(); ++cell) {
            const QChar pattern = dotted[i][cell];
            QVERIFY2(pattern.unicode() >= 0x2800 && pattern.unicode() <= 0x28FF,
                     qPrintable(QStringLiteral("line %1, cell %2 is no Braille pattern").arg(i + 1).arg(cell)));
            int half[2] = {0, 0};
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 2; ++column)
                    half[row / 2] += hasDot(pattern, row, column);
            QVERIFY2(table.lookup(half[0], half[1]) == counted[i][cell],
                     qPrintable(QStringLiteral("line %1, cell %2").arg(i + 1).arg(cell)));
        }
    }
}

QTEST_MAIN(TestGoldenBanners)
#include "tst_golden_banners.moc"
