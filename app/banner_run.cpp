/*
 * Makes one banner from parsed options and turns the outcome into an exit status. The settings
 * fill a glyph table and a surface, and GenerateWith then sends its lines to a stream or to a
 * banner file. Messages go through Print to err, so out carries the banner alone.
 */
#include "banner_run.h"

#include "banner_file.h"
#include "blank_banner.h"
#include "banner_options.h"
#include "banner_sinks.h"
#include "font_substitutes.h"
#include "generate_loop.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "run_setup.h"

#include <QByteArray>
#include <QString>

namespace orvendal {

namespace {

void Print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Returns the status so that a caller can report and leave in one statement. The two-argument
// arg() fills both places in one pass, so a "%2" inside a path stays as it is.
int Failed(std::FILE *err, const IoResult &result)
{
    Print(err, QStringLiteral("orvendal-banner: %1: %2\n"
                              "orvendal-banner: ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．\n")
                   .arg(result.path, result.reason));
    return kExitFailed;
}

}  // namespace

int RunBannerCommand(const BannerOptions &options, std::FILE *out, std::FILE *err)
{
    const BannerSettings &settings = options.settings;
    GlyphTable table;
    FillGlyphTable(table, settings);
    ImageSurface surface;
    SetSurfaceFont(surface, settings);
    // Any of a family's names, with or without Qt's foundry suffix, is found.
    if (options.fontGiven && !IsFontInstalled(settings.fontName))
        Print(err, QStringLiteral("orvendal-banner: フォント「%1」が見つからないので「%2」を使います．\n")
                       .arg(settings.fontName, surface.FontName()));

    SilentProgress progress;
    GenerateResult result;
    if (options.outputPath.isEmpty()) {
        StreamLineSink lines(out);
        result = GenerateWith(settings, table, surface, lines, progress);
        // The stream is buffered, so a full disk may show only at the flush, after each write has
        // seemed to succeed.
        if (result.outcome != GenerateOutcome::Completed || std::fflush(out) != 0) {
            Print(err, QStringLiteral("orvendal-banner: 標準出力に書けませんでした．\n"));
            return kExitFailed;
        }
    } else {
        BannerFile file;
        if (const IoResult opened = file.OpenBannerFile(options.outputPath); !opened.ok())
            return Failed(err, opened);
        result = GenerateWith(settings, table, surface, file, progress);
        if (result.outcome != GenerateOutcome::Completed) {
            file.DiscardBannerFile(); // the previous banner stays as it was
            return Failed(err, file.status());
        }
        // Closing can fail too, so success is not returned before it has been checked.
        if (const IoResult closed = file.CloseBannerFile(); !closed.ok())
            return Failed(err, closed);
    }
    // A blank banner is still a completed run: it earns a notice, and the status stays
    // kExitSuccess.
    if (IsBlankBanner(settings.text, result))
        Print(err, QStringLiteral("orvendal-banner: %1\n").arg(BlankBannerMessage(surface.FontName())));
    return kExitSuccess;
}

}  // namespace orvendal
