#pragma once

#include <QString>

namespace orvendal {

// Qt's messages as the window program passes them on, from before its
// QApplication is made: the warnings the command drops dropped too
// (isDroppedQtWarning); and a window system Qt cannot open (Wayland without Qt's
// plugin for it and no X display to fall back on) told in `cannotOpen`, the
// program's words, after which it ends with 1 rather than Qt's abort.
void installWindowMessageHandler(const QString &cannotOpen);

// What names the package and the variable that would open the window.
QString cannotOpenDisplayMessage();

}  // namespace orvendal
