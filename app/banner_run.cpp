#include "banner_run.h"

#include "banner_file.h"
#include "banner_options.h"
#include "banner_sinks.h"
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
    if (options.fontGiven) {
        // Asking for the family used costs a font match, which drawing needs anyway.
        const QString used = surface.FontName();
        if (used.compare(settings.fontName, Qt::CaseInsensitive) != 0)
            Print(err, QStringLiteral("orvendal-banner: フォント「%1」が見つからないので「%2」を使います．\n")
                           .arg(settings.fontName, used));
    }

    SilentProgress progress;
    if (options.outputPath.isEmpty()) {
        StreamLineSink lines(out);
        const GenerateOutcome outcome = GenerateWith(settings, table, surface, lines, progress);
        if (outcome != GenerateOutcome::Completed || std::fflush(out) != 0) {
            Print(err, QStringLiteral("orvendal-banner: 標準出力に書けませんでした．\n"));
            return kExitFailed;
        }
        return kExitSuccess;
    }

    BannerFile file;
    if (const IoResult opened = file.OpenBannerFile(options.outputPath); !opened.ok())
        return Failed(err, opened);
    const GenerateOutcome outcome = GenerateWith(settings, table, surface, file, progress);
    const IoResult closed = file.CloseBannerFile();
    if (outcome != GenerateOutcome::Completed || !closed.ok()) {
        file.RemoveBannerFile(); // as the window does: no half banner left behind
        return Failed(err, closed.ok() ? file.status() : closed);
    }
    return kExitSuccess;
}

}  // namespace orvendal
