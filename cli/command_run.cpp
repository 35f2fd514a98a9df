#include "cli/command_run.h"

#include "engine/banner_encoding.h"
#include "filesave/banner_file.h"
#include "filesave/write_failure_advice.h"
#include "engine/banner_layout.h"
#include "cli/banner_options.h"
#include "cli/banner_rows.h"
#include "engine/banner_settings.h"
#include "cli/banner_sinks.h"
#include "engine/blank_banner.h"
#include "cli/command_rules.h"
#include "render/font_families.h"
#include "render/font_substitutes.h"
#include "engine/glyph_table.h"
#include "render/image_renderer.h"
#include "render/installed_glyphs.h"
#include "render/platform_rendering.h"
#include "cli/input_texts.h"
#include "engine/make_banner.h"
#include "engine/drawing_failure_message.h"
#include "engine/missing_glyphs_message.h"
#include "engine/settings_rules.h"
#include "cli/stream_text.h"
#include "cli/terminal.h"
#include "engine/twips.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

// A message: nothing more can be done when even it does not go out.
void print(std::FILE *stream, const QString &text)
{
    (void)writeText(stream, text.toUtf8());
}

int failed(std::FILE *err, const IoResult &result)
{
    print(err, QStringLiteral("orvendal-banner: %1: %2\norvendal-banner: %3\n")
                   .arg(result.shownPath(), result.reason, writeFailureAdvice(result, AdviceEnding::Plain)));
    return kExitFailed;
}

// Refused before anything is read when the width cannot hold even a
// character an em wide; nothing when there is no width or it can.
std::optional<QString> checkWidthHoldsACharacter(const BannerSettings &settings, const Resolution &resolution,
                                                  std::optional<int> width)
{
    if (!width)
        return std::nullopt;
    const int cellColumns = glyphTableFor(settings).cellColumns(settings.ambiguousWidth);
    return checkFit(*width, bannerColumns(layoutInputFor(settings, 1, resolution), cellColumns));
}

int noFontInstalled(std::FILE *err)
{
    print(err, QStringLiteral("orvendal-banner: %1\n").arg(noFontInstalledMessage()));
    return kExitFailed;
}

int refuse(std::FILE *err, const QString &refusal)
{
    print(err, QStringLiteral("orvendal-banner: %1\n").arg(refusal));
    return kExitRefused;
}

}  // namespace

namespace {

// Where the banners go: standard output as each is made, or the file, whole
// at the end or not at all.
class BannerOutput {
public:
    BannerOutput(const QString &path, std::FILE *out) : m_path(path), m_out(out), m_stream(out) {}

    IoResult open(BannerEncoding encoding)
    {
        return m_path.isEmpty() ? IoResult::success(QString()) : m_file.open(m_path, encoding);
    }
    LineSink &lines() { return m_path.isEmpty() ? static_cast<LineSink &>(m_stream) : m_file; }
    bool toFile() const { return !m_path.isEmpty(); }

    // After each banner: a reader of the pipe sees it at once. Nothing when
    // it went out, else the system's reason.
    QString flush()
    {
        if (toFile())
            return QString();
        if (!m_stream.failure().isEmpty())
            return m_stream.failure();
        return flushText(m_out);
    }
    IoResult commit() { return toFile() ? m_file.commit() : IoResult::success(QString()); }
    void discard()
    {
        if (toFile())
            m_file.discard();
    }
    // After a run that did not complete: the file kept or thrown away as the
    // window's is (BannerFile::finish), and its first failure.
    IoResult finish(const RunResult &run) { return toFile() ? m_file.finish(run) : IoResult::success(QString()); }

private:
    QString m_path;
    std::FILE *m_out;
    StreamLineSink m_stream;
    BannerFile m_file;
};

int cannotWriteOutput(std::FILE *err, const QString &reason)
{
    print(err, QStringLiteral("orvendal-banner: %1\n")
                   .arg(BannerCommand::tr("標準出力に書けませんでした．（%1）").arg(reason)));
    return kExitFailed;
}

}  // namespace

namespace {

Resolution resolutionOf(const BannerOptions &options)
{
    const float twipsPerPixel = kTwipsPerInch / float(options.dotsPerInch);
    return {twipsPerPixel, twipsPerPixel};
}

}  // namespace

std::optional<QString> rowWidthRefusal(const BannerOptions &options)
{
    const std::optional<int> width = options.terminalWidth ? terminalColumns() : options.width;
    return checkWidthHoldsACharacter(options.settings, resolutionOf(options), width);
}

int runBannerCommand(const BannerOptions &options, std::FILE *in, std::FILE *out, std::FILE *err)
{
    // Every character would be a box.
    if (!anyFontInstalled())
        return noFontInstalled(err);
    ImageRenderer renderer(resolutionOf(options));
    return runBannerCommand(options, renderer, in, out, err);
}

