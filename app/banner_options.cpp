#include "banner_options.h"

#include "command_arguments.h"

#include "font_substitutes.h"
#include "text_characters.h"

#include <QCommandLineParser>

namespace orvendal {

namespace {

constexpr int kMaxTextCharacters = 25;
constexpr double kMinPoints = 20;
constexpr double kMaxPoints = 200;
constexpr double kDefaultPoints = 50; // the size list's preselected entry

BannerOptions Refused(const QString &message)
{
    BannerOptions options;
    options.action = BannerOptions::Action::Refuse;
    options.text = message;
    return options;
}

// Refused when the user's text holds a control character, which nothing draws.
QString ControlCharacterRefusal(const QString &what, const QString &text)
{
    const char32_t control = FirstControlCharacter(text);
    if (control == 0)
        return QString();
    return QStringLiteral("%1に制御文字（U+%2）は使えません．！")
        .arg(what, QStringLiteral("%1").arg(uint(control), 4, 16, QLatin1Char('0')).toUpper());
}

}  // namespace

BannerOptions ParseBannerOptions(const CommandArguments &decoded)
{
    if (!decoded.undecodable.isEmpty())
        return Refused(QStringLiteral("引数「%1」はUTF-8の文字列ではありません．！").arg(decoded.undecodable));
    const QStringList &arguments = decoded.arguments;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes TEXT as a banner of ordinary characters."));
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
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("At most 25 characters."));

    if (!parser.parse(arguments))
        return Refused(parser.errorText());

    BannerOptions options;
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
    if (positional.size() > 1)
        return Refused(QStringLiteral("文字列は１つだけ指定してください！"));
    // As the window's text box takes a pasted text: line breaks and tabs become spaces.
    const QString text = SingleLineText(positional.value(0));

    // The window's checks, in the window's order.
    if (CharacterCount(text) > kMaxTextCharacters)
        return Refused(QStringLiteral("文字列が長すぎます！"));
    if (text.isEmpty())
        return Refused(QStringLiteral("文字列を入力してください！"));
    if (const QString refusal = ControlCharacterRefusal(QStringLiteral("文字列"), text); !refusal.isEmpty())
        return Refused(refusal);
    BannerSettings &settings = options.settings;
    if (parser.isSet(replacement)) {
        const QString character = SingleLineText(parser.value(replacement));
        if (character.isEmpty())
            return Refused(QStringLiteral("置き換えキャラクタを指定してください．！"));
        if (CharacterCount(character) != 1)
            return Refused(QStringLiteral("置き換えキャラクタは１文字だけ指定してください．！"));
        if (const QString refusal = ControlCharacterRefusal(QStringLiteral("置き換えキャラクタ"), character);
            !refusal.isEmpty())
            return Refused(refusal);
        settings.glyphMode = GlyphMode::Specified;
        settings.replacement = character;
    }
    settings.fontSize = kDefaultPoints;
    if (parser.isSet(size)) {
        bool isNumber = false;
        settings.fontSize = parser.value(size).toDouble(&isNumber);
        if (!isNumber || !(settings.fontSize >= kMinPoints && settings.fontSize <= kMaxPoints))
            return Refused(QStringLiteral("文字の大きさは20から200ポイントまでで指定してください．！"));
    }

    settings.text = text;
    options.fontGiven = parser.isSet(font);
    settings.fontName = options.fontGiven ? parser.value(font) : kDesignGothic;
    if (const QString refusal = ControlCharacterRefusal(QStringLiteral("フォント名"), settings.fontName);
        !refusal.isEmpty())
        return Refused(refusal);
    settings.bold = parser.isSet(bold);
    settings.italic = parser.isSet(italic);
    settings.horizontal = !parser.isSet(vertical);
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return Refused(QStringLiteral("出力ファイルを指定してください．！"));
    options.outputPath = parser.value(output);
    return options;
}

}  // namespace orvendal
