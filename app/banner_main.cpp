#include "cli/banner_options.h"
#include "cli/command_run.h"
#include "cli/command_arguments.h"
#include "render/platform_rendering.h"
#include "app/program_translations.h"
#include "cli/standard_streams.h"
#include "cli/terminal.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

using namespace orvendal;

namespace {

QtMessageHandler qtMessageHandler = nullptr;

// Without XDG_RUNTIME_DIR (cron, CI, a root shell) Qt warns at start-up and
// makes a runtime directory of its own, which the command never uses: a
// script's standard error must stay quiet for that. Every other message passes.
void dropRuntimeDirectoryWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    qtMessageHandler(type, context, message);
}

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
    const CommandArguments decoded = decodeCommandArguments(argc, argv);
    prepareStandardStreams();

    // Never a window: the command must run where there is no display at all
    // (off-screen; on Windows the system's fonts through FreeType, which needs
    // no window either). Qt gets the program's name only: every other
    // argument is the user's, and Qt would take -platform or -reverse for its own.
    qputenv("QT_QPA_PLATFORM", headlessPlatform());
    // The banner must not depend on the desktop the command runs in: the
    // resolution is the command's own, and Qt's scaling would also change
    // how glyphs are hinted.
    for (const char *scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(scaling);
    qtMessageHandler = qInstallMessageHandler(dropRuntimeDirectoryWarning);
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
