#pragma once

#include <QFont>

namespace orvendal {

// The fonts of the window's controls, the Windows fonts it was laid out
// with, each made with the family that stands for it here.
QFont windowFont();        // the window's own, which the text box keeps
QFont captionFont();       // frames, check boxes, buttons
QFont listFont();          // the font list and the size list
QFont replacementBoxFont();
QFont progressLabelFont(); // the percentage on the progress box

}  // namespace orvendal
