#pragma once

#include <QString>
#include <QStringList>

namespace orvendal {

// What the window program's command line asks for before any display is.
struct WindowOptions {
    enum class Action { OpenWindow, ShowHelp, ShowVersion };
    Action action = Action::OpenWindow;
    QString text; // the help or version text
};

// --help and --version are answered here; everything else is left to Qt
// (-platform, -display, ...), which takes its own options.
WindowOptions parseWindowOptions(const QStringList &arguments);

// Whether Qt has a display to open the window on: a platform named for it,
// or the display of X11 or Wayland; on Windows, always.
bool hasDisplay(const QStringList &arguments);
QString noDisplayMessage();

}  // namespace orvendal
