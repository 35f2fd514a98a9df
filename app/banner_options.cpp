/*
 * Turns the decoded command line into one BannerOptions, whose action tells the caller to run, to
 * show a text or to refuse. The checks go from coarse to fine: arguments that are not UTF-8, then
 * the parser's own errors, then help and version, then the text and the settings. The first check
 * that fails ends the parse through refused(). Nothing is printed here, as messages travel back in
 * the text field.
 */
#include "banner_options.h"

#include "command_arguments.h"

#include "font_substitutes.h"
#include "input_rules.h"
#include "text_characters.h"

#include <QCommandLineParser>

#include <limits>

namespace orvendal {

namespace {

// The settings stay at their defaults in a refusal, so a caller must look at action before it uses
// them.
BannerOptions refused(const QString &message)
{
    BannerOptions options;
    options.action = BannerOptions::Action::Refuse;
    options.text = message;
    return options;
}

}  // namespace

BannerOptions parseBannerOptions(const CommandArguments &decoded)
{
    // Comes before the parser, so a bad argument is refused even when --help stands beside it.
    if (!decoded.undecodable.isEmpty())
        return refused(QStringLiteral("引数「%1」はUTF-8の文字列ではありません．！").arg(decoded.undecodable));
    const QStringList &arguments = decoded.arguments;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes TEXT as a banner of ordinary characters."));
    // parse() below does not act on these two options, as process() would, so both are kept and
    // tested by hand.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("Font family (default ＭＳ ゴシック)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Size in points, 20 to 200 (default 50)."),
                                  QStringLiteral("POINTS"));
    const QCommandLineOption bold(QStringLiteral("bold"), QStringLiteral("Bold."));
    const QCommandLineOption italic(QStringLiteral("italic"), QStringLiteral("Italic."));
    const QCommandLineOption vertical(QStringLiteral("vertical"),
                                      QStringLiteral("Vertical writing: one block of lines per character."));
    const QCommandLineOption replacement(QStringLiteral("char"),
                                         QStringLiteral("Draw every dark cell with the character C."),
                                         QStringLiteral("C"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the window's banner file (CR LF, system encoding) "
                                                   "to FILE instead of standard output."),
                                    QStringLiteral("FILE"));
    parser.addOptions({font, size, bold, italic, vertical, replacement, output});
    const QCommandLineOption horizontalForms(QStringLiteral("no-vertical-forms"),
                                             QStringLiteral("In vertical writing, keep the horizontal forms "
                                                            "(a flat long vowel mark, sideways brackets)."));
    parser.addOption(horizontalForms);
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("At most 25 characters."));

    // Unlike process(), parse() neither prints nor exits, which leaves the message and the exit
    // status to the caller. An unknown option or a missing value ends here, even beside --help.
    if (!parser.parse(arguments))
        return refused(parser.errorText());

    BannerOptions options;
    // Answered before the text is looked at, so help and version work with no TEXT or with
    // several. Help wins when both are given.
    if (parser.isSet(help)) {
        options.action = BannerOptions::Action::ShowHelp;
        options.text = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.action = BannerOptions::Action::ShowVersion;
        options.text = QStringLiteral("orvendal-banner " ORVENDAL_VERSION "\n");
        return options;
    }

    const QStringList positional = parser.positionalArguments();
    // An unquoted "hello world" arrives as two arguments and is refused, not joined. No argument
    // at all passes this test: value(0) then gives an empty string, which is left to
    // checkSettings.
    if (positional.size() > 1)
        return refused(QStringLiteral("文字列は１つだけ指定してください！"));
    // As the window's text box takes a pasted text: line breaks and tabs become spaces.
    const QString text = singleLineText(positional.value(0));

    BannerSettings &settings = options.settings;
    settings.text = text;
    if (parser.isSet(replacement)) {
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = singleLineText(parser.value(replacement));
    }
    settings.fontSize = sizeChoices().at(kDefaultSizeIndex);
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
    // The last two settings are the inverse of their options: with neither option given,
    // horizontal and verticalForms are both true.
    settings.horizontal = !parser.isSet(vertical);
    settings.verticalForms = !parser.isSet(horizontalForms);
    // The window's checks, in the window's order.
    if (const std::optional<InputRefusal> refusal = checkSettings(settings))
        return refused(refusal->message);
    // value() is empty both for a missing option and for --output "", so isSet must tell them
    // apart. An empty path means standard output later on, and the banner would go there
    // unannounced.
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return refused(QStringLiteral("出力ファイルを指定してください．！"));
    options.outputPath = parser.value(output);
    return options;
}

}  // namespace orvendal
