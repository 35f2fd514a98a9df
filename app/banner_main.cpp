#include "cli/banner_options.h"
#include "cli/command_run.h"
#include "cli/command_arguments.h"
#include "cli/command_environment.h"
#include "app/process_start.h"
#include "app/program_translations.h"
#include "app/running_mark.h"
#include "cli/standard_streams.h"
#include "cli/stream_text.h"
#include "cli/terminal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <optional>

using namespace orvendal;

namespace {

// The exit status of a text for standard output, whole or not at all.
int printed(const QString &text)
{
    return writeText(stdout, text.toUtf8()).isEmpty() && flushText(stdout).isEmpty() ? kExitSuccess : kExitFailed;
}

}  // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    markRunning();
    const CommandArguments decoded = decodeCommandArguments(argc, argv);
    prepareStandardStreams();

    prepareCommandEnvironment();
    // Qt gets the program's name only: every other argument is the user's,
    // and Qt would take -platform or -reverse for its own.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    BannerOptions options;
    {
        // The help, the version and every refusal of an option are answered
        // without fonts: a QGuiApplication starts fontconfig, if only to tear
        // its font database down at exit.
        QCoreApplication core(qtArgc, qtArgv);
        QCoreApplication::setApplicationName(QStringLiteral("orvendal-banner"));
        const ProgramTranslations translations(QLocale::system());
        options = parseBannerOptions(decoded, isTerminal(stdin), QLocale::system());
        if (options.action == BannerOptions::Action::Run) {
            if (std::optional<QString> refusal = rowWidthRefusal(options)) {
                options.action = BannerOptions::Action::Refuse;
                options.text = *refusal;
            }
        }
        switch (options.action) {
        case BannerOptions::Action::ShowHelp:
        case BannerOptions::Action::ShowVersion:
            return printed(options.text);
        case BannerOptions::Action::Refuse:
            (void)writeText(stderr, QStringLiteral("orvendal-banner: %1\n").arg(options.text).toUtf8());
            return kExitRefused;
        case BannerOptions::Action::ListFonts:
        case BannerOptions::Action::Run:
            break;
        }
    }

    QGuiApplication app(qtArgc, qtArgv);
    QGuiApplication::setApplicationName(QStringLiteral("orvendal-banner"));
    const ProgramTranslations translations(QLocale::system());
    if (options.action == BannerOptions::Action::ListFonts)
        return listFonts(stdout, stderr);
    return runBannerCommand(options, stdin, stdout, stderr);
}
