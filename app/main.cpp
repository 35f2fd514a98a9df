#include "render/font_substitutes.h"
#include "render/image_renderer.h"
#include "gui/main_window.h"
#include "render/platform_rendering.h"
#include "app/process_start.h"
#include "app/program_translations.h"
#include "app/running_mark.h"
#include "desktop/termination_signals.h"
#include "app/window_messages.h"
#include "app/window_options.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    orvendal::prepareProcess();
    orvendal::markRunning();
    // A platform the user or a test names is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !orvendal::windowPlatform().isEmpty())
        qputenv("QT_QPA_PLATFORM", orvendal::windowPlatform());
    orvendal::keepGlyphDrawingFromTheEnvironment();

    {
        // Answered without a display: QApplication would abort without one.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("orvendal"));
        const orvendal::ProgramTranslations translations(QLocale::system());
        const QStringList arguments = QCoreApplication::arguments();
        const orvendal::WindowOptions options = orvendal::parseWindowOptions(arguments);
        if (options.action != orvendal::WindowOptions::Action::OpenWindow)
            return orvendal::showOptionsText(options.text);
        if (!orvendal::hasDisplay(arguments)) {
            std::fprintf(stderr, "orvendal: %s\n", orvendal::noDisplayMessage().toUtf8().constData());
            return 1;
        }
        // In the desktop's language while it is installed.
        orvendal::installWindowMessageHandler(orvendal::cannotOpenDisplayMessage());
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvendal"));
    // The Wayland app id, by which the desktop finds the launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVENDAL_APP_ID));
    const orvendal::ProgramTranslations translations(QLocale::system());
    orvendal::registerFontSubstitutes();

    orvendal::MainWindow window;
    orvendal::onTerminationSignals(&window, [&window] { window.close(); });
    window.show();
    return QApplication::exec();
}
