#include "cli/banner_options.h"
#include "cli/command_run.h"
#include "cli/command_arguments.h"
#include "cli/command_environment.h"
#include "app/process_start.h"
#include "app/program_translations.h"
#include "cli/standard_streams.h"
#include "cli/terminal.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

using namespace orvendal;

namespace {

void printLines(std::FILE *stream, const QStringList &lines)
{
    for (const QString &line : lines) {
        std::fputs(line.toUtf8().constData(), stream);
        std::fputc('\n', stream);
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    const CommandArguments decoded = decodeCommandArguments(argc, argv);
    prepareStandardStreams();

    prepareCommandEnvironment();
    // Qt gets the program's name only: every other argument is the user's,
    // and Qt would take -platform or -reverse for its own.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QGuiApplication::setApplicationName(QStringLiteral("orvendal-banner"));
    const ProgramTranslations translations(QLocale::system());

    const BannerOptions options = parseBannerOptions(decoded, isTerminal(stdin), QLocale::system());
    switch (options.action) {
    case BannerOptions::Action::ShowHelp:
    case BannerOptions::Action::ShowVersion:
        std::fputs(options.text.toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailed;
    case BannerOptions::Action::ListFonts:
        printLines(stdout, fontListLines());
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailed;
    case BannerOptions::Action::Refuse:
        std::fprintf(stderr, "orvendal-banner: %s\n", options.text.toUtf8().constData());
        return kExitRefused;
    case BannerOptions::Action::Run:
        break;
    }
    return runBannerCommand(options, stdin, stdout, stderr);
}
