#pragma once

namespace orvendal {

// Lets a screen reader read the progress box as a progress bar with its
// percentage (QAccessibleValueInterface), not as an unnamed filler.
// Installed once for the application; each call after the first does nothing.
void installProgressBoxAccessibility();

}  // namespace orvendal
