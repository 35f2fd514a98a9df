#include "font_substitutes.h"
#include "form1.h"
#include "termination_signals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvendal"));
    orvendal::RegisterFontSubstitutes();

    orvendal::Form1 form;
    orvendal::CloseOnTerminationSignals(&form);
    form.show();
    return QApplication::exec();
}
