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

// Shows the help or version text where the user who asked sees it, and
// returns the exit status. On Unix on standard output. On Windows, where the
// window program has no console of its own: on standard output when it is
// a file or a pipe, else in the console of the program that started it
// (cmd, PowerShell), else, started from Explorer or a shortcut, in a box.
int showOptionsText(const QString &text);

// Whether Qt has a display to open the window on: a platform named for it,
// or the display of X11 or Wayland; on Windows, always.
bool hasDisplay(const QStringList &arguments);
QString noDisplayMessage();

}  // namespace orvendal
