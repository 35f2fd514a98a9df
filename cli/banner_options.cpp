#include "banner_options.h"

#include "command_arguments.h"
#include "command_rules.h"

#include "font_substitutes.h"
#include "settings_rules.h"
#include "text_characters.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

BannerOptions refused(const QString &message)
{
    BannerOptions options;
    options.action = BannerOptions::Action::Refuse;
    options.text = message;
    return options;
}

// What the help ends with: what a script can test for. Made when asked, in
// the language installed by then.
QString exitStatusHelp()
{
    return BannerCommand::tr("\n"
                             "Exit status:\n"
                             "  0  The banner was written.\n"
                             "  1  Standard input could not be read, or the output could not be written.\n"
                             "  2  The input was refused; nothing was written.\n");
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
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    return isNumber ? number : 0;
}

}  // namespace

BannerOptions parseBannerOptions(const CommandArguments &decoded, bool inputIsTerminal, const QLocale &locale)
{
    if (!decoded.undecodable.isEmpty())
        return refused(undecodableArgumentMessage(decoded.undecodable));
    const QStringList &arguments = decoded.arguments;

    QCommandLineParser parser;
    parser.setApplicationDescription(BannerCommand::tr("Writes TEXT as a banner of ordinary characters."));
    // Not addHelpOption: it also offers --help-all, for Qt's own options,
    // which the command does not take.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  BannerCommand::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption font(QStringLiteral("font"),
                                  BannerCommand::tr("Font family (default ＭＳ ゴシック); see --list-fonts."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption listFonts(QStringLiteral("list-fonts"),
                                       BannerCommand::tr("Lists the font families, one a line, then the "
                                                         "family each Windows font name stands for."));
    const QCommandLineOption size(QStringLiteral("size"),
                                  BannerCommand::tr("Size in points, 20 to 200 (default 50)."),
                                  QStringLiteral("POINTS"));
    const QCommandLineOption bold(QStringLiteral("bold"), BannerCommand::tr("Bold."));
    const QCommandLineOption italic(QStringLiteral("italic"), BannerCommand::tr("Italic."));
    const QCommandLineOption vertical(QStringLiteral("vertical"),
                                      BannerCommand::tr("Vertical writing: one block of lines per character."));
    const QCommandLineOption replacement(QStringLiteral("char"),
                                         BannerCommand::tr("Draw every dark cell with the character C; "
                                                           "blank cells are as wide as C (see --blanks)."),
                                         QStringLiteral("C"));
    const QCommandLineOption blanks(QStringLiteral("blanks"),
                                    BannerCommand::tr("Blank cells beside --char: auto (default) as wide as C "
                                                      "reads, U+3000 for a full-width or emoji C, and for an "
                                                      "ambiguous one such as ■ in a Chinese, Japanese or Korean "
                                                      "locale; wide (U+3000) or narrow (a space)."),
                                    QStringLiteral("WIDTH"));
    const QCommandLineOption width(QStringList{QStringLiteral("w"), QStringLiteral("width")},
                                   BannerCommand::tr("Wrap the text into rows of banners, each at most COLUMNS "
                                                     "display columns wide (vertical writing: only check "
                                                     "that a character fits)."),
                                   QStringLiteral("COLUMNS"));
    const QCommandLineOption terminal(QStringList{QStringLiteral("t"), QStringLiteral("terminal")},
                                      BannerCommand::tr("Wrap to the terminal's width (else $COLUMNS, else 80)."));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 BannerCommand::tr("Draw at DPI dots per inch, %1 to %2 (default %3, whatever "
                                                   "the screen's).")
                                     .arg(kMinDotsPerInch)
                                     .arg(kMaxDotsPerInch)
                                     .arg(kCommandDotsPerInch),
                                 QStringLiteral("DPI"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    BannerCommand::tr("Write the window's banner file (CR LF, system encoding) "
                                                      "to FILE instead of standard output."),
                                    QStringLiteral("FILE"));
    parser.addOptions({font, listFonts, size, bold, italic, vertical, replacement, blanks, width, terminal, dpi,
                       output});
    const QCommandLineOption horizontalForms(QStringLiteral("no-vertical-forms"),
                                             BannerCommand::tr("In vertical writing, keep the horizontal forms "
                                                               "(a flat long vowel mark, sideways brackets)."));
    parser.addOption(horizontalForms);
    parser.addPositionalArgument(QStringLiteral("TEXT"),
                                 BannerCommand::tr("At most 25 characters. Without TEXT, or with -, each line "
                                                   "of standard input is one banner."),
                                 QStringLiteral("[TEXT | -]"));

    if (!parser.parse(arguments))
        return refused(parser.errorText());

    BannerOptions options;
    if (parser.isSet(help)) {
        options.action = BannerOptions::Action::ShowHelp;
        options.text = parser.helpText() + exitStatusHelp();
        return options;
    }
    if (parser.isSet(version)) {
        options.action = BannerOptions::Action::ShowVersion;
        options.text = QStringLiteral("orvendal-banner " ORVENDAL_VERSION "\n");
        return options;
    }
    if (parser.isSet(listFonts)) {
        options.action = BannerOptions::Action::ListFonts;
        return options;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return refused(BannerCommand::tr("文字列は１つだけ指定してください！"));
    // "-" reads standard input even from a terminal, as cat - does.
    options.readsInput = positional.value(0) == u"-" || (positional.isEmpty() && !inputIsTerminal);

    BannerSettings &settings = options.settings;
    // As the window's text box takes a pasted text: line breaks and tabs become spaces.
    settings.text = options.readsInput ? QString() : singleLineText(positional.value(0));
    if (parser.isSet(replacement)) {
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = singleLineText(parser.value(replacement));
    }
    settings.ambiguousWidth = ambiguousWidthIn(locale);
    if (parser.isSet(blanks)) {
        const std::optional<BlankWidth> told = blankWidthNamed(parser.value(blanks));
        if (!told)
            return refused(BannerCommand::tr("空白の幅はauto、wide、narrowのどれかで指定してください．！"));
        settings.blankWidth = *told;
    }
    settings.fontSize = BannerSettings().fontSize;
    if (parser.isSet(size)) {
        bool isNumber = false;
        settings.fontSize = parser.value(size).toDouble(&isNumber);
        if (!isNumber)
            settings.fontSize = std::numeric_limits<double>::quiet_NaN(); // refused with the range
    }
    options.fontGiven = parser.isSet(font);
    settings.fontName = options.fontGiven ? parser.value(font) : kDefaultGothic;
    settings.bold = parser.isSet(bold);
    settings.italic = parser.isSet(italic);
    settings.horizontal = !parser.isSet(vertical);
    settings.verticalForms = !parser.isSet(horizontalForms);
    // The same checks as the window's, in the same order; the lines read are checked as they come.
    if (const std::optional<SettingsRefusal> refusal =
            options.readsInput ? checkChoices(settings) : checkSettings(settings))
        return refused(refusal->message);
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return refused(BannerCommand::tr("出力ファイルを指定してください．！"));
    options.outputPath = parser.value(output);

    if (parser.isSet(width) && parser.isSet(terminal))
        return refused(widthGivenTwiceMessage());
    if (parser.isSet(width)) {
        options.width = wholeNumber(parser.value(width));
        if (const std::optional<QString> refusal = checkWidth(*options.width))
            return refused(*refusal);
    }
    options.terminalWidth = parser.isSet(terminal);
    if (parser.isSet(dpi)) {
        options.dotsPerInch = wholeNumber(parser.value(dpi));
        if (const std::optional<QString> refusal = checkDotsPerInch(options.dotsPerInch))
            return refused(*refusal);
    }
    return options;
}

}  // namespace orvendal
