#pragma once

#include <QString>

namespace orvendal {

// User text (a path, an option's name) as a message shows it: each control
// character (C0, DEL, C1) written out as \xHH, so that a terminal shows it
// rather than obeys it (an ESC that clears the screen) and a message keeps
// its lines. Everything else stays as it is.
QString withControlsShown(const QString &text);

}  // namespace orvendal
