#include "app/window_messages.h"

#include "cli/command_environment.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace orvendal {

namespace {

// The context these texts are translated in, as the window program's others.
struct WindowProgram {
    Q_DECLARE_TR_FUNCTIONS(WindowProgram)
};

QtMessageHandler g_qtMessageHandler = nullptr;
QString g_cannotOpen;

void passWindowMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isDroppedQtWarning(type, message))
        return;
    // Qt's own lines before it (which plugin, which display) are left as they are.
    if (type == QtFatalMsg && message.contains(u"no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "orvendal: %s\n", g_cannotOpen.toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(1); // in the middle of QApplication's making: nothing to tidy
    }
    g_qtMessageHandler(type, context, message);
}

}  // namespace

void installWindowMessageHandler(const QString &cannotOpen)
{
    g_cannotOpen = cannotOpen;
    g_qtMessageHandler = qInstallMessageHandler(passWindowMessage);
}

QString cannotOpenDisplayMessage()
{
    return WindowProgram::tr("画面を開けませんでした．Waylandで開くにはqt6-waylandを入れてください．"
                             "X11で開くにはDISPLAYを確かめてください．");
}

}  // namespace orvendal
