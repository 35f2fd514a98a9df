#include "cli/banner_options.h"

#include "cli/command_arguments.h"
#include "cli/command_rules.h"
#include "cli/help_wrapping.h"

#include "render/font_substitutes.h"
#include "engine/settings_rules.h"
#include "engine/text_characters.h"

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
                             "終了ステータス:\n"
                             "  0  バナーを書きました．\n"
                             "  1  標準入力を読めなかったか、出力を書けませんでした．\n"
                             "  2  入力を受け付けませんでした．-o では何も書いていません．標準出力には、\n"
                             "     受け付けなかった行より前の行のバナーが出ています．\n");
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
    parser.setApplicationDescription(BannerCommand::tr("TEXT を、ふつうの文字で描いたバナーにします．"));
    // Not addHelpOption: it also offers --help-all, for Qt's own options,
    // which the command does not take. Not addVersionOption, so that its
    // description is in the program's words too.
    QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                            BannerCommand::tr("このヘルプを表示します．"));
    QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               BannerCommand::tr("バージョンを表示します．"));
    QCommandLineOption font(QStringLiteral("font"),
                            BannerCommand::tr("フォントファミリー（既定はＭＳ ゴシック）．一覧は --list-fonts で．"),
                            QStringLiteral("NAME"));
    QCommandLineOption listFonts(QStringLiteral("list-fonts"),
                                 BannerCommand::tr("フォントファミリーを１行に１つずつ表示し、続けて Windows の"
                                                   "フォント名それぞれの代わりになるファミリーを表示します．"));
    QCommandLineOption size(QStringLiteral("size"),
                            BannerCommand::tr("文字の大きさ（ポイント）．20から200まで（既定は50）．"),
                            QStringLiteral("POINTS"));
    QCommandLineOption bold(QStringLiteral("bold"), BannerCommand::tr("太字．"));
    QCommandLineOption italic(QStringLiteral("italic"), BannerCommand::tr("斜体．"));
    QCommandLineOption vertical(QStringLiteral("vertical"),
                                BannerCommand::tr("縦書き：１文字ごとに行のまとまりを１つ作ります．"));
    QCommandLineOption replacement(QStringLiteral("char"),
                                   BannerCommand::tr("暗いセルをすべて文字 C で描きます．空白のセルは"
                                                     " C と同じ幅になります（--blanks を参照）．"),
                                   QStringLiteral("C"));
    QCommandLineOption blanks(QStringLiteral("blanks"),
                              BannerCommand::tr("--char のときの空白のセルの幅：auto（既定）は C の読まれる幅に"
                                                "合わせ、全角や絵文字の C と、中国語・日本語・韓国語のロケールで"
                                                "幅があいまいな ■ のような C のとき U+3000 にします．wide は"
                                                "いつも U+3000、narrow はいつも半角の空白です．"),
                              QStringLiteral("WIDTH"));
    QCommandLineOption width(QStringList{QStringLiteral("w"), QStringLiteral("width")},
                             BannerCommand::tr("文字列を、幅 COLUMNS 桁までのバナーの段に折り返します"
                                               "（縦書きでは、１文字が収まるかだけを確かめます）．"),
                             QStringLiteral("COLUMNS"));
    QCommandLineOption terminal(QStringList{QStringLiteral("t"), QStringLiteral("terminal")},
                                BannerCommand::tr("端末の幅で折り返します（端末がなければ $COLUMNS、"
                                                  "それもなければ80桁）．"));
    QCommandLineOption dpi(QStringLiteral("dpi"),
                           BannerCommand::tr("１インチあたり DPI ドットで描きます．%1から%2まで"
                                             "（既定は画面によらず%3）．")
                               .arg(kMinDotsPerInch)
                               .arg(kMaxDotsPerInch)
                               .arg(kCommandDotsPerInch),
                           QStringLiteral("DPI"));
    QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              BannerCommand::tr("標準出力の代わりに、ウィンドウと同じバナーファイル"
                                                "（CR LF、システムの文字コード）を FILE に書きます．"),
                              QStringLiteral("FILE"));
    QCommandLineOption horizontalForms(QStringLiteral("no-vertical-forms"),
                                       BannerCommand::tr("縦書きでも横書きの字形のままにします"
                                                         "（平らな長音記号、横向きのかっこ）．"));
    const QString textName = QStringLiteral("TEXT");
    const QList<QCommandLineOption *> offered{&help, &version, &font, &listFonts, &size, &bold, &italic, &vertical,
                                             &replacement, &blanks, &width, &terminal, &dpi, &output, &horizontalForms};
    QList<QCommandLineOption> all;
    for (const QCommandLineOption *option : offered)
        all.append(*option);
    const int columns = helpDescriptionColumns(all, {textName});
    for (QCommandLineOption *option : offered) {
        option->setDescription(wrapToColumns(option->description(), columns));
        parser.addOption(*option);
    }
    parser.addPositionalArgument(textName,
                                 wrapToColumns(BannerCommand::tr("25文字まで．TEXT がないか - のときは、"
                                                                 "標準入力の１行ごとにバナーを１つ作ります．"),
                                               columns),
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
    // "-" reads standard input even from a terminal, as cat - does; after
    // "--" it is the text "-", as every argument there is a text.
    const qsizetype endOfOptions = arguments.indexOf(QStringLiteral("--"));
    const bool dashIsText = endOfOptions >= 0 && arguments.lastIndexOf(QStringLiteral("-")) > endOfOptions;
    options.readsInput = (positional.value(0) == u"-" && !dashIsText) || (positional.isEmpty() && !inputIsTerminal);

    BannerSettings &settings = options.settings;
    // As the window's text box takes a pasted text: line breaks and tabs become spaces.
    settings.text = options.readsInput ? QString() : singleLineText(positional.value(0));
    if (parser.isSet(replacement)) {
        settings.glyphMode = GlyphMode::Specified;
        // As given: a tab or a line break is refused as any control
        // character is, not turned into a blank banner.
        settings.replacement = parser.value(replacement);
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
