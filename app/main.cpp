#include "font_substitutes.h"
#include "main_window.h"
#include "platform_rendering.h"
#include "program_translations.h"
#include "termination_signals.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // A platform the user or a test names is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !orvendal::windowPlatform().isEmpty())
        qputenv("QT_QPA_PLATFORM", orvendal::windowPlatform());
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
