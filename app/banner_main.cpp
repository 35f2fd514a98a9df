#include "banner_options.h"
#include "command_run.h"
#include "command_arguments.h"
#include "program_translations.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

using namespace orvendal;

int main(int argc, char *argv[])
{
    const CommandArguments decoded = decodeCommandArguments(argc, argv);

    // Always off-screen: the command must run where there is no display at
    // all. Qt gets the program's name only: every other argument is the
    // user's, and Qt would take -platform or -reverse for its own.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QGuiApplication::setApplicationName(QStringLiteral("orvendal-banner"));
    const ProgramTranslations translations(QLocale::system());

    const BannerOptions options = parseBannerOptions(decoded);
    switch (options.action) {
    case BannerOptions::Action::ShowHelp:
    case BannerOptions::Action::ShowVersion:
        std::fputs(options.text.toUtf8().constData(), stdout);
        return kExitSuccess;
    case BannerOptions::Action::Refuse:
        std::fprintf(stderr, "orvendal-banner: %s\n", options.text.toUtf8().constData());
        return kExitRefused;
    case BannerOptions::Action::Run:
        break;
    }
    return runBannerCommand(options, stdout, stderr);
}
