/*
 * Builds the option descriptions in the constructor and serves them two ways: offerTo gives them
 * to the parser that reads the command line, and helpText lays out wrapped copies in a parser of
 * its own. Both go through options(), so they offer the same set. Descriptions are translated when
 * the table is constructed and the closing texts when helpText runs, so a translator has to be
 * installed before either. Limits and defaults are filled in from constants, for example
 * kDefaultColumns, which puts 80 into the text of --terminal.
 */
#include "cli/option_table.h"

#include "engine/banner_settings.h"
#include "cli/command_rules.h"
#include "render/font_substitutes.h"
#include "cli/help_wrapping.h"
#include "engine/settings_rules.h"
#include "cli/terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct BannerCommand {
    // Gives the struct a static tr() whose context is the name BannerCommand. Translations are
    // looked up under that name, so renaming the struct would leave the Japanese source texts
    // showing until the translation files follow.
    Q_DECLARE_TR_FUNCTIONS(BannerCommand)
};

// Used for parsing, for measuring the help's columns and for the help itself, so the three agree
// on the name.
const QString kTextName = QStringLiteral("TEXT");
const QString kTextSyntax = QStringLiteral("[TEXT | -]");

}  // namespace

// Not addHelpOption: it also offers --help-all, for Qt's own options, which
// the command does not take. Not addVersionOption, so that its description
// is in the program's words too.
OptionTable::OptionTable()
    : help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, BannerCommand::tr("このヘルプを表示します．")),
      version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
              BannerCommand::tr("バージョンを表示します．")),
      font(QStringLiteral("font"),
           BannerCommand::tr("フォントファミリー（既定は%1）．一覧は --list-fonts で．").arg(kDefaultGothic),
           QStringLiteral("NAME")),
      listFonts(QStringLiteral("list-fonts"),
                BannerCommand::tr("フォントファミリーを１行に１つずつ表示し、続けて Windows の"
                                  "フォント名それぞれの代わりになるファミリーを表示します．")),
      size(QStringLiteral("size"),
           BannerCommand::tr("文字の大きさ（ポイント）．%1から%2まで（既定は%3）．")
               .arg(kMinPoints)
               .arg(kMaxPoints)
               .arg(kDefaultPoints),
           QStringLiteral("POINTS")),
      bold(QStringLiteral("bold"), BannerCommand::tr("太字．")),
      italic(QStringLiteral("italic"), BannerCommand::tr("斜体．")),
      vertical(QStringLiteral("vertical"), BannerCommand::tr("縦書き：１文字ごとに行のまとまりを１つ作ります．")),
      replacement(QStringLiteral("char"),
                  BannerCommand::tr("暗いセルをすべて文字 C で描きます．空白のセルは"
                                    " C と同じ幅になります（--blanks を参照）．"),
                  QStringLiteral("C")),
      braille(QStringLiteral("braille"),
              BannerCommand::tr("セルをそれぞれ、暗い画素に点のある点字パターン（U+2800～U+28FF、"
                                "１桁）で描きます．空白のセルは点のない U+2800 です．この描き方と"
                                " --char は一緒には使えません．")),
      blanks(QStringLiteral("blanks"),
             BannerCommand::tr("--char と --braille のときの空白のセルの幅：auto（既定）は C の"
                               "読まれる幅に合わせ、全角や絵文字の C と、中国語・日本語・韓国語の"
                               "ロケールで幅があいまいな ■ のような C のとき U+3000 にします"
                               "（--braille では U+2800）．wide はいつも U+3000、narrow はいつも"
                               "半角の空白です．"),
             QStringLiteral("WIDTH")),
      width(QStringList{QStringLiteral("w"), QStringLiteral("width")},
            BannerCommand::tr("文字列を、幅 COLUMNS 桁までのバナーの段に折り返します"
                              "（縦書きでは、１文字が収まるかだけを確かめます）．"),
            QStringLiteral("COLUMNS")),
      terminal(QStringList{QStringLiteral("t"), QStringLiteral("terminal")},
               BannerCommand::tr("端末の幅で折り返します（端末がなければ $COLUMNS、"
                                 "それもなければ%1桁）．")
                   .arg(kDefaultColumns)),
      dpi(QStringLiteral("dpi"),
          BannerCommand::tr("１インチあたり DPI ドットで描きます．%1から%2まで"
                            "（既定は画面によらず%3）．")
              .arg(kMinDotsPerInch)
              .arg(kMaxDotsPerInch)
              .arg(kCommandDotsPerInch),
          QStringLiteral("DPI")),
      output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
             BannerCommand::tr("標準出力の代わりに、ウィンドウと同じバナーファイル"
                               "（CR LF、システムの文字コード）を FILE に書きます．"),
             QStringLiteral("FILE")),
      horizontalForms(QStringLiteral("no-vertical-forms"),
                      BannerCommand::tr("縦書きでも横書きの字形のままにします"
                                        "（平らな長音記号、横向きのかっこ）．"))
{
}

QList<QCommandLineOption> OptionTable::options() const
{
    // The help lists the options in this order. A member left out here is neither accepted by the
    // parser nor shown in the help.
    return {help,   version, font,     listFonts, size,   bold,           italic, vertical, replacement, braille,
            blanks, width,   terminal, dpi,       output, horizontalForms};
}

void OptionTable::offerTo(QCommandLineParser &parser) const
{
    parser.addOptions(options());
    // The description stays empty because parsing does not use it; helpText supplies the one to be
    // shown.
    parser.addPositionalArgument(kTextName, QString(), kTextSyntax);
}

QString OptionTable::helpText() const
{
    QCommandLineParser parser;
    parser.setApplicationDescription(BannerCommand::tr("TEXT を、ふつうの文字で描いたバナーにします．"));
    // Copies, so the wrapping changes only these and the members keep their unwrapped
    // descriptions.
    QList<QCommandLineOption> offered = options();
    // Measured over all the options and TEXT before any is wrapped, so that one width holds for
    // the whole list.
    const int columns = helpDescriptionColumns(offered, {kTextName});
    for (QCommandLineOption &option : offered) {
        // Has to come before addOption, which stores a copy of the option.
        option.setDescription(wrapToColumns(option.description(), columns));
        parser.addOption(option);
    }
    // The limit is filled in before the wrapping, so its digits count towards the line's columns.
    parser.addPositionalArgument(kTextName,
                                 wrapToColumns(BannerCommand::tr("%1文字まで．TEXT がないか - のときは、"
                                                                 "標準入力の１行ごとにバナーを１つ作ります．")
                                                   .arg(kMaxTextCharacters),
                                               columns),
                                 kTextSyntax);
    // Appended after Qt's text without wrapping, so the line breaks and indents in the string are
    // the layout, and a translation has to bring its own.
    return parser.helpText()
        + BannerCommand::tr("\n"
                            "終了ステータス:\n"
                            "  0  バナーを書きました．\n"
                            "  1  標準入力を読めなかったか、出力を書けませんでした．\n"
                            "  2  入力を受け付けませんでした．-o では何も書いていません．標準出力には、\n"
                            "     受け付けなかった行より前の行のバナーが出ています．\n");
}

}  // namespace orvendal
