#include "command_run.h"

#include "banner_options.h"
#include "banner_run.h"
#include "banner_sinks.h"
#include "blank_banner.h"
#include "font_substitutes.h"
#include "image_surface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int failed(std::FILE *err, const IoResult &result)
{
    print(err, QStringLiteral("orvendal-banner: %1: %2\norvendal-banner: %3\n")
                   .arg(result.path, result.reason,
                        BannerCommand::tr("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．")));
    return kExitFailed;
}

}  // namespace

int runBannerCommand(const BannerOptions &options, std::FILE *out, std::FILE *err)
{
    const BannerSettings &settings = options.settings;
    ImageSurface surface;
    SilentProgress progress;
    GenerateResult result;
    if (options.outputPath.isEmpty()) {
        StreamLineSink lines(out);
        result = makeBanner(settings, surface, lines, progress);
        if (result.outcome != GenerateOutcome::Completed || std::fflush(out) != 0) {
            print(err, QStringLiteral("orvendal-banner: %1\n").arg(BannerCommand::tr("標準出力に書けませんでした．")));
            return kExitFailed;
        }
    } else {
        const BannerFileOutcome outcome = writeBannerFile(options.outputPath, settings, surface, progress);
        if (!outcome.ok())
            return failed(err, outcome.file);
        result = outcome.run;
    }
    // Any of a family's names, with or without Qt's foundry suffix, is found.
    if (options.fontGiven && !isFontInstalled(settings.fontName))
        print(err, QStringLiteral("orvendal-banner: %1\n")
                       .arg(BannerCommand::tr("フォント「%1」が見つからないので「%2」を使います．")
                                .arg(settings.fontName, surface.fontName())));
    if (isBlankBanner(settings.text, result))
        print(err, QStringLiteral("orvendal-banner: %1\n").arg(blankBannerMessage(surface.fontName())));
    return kExitSuccess;
}

}  // namespace orvendal
