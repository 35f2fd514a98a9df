#include "command_run.h"

#include "banner_file.h"
#include "banner_layout.h"
#include "banner_options.h"
#include "banner_rows.h"
#include "banner_settings.h"
#include "banner_sinks.h"
#include "blank_banner.h"
#include "command_rules.h"
#include "font_substitutes.h"
#include "glyph_table.h"
#include "image_renderer.h"
#include "input_texts.h"
#include "make_banner.h"
#include "settings_rules.h"
#include "terminal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

#include <variant>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

constexpr float kTwipsPerInch = 1440;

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

// How many characters a row of banners may hold: as many as a text may
// have without a width, or a refusal when not even one fits it.
std::variant<int, QString> charactersPerRow(const BannerSettings &settings, const Resolution &resolution,
                                            std::optional<int> width)
{
    if (!width)
        return kMaxTextCharacters;
    const int cellColumns = glyphTableFor(settings).cellColumns();
    const LayoutInput oneCharacter = layoutInputFor(settings, 1, resolution);
    if (std::optional<QString> refused = checkFit(*width, bannerColumns(oneCharacter, cellColumns)))
        return *refused;
    return charactersThatFit(oneCharacter, cellColumns, *width);
}

int refuse(std::FILE *err, const QString &refusal)
{
    print(err, QStringLiteral("orvendal-banner: %1\n").arg(refusal));
    return kExitRefused;
}

}  // namespace

int runBannerCommand(const BannerOptions &options, std::FILE *in, std::FILE *out, std::FILE *err)
{
    BannerSettings settings = options.settings;
    const float twipsPerPixel = kTwipsPerInch / float(options.dotsPerInch);
    ImageRenderer renderer({twipsPerPixel, twipsPerPixel});

    // Every refusal before anything is written; the width's before the
    // input is read, which may be long.
    const std::optional<int> width = options.terminalWidth ? terminalColumns() : options.width;
    const std::variant<int, QString> perRow = charactersPerRow(settings, renderer.resolution(), width);
    if (const auto *refused = std::get_if<QString>(&perRow))
        return refuse(err, *refused);
    QStringList texts{settings.text};
    if (options.readsInput) {
        QFile input;
        InputTexts read;
        if (input.open(in, QIODevice::ReadOnly))
            read = readInputTexts(input);
        else
            read.readError = input.errorString();
        if (!read.readError.isEmpty()) {
            print(err, QStringLiteral("orvendal-banner: %1\n")
                           .arg(BannerCommand::tr("標準入力を読めませんでした．（%1）").arg(read.readError)));
            return kExitFailed;
        }
        if (read.refusal)
            return refuse(err, *read.refusal);
        texts = read.texts;
    }
    QList<QStringList> rows; // of each text
    for (const QString &text : texts)
        rows.append(wrapIntoRows(text, std::get<int>(perRow)));

    SilentProgress progress;
    QList<int> blank; // the banners the font drew nothing of
    const auto makeBanners = [&](LineSink &lines) {
        GenerateResult made;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            std::int64_t darkCells = 0;
            for (const QString &row : rows[i]) {
                settings.text = row;
                made = makeBanner(settings, renderer, lines, progress);
                if (made.outcome != GenerateOutcome::Completed)
                    return made;
                darkCells += made.darkCells;
            }
            if (isBlankBanner(texts[i], {GenerateOutcome::Completed, darkCells}))
                blank.append(int(i));
        }
        return made;
    };
    if (options.outputPath.isEmpty()) {
        StreamLineSink lines(out);
        const GenerateResult result = makeBanners(lines);
        if (result.outcome != GenerateOutcome::Completed || std::fflush(out) != 0) {
            print(err, QStringLiteral("orvendal-banner: %1\n").arg(BannerCommand::tr("標準出力に書けませんでした．")));
            return kExitFailed;
        }
    } else {
        const BannerFileOutcome outcome = writeBannerFile(options.outputPath, makeBanners, bannerEncodingFor(settings));
        if (!outcome.ok())
            return failed(err, outcome.file);
    }
    // Any of a family's names, with or without Qt's foundry suffix, is found.
    if (options.fontGiven && !isFontInstalled(settings.fontName))
        print(err, QStringLiteral("orvendal-banner: %1\n")
                       .arg(BannerCommand::tr("フォント「%1」が見つからないので「%2」を使います．")
                                .arg(settings.fontName, renderer.fontFamily())));
    for (const int i : blank) {
        const QString message = blankBannerMessage(renderer.fontFamily());
        print(err, QStringLiteral("orvendal-banner: %1\n").arg(options.readsInput ? atInputLine(message, i + 1)
                                                                                  : message));
    }
    return kExitSuccess;
}

QStringList fontListLines()
{
    ImageRenderer renderer;
    QStringList lines = installedFonts();
    for (const QString &name : windowsGothicNames()) {
        FontRequest font;
        font.family = name;
        renderer.setFont(font);
        if (renderer.fontFamily() != name)
            lines.append(QStringLiteral("%1 → %2").arg(name, renderer.fontFamily()));
    }
    return lines;
}

}  // namespace orvendal
