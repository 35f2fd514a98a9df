#include "font_substitutes.h"
#include "main_window.h"
#include "termination_signals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvendal"));
    orvendal::registerFontSubstitutes();

    orvendal::MainWindow form;
    orvendal::closeOnTerminationSignals(&form);
    form.show();
    return QApplication::exec();
}
