/*
 * Writes the banners of a list of texts, and builds the list of fonts. runBannerCommand first
 * settles the width and has wrapTexts split the texts into rows, so a refusal comes before any
 * output. It then draws row after row on one shared surface, into the stream or the banner file.
 * Notices about a replaced font or a blank banner follow once the output has succeeded.
 */
#include "command_run.h"

#include "banner_layout.h"
#include "banner_options.h"
#include "banner_rows.h"
#include "banner_run.h"
#include "banner_sinks.h"
#include "blank_banner.h"
#include "font_substitutes.h"
#include "image_surface.h"
#include "input_rules.h"
#include "terminal.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvendal {

namespace {

// Divided by the dots per inch this gives the twips in a pixel: 1440 / 96 = 15.
constexpr float kTwipsPerInch = 1440;

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int failed(std::FILE *err, const IoResult &result)
{
    print(err, QStringLiteral("orvendal-banner: %1: %2\n"
                              "orvendal-banner: ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．\n")
                   .arg(result.path, result.reason));
    return kExitFailed;
}

// The rows of banners each text becomes at `width` columns: one row, the
// text itself, without a width.
std::optional<InputRefusal> wrapTexts(const QStringList &texts, const BannerSettings &settings,
                                      const RasterSurface &surface, std::optional<int> width,
                                      QList<QStringList> &rows)
{
    // Done before the early returns, so that rows has one entry for each text, in the same order.
    // The caller relies on this when it pairs rows[i] with texts[i].
    for (const QString &text : texts)
        rows.append(QStringList{text});
    if (!width)
        return std::nullopt;
    GlyphTable table;
    fillGlyphTable(table, settings);
    // Laid out for a single character, the least a row can hold, so the check below refuses a
    // width too narrow even for that.
    const LayoutInput input = layoutInputFor(settings, 1, surface);
    if (std::optional<InputRefusal> refused = checkFit(*width, bannerColumns(input, table.cellColumns())))
        return refused;
    if (!settings.horizontal)
        return std::nullopt; // every character is a block of its own, and one fits
    const int fit = charactersThatFit(input, table.cellColumns(), *width);
    for (QStringList &banner : rows)
        banner = wrapIntoRows(banner.front(), fit);
    return std::nullopt;
}

}  // namespace

int runBannerCommand(const BannerOptions &options, const QStringList &texts, std::FILE *out, std::FILE *err)
{
    // A copy, because the loop below puts each row in turn into settings.text.
    BannerSettings settings = options.settings;
    const float twipsPerPixel = kTwipsPerInch / float(options.dotsPerInch);
    ImageSurface surface({twipsPerPixel, twipsPerPixel});

    // Every refusal before anything is written.
    QList<QStringList> rows;
    // terminalWidth takes precedence over an explicit width. Without a value here nothing is
    // wrapped or checked for fit.
    const std::optional<int> width = options.terminalWidth ? terminalColumns() : options.width;
    if (const std::optional<InputRefusal> refused = wrapTexts(texts, settings, surface, width, rows)) {
        print(err, QStringLiteral("orvendal-banner: %1\n").arg(refused->message));
        return kExitRefused;
    }

    SilentProgress progress;
    QList<int> blank; // the banners the font drew nothing of
    // The parameter is generic so that one loop serves both the stream sink and the banner file.
    // The first row that does not complete ends the whole run, and its result is what the caller
    // tests.
    const auto makeBanners = [&](auto &lines) {
        GenerateResult made;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Summed over all rows of a text, because a wrapped text may have an empty row and
            // still not be blank: rows with 0 and 120 dark cells give 120.
            std::int64_t darkCells = 0;
            for (const QString &row : rows[i]) {
                settings.text = row;
                made = makeBanner(settings, surface, lines, progress);
                if (made.outcome != GenerateOutcome::Completed)
                    return made;
                darkCells += made.darkCells;
            }
            // Each row has completed by this point, so the outcome is given as Completed and the
            // sum decides.
            if (isBlankBanner(texts[i], {GenerateOutcome::Completed, darkCells}))
                blank.append(int(i));
        }
        return made;
    };
    if (options.outputPath.isEmpty()) {
        StreamLineSink lines(out);
        const GenerateResult result = makeBanners(lines);
        // The flush belongs to the test: lines still in the stream's buffer have not been written
        // yet, and their failure shows only here.
        if (result.outcome != GenerateOutcome::Completed || std::fflush(out) != 0) {
            print(err, QStringLiteral("orvendal-banner: 標準出力に書けませんでした．\n"));
            return kExitFailed;
        }
    } else {
        const BannerFileOutcome outcome =
            writeBannerFileWith(options.outputPath, [&](BannerFile &file) { return makeBanners(file); });
        if (!outcome.ok())
            return failed(err, outcome.file);
    }
    // Any of a family's names, with or without Qt's foundry suffix, is found.
    if (options.fontGiven && !isFontInstalled(settings.fontName))
        print(err, QStringLiteral("orvendal-banner: フォント「%1」が見つからないので「%2」を使います．\n")
                       .arg(settings.fontName, surface.fontName()));
    for (const int i : blank) {
        const QString message = blankBannerMessage(surface.fontName());
        print(err, QStringLiteral("orvendal-banner: %1\n").arg(options.readsInput ? atInputLine(message, i + 1)
                                                                                  : message));
    }
    return kExitSuccess;
}

// The installed fonts come first, then a "name → replacement" line for each design font that the
// surface replaces.
QStringList fontListLines()
{
    ImageSurface surface;
    QStringList lines = surface.installedFonts();
    for (const QString &name : designFontNames()) {
        surface.setFontName(name);
        // Setting a name and reading it back shows the replacement: a different name means that
        // the surface chose another font.
        if (surface.fontName() != name)
            lines.append(QStringLiteral("%1 → %2").arg(name, surface.fontName()));
    }
    return lines;
}

}  // namespace orvendal