int runBannerCommand(const BannerOptions &options, TextRenderer &renderer, std::FILE *in, std::FILE *out,
                     std::FILE *err)
{
    BannerSettings settings = options.settings;

    // Every refusal of the options before anything is written; the width's
    // before the input is read, which may be long.
    const std::optional<int> width = options.terminalWidth ? terminalColumns() : options.width;
    if (const std::optional<QString> refused = checkWidthHoldsACharacter(settings, renderer.resolution(), width))
        return refuse(err, *refused);

    // Told before the first banner: a stream of them may never end.
    // Any of a family's names, with or without Qt's foundry suffix, is found.
    renderer.setFont(fontRequestFor(settings));
    if (options.fontGiven && !isFontInstalled(settings.fontName))
        print(err, QStringLiteral("orvendal-banner: %1\n")
                       .arg(BannerCommand::tr("フォント「%1」が見つからないので「%2」を使います．")
                                .arg(settings.fontName, renderer.fontFamily())));

    BannerOutput output(options.outputPath, out);
    if (IoResult opened = output.open(bannerEncodingFor(settings)); !opened.ok())
        return failed(err, opened);

    SilentProgress progress;
    QStringList notices; // a file's, told once it is written
    const auto numbered = [&](const QString &message, int lineNumber) {
        return options.readsInput ? atInputLine(message, lineNumber) : message;
    };
    // A run that could not draw its text: the reason, and no file; nothing when it drew.
    const auto drawingFailed = [&](const RunResult &made, int lineNumber) -> std::optional<int> {
        const std::optional<QString> failure = drawingFailureMessage(made);
        if (!failure)
            return std::nullopt;
        (void)output.finish(made);
        print(err, QStringLiteral("orvendal-banner: %1\n").arg(numbered(*failure, lineNumber)));
        return made.outcome == RunOutcome::CharacterTooWide ? kExitRefused : kExitFailed;
    };
    // One text's banner, in rows when a width is asked for; nothing when it went out.
    const auto makeBannerOf = [&](const QString &text, int lineNumber) -> std::optional<int> {
        QStringList rows{text};
        if (width) {
            // Measured before any row is out: a character too wide to draw,
            // or wider than the width, refuses the whole text, named by its
            // place in it. The rows are as wide as what is drawn.
            settings.text = text;
            if (const int tooWide = firstTooWideCharacter(settings, renderer))
                return drawingFailed({RunOutcome::CharacterTooWide, 0, tooWide}, lineNumber);
            if (const std::optional<TooWideCharacter> wide = firstCharacterWiderThan(settings, renderer, *width)) {
                output.discard();
                return refuse(err, numbered(characterWiderThanWidthMessage(*width, wide->position, wide->character,
                                                                           wide->columns),
                                            lineNumber));
            }
            rows = wrapIntoRows(text, [&](const QString &row) {
                BannerSettings rowSettings = settings;
                rowSettings.text = row;
                return drawnBannerColumns(rowSettings, renderer) <= *width;
            });
        }
        std::int64_t darkCells = 0;
        for (const QString &row : rows) {
            settings.text = row;
            const RunResult made = makeBanner(settings, renderer, output.lines(), progress);
            // Its progress never asks to stop: a run that did not complete failed.
            if (made.outcome != RunOutcome::Completed) {
                if (const std::optional<int> status = drawingFailed(made, lineNumber))
                    return status;
                return output.toFile() ? failed(err, output.finish(made)) : cannotWriteOutput(err, output.flush());
            }
            darkCells += made.darkCells;
        }
        if (const QString reason = output.flush(); !reason.isEmpty())
            return cannotWriteOutput(err, reason);
        settings.text = text;
        if (const std::optional<QString> blank =
                blankBannerNotice(settings, {RunOutcome::Completed, darkCells}, renderer.fontFamily())) {
            const QString notice = QStringLiteral("orvendal-banner: %1\n").arg(numbered(*blank, lineNumber));
            if (output.toFile())
                notices.append(notice);
            else
                print(err, notice);
        }
        if (const QStringList missing = renderer.charactersWithoutGlyphs(text); !missing.isEmpty()) {
            const QString notice = QStringLiteral("orvendal-banner: %1\n")
                                       .arg(numbered(missingGlyphsMessage(missing, emojiFontPackage()), lineNumber));
            if (output.toFile())
                notices.append(notice);
            else
                print(err, notice);
        }
        return std::nullopt;
    };

    if (!options.readsInput) {
        if (const std::optional<int> status = makeBannerOf(settings.text, 1))
            return *status;
    } else {
        // Each line's banner as soon as the line has come, as a filter does.
        InputLines input(in);
        for (int number = 1;; ++number) {
            const InputLine line = input.next();
            if (line.kind == InputLine::Kind::End)
                break;
            if (line.kind == InputLine::Kind::Refused) {
                output.discard();
                return refuse(err, line.text);
            }
            if (line.kind == InputLine::Kind::Failed) {
                output.discard();
                print(err, QStringLiteral("orvendal-banner: %1\n")
                               .arg(BannerCommand::tr("標準入力を読めませんでした．（%1）").arg(line.text)));
                return kExitFailed;
            }
            if (const std::optional<int> status = makeBannerOf(line.text, number))
                return *status;
        }
    }
    if (IoResult committed = output.commit(); !committed.ok())
        return failed(err, committed);
    for (const QString &notice : notices)
        print(err, notice);
    return kExitSuccess;
}

int listFonts(std::FILE *out, std::FILE *err)
{
    // Qt would list its generic names alone, each standing in for nothing.
    if (!anyFontInstalled())
        return noFontInstalled(err);
    QString lines;
    for (const QString &line : fontListLines())
        lines += line + u'\n';
    return writeText(out, lines.toUtf8()).isEmpty() && flushText(out).isEmpty() ? kExitSuccess : kExitFailed;
}

QStringList fontListLines()
{
    ImageRenderer renderer;
    QStringList lines = choosableFamilies();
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
