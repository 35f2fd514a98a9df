#include "cli/banner_options.h"

#include "cli/command_arguments.h"
#include "cli/command_rules.h"
#include "render/font_substitutes.h"
#include "cli/option_table.h"
#include "engine/shown_text.h"
#include "engine/settings_rules.h"
#include "engine/text_characters.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>
#include <variant>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

// The line a usage error ends with, as other commands' do.
QString withHelpHint(const QString &refusal)
{
    return refusal + u'\n' + BannerCommand::tr("詳しくは「orvendal-banner --help」を見てください．");
}

// Starts from fresh options instead of the half-filled ones, so a refusal carries only its action
// and message, with the other fields at their defaults.
BannerOptions refused(const QString &message)
{
    BannerOptions options;
    options.action = BannerOptions::Action::Refuse;
    options.text = message;
    return options;
}

BannerOptions answered(BannerOptions::Action action, const QString &text = QString())
{
    BannerOptions options;
    options.action = action;
    options.text = text;
    return options;
}

// The value of --blanks; nothing when it is none of the three.
std::optional<BlankWidth> blankWidthNamed(const QString &name)
{
    if (name == u"auto")
        return BlankWidth::AsReplacement;
    if (name == u"wide")
        return BlankWidth::Wide;
    if (name == u"narrow")
        return BlankWidth::Narrow;
    return std::nullopt;
}

// A whole number, or 0 (refused with its range) when the value is none.
int wholeNumber(const QString &value)
{
    // Text such as 12.5 or abc, and a number too large for int, leave isNumber false. The 0 that
    // stands for them lies below both the least width, 1, and the least resolution, 72, so
    // checkWidth and checkDotsPerInch turn it down without a separate error path.
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    return isNumber ? number : 0;
}

// Whether the texts are the lines of standard input: "-" reads it even from
// a terminal, as cat - does, and so does no TEXT from anything else; after
// "--" a "-" is the text "-", as every argument there is a text.
bool readsInput(const QStringList &arguments, const QStringList &positional, bool inputIsTerminal)
{
    const qsizetype endOfOptions = arguments.indexOf(QStringLiteral("--"));
    const bool dashIsText = endOfOptions >= 0 && arguments.lastIndexOf(QStringLiteral("-")) > endOfOptions;
    return (positional.value(0) == u"-" && !dashIsText) || (positional.isEmpty() && !inputIsTerminal);
}

// The settings the options ask for, or why they cannot run. `text` is empty
// when the texts are read.
std::variant<BannerSettings, QString> settingsAsked(const QCommandLineParser &parser, const OptionTable &table,
                                                    const QString &text, bool readsInput, const QLocale &locale)
{
    BannerSettings settings;
    settings.text = text;
    if (parser.isSet(table.replacement) && parser.isSet(table.braille))
        return glyphsGivenTwiceMessage();
    if (parser.isSet(table.braille))
        settings.glyphMode = GlyphMode::Dots;
    if (parser.isSet(table.replacement)) {
        settings.glyphMode = GlyphMode::Specified;
        // As given: a tab or a line break is refused as any control
        // character is, not turned into a blank banner.
        settings.replacement = parser.value(table.replacement);
    }
    settings.ambiguousWidth = ambiguousWidthIn(locale);
    if (parser.isSet(table.blanks)) {
        const std::optional<BlankWidth> told = blankWidthNamed(parser.value(table.blanks));
        if (!told)
            return BannerCommand::tr("空白の幅はauto、wide、narrowのどれかで指定してください．！");
        settings.blankWidth = *told;
    }
    if (parser.isSet(table.size)) {
        bool isNumber = false;
        settings.fontSize = parser.value(table.size).toDouble(&isNumber);
        if (!isNumber)
            settings.fontSize = std::numeric_limits<double>::quiet_NaN(); // refused with the range
    }
    settings.fontName = parser.isSet(table.font) ? parser.value(table.font) : kDefaultGothic;
    settings.bold = parser.isSet(table.bold);
    settings.italic = parser.isSet(table.italic);
    settings.horizontal = !parser.isSet(table.vertical);
    settings.verticalForms = !parser.isSet(table.horizontalForms);
    // The same checks as the window's, in the same order; the lines read are checked as they come.
    if (const std::optional<SettingsRefusal> refusal = readsInput ? checkChoices(settings) : checkSettings(settings))
        return refusal->message;
    return settings;
}

// Where the banners go and how they are drawn, into `options`; why not, when
// the options cannot be taken.
std::optional<QString> takeOutput(const QCommandLineParser &parser, const OptionTable &table, BannerOptions &options)
{
    if (parser.isSet(table.output) && parser.value(table.output).isEmpty())
        return BannerCommand::tr("出力ファイルを指定してください．！");
    options.outputPath = parser.value(table.output);

    if (parser.isSet(table.width) && parser.isSet(table.terminal))
        return widthGivenTwiceMessage();
    if (parser.isSet(table.width)) {
        options.width = wholeNumber(parser.value(table.width));
        if (std::optional<QString> refusal = checkWidth(*options.width))
            return refusal;
    }
    options.terminalWidth = parser.isSet(table.terminal);
    if (parser.isSet(table.dpi)) {
        options.dotsPerInch = wholeNumber(parser.value(table.dpi));
        if (std::optional<QString> refusal = checkDotsPerInch(options.dotsPerInch))
            return refusal;
    }
    return std::nullopt;
}

}  // namespace

BannerOptions parseBannerOptions(const CommandArguments &decoded, bool inputIsTerminal, const QLocale &locale)
{
    if (!decoded.undecodable.isEmpty())
        return refused(undecodableArgumentMessage(decoded.undecodable));
    const QStringList &arguments = decoded.arguments;

    const OptionTable table;
    QCommandLineParser parser;
    table.offerTo(parser);
    if (!parser.parse(arguments))
        return refused(withHelpHint(withControlsShown(parser.errorText()))); // it names what was given
    if (parser.isSet(table.help))
        return answered(BannerOptions::Action::ShowHelp, table.helpText());
    if (parser.isSet(table.version))
        return answered(BannerOptions::Action::ShowVersion, QStringLiteral("orvendal-banner " ORVENDAL_VERSION "\n"));
    if (parser.isSet(table.listFonts))
        return answered(BannerOptions::Action::ListFonts);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return refused(BannerCommand::tr("文字列は１つだけ指定してください！"));

    BannerOptions options;
    options.readsInput = readsInput(arguments, positional, inputIsTerminal);
    options.fontGiven = parser.isSet(table.font); // only an explicit font is worth a fallback notice
    // As the window's text box takes a pasted text: line breaks and tabs become spaces.
    const QString text = options.readsInput ? QString() : singleLineText(positional.value(0));
    std::variant<BannerSettings, QString> settings = settingsAsked(parser, table, text, options.readsInput, locale);
    // Run alone in a terminal: the user may not know yet what it takes.
    if (const QString *refusal = std::get_if<QString>(&settings))
        return refused(positional.isEmpty() && !options.readsInput ? withHelpHint(*refusal) : *refusal);
    options.settings = std::get<BannerSettings>(std::move(settings));
    if (const std::optional<QString> refusal = takeOutput(parser, table, options))
        return refused(*refusal);
    return options;
}

}  // namespace orvendal
