#pragma once

#include <QIcon>

namespace orvendal {

// Orvendal's icon, the one the desktop entry names, built into the program
// so every window shows it whether or not the icon theme has it.
QIcon programIcon();

}  // namespace orvendal
