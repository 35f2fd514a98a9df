// The window program with its banner file at argv[1] and an editor that only
// says "editor" on standard output: a long run for a signal to stop. Text and
// size may follow, for a small run under valgrind.
#include "form1.h"
#include "termination_signals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace orvendal;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: orvendal_termination_driver FILE [TEXT [POINTS]]\n", stderr);
        return 2;
    }
    Form1Services services;
    services.bannerFilePath = QString::fromLocal8Bit(argv[1]);
    services.showMessage = [](QWidget *, const Message &message) {
        std::printf("message %s\n", message.text.toUtf8().constData());
        std::fflush(stdout);
    };
    services.launchEditor = [](const QString &path) {
        std::puts("editor");
        std::fflush(stdout);
        return IoResult::success(path);
    };

    Form1 form(services);
    CloseOnTerminationSignals(&form);
    const QStringList arguments = QApplication::arguments();
    form.findChild<QLineEdit *>(QStringLiteral("Text1"))
        ->setText(arguments.value(2, QStringLiteral("abcdefghijklmnopqrstuvwxy")));
    form.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(arguments.value(3, QStringLiteral("200")));
    form.show();
    QTimer::singleShot(0, &form, [&form] { form.findChild<QPushButton *>(QStringLiteral("Command1"))->click(); });
    const int status = QApplication::exec();
    std::puts("ended");
    return status;
}
