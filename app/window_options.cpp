/*
 * Turns the window program's arguments into a WindowOptions and words the texts it may have to
 * print. Each text is looked up at the moment of the call, so the caller must have its
 * translations installed by then; otherwise it comes out in Japanese, as written here.
 */
#include "app/window_options.h"

#include "desktop/banner_location.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct WindowProgram {
    Q_DECLARE_TR_FUNCTIONS(WindowProgram)
};

}  // namespace

WindowOptions parseWindowOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    // The file name goes in after the lookup, because a translation is found by the text with %1
    // still in it.
    parser.setApplicationDescription(WindowProgram::tr("文字列を、ふつうの文字で描いたバナーにして"
                                                       "「%1」に書き、エディタで開きます．")
                                         .arg(kBannerFileName));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  WindowProgram::tr("このヘルプを表示します．"));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     WindowProgram::tr("バージョンを表示します．"));
    parser.addOptions({help, version});
    // Qt's own options are not ours to refuse.
    (void)parser.parse(arguments);
    WindowOptions options;
    // Help is tested first, so -h and -v together show the help; with neither, the action stays
    // OpenWindow and the text empty.
    if (parser.isSet(help)) {
        options.action = WindowOptions::Action::ShowHelp;
        options.text = parser.helpText()
            + WindowProgram::tr("\n"
                                "終了ステータス:\n"
                                "  0  ウィンドウを閉じました．\n"
                                "  1  ウィンドウを開く画面がありません．\n");
    } else if (parser.isSet(version)) {
        options.action = WindowOptions::Action::ShowVersion;
        options.text = QStringLiteral("orvendal " ORVENDAL_VERSION "\n");
    }
    return options;
}

QString noDisplayMessage()
{
    return WindowProgram::tr("画面がありません．DISPLAYかWAYLAND_DISPLAYを確かめてください．");
}

}  // namespace orvendal
