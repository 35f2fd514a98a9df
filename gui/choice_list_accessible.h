#pragma once

class QComboBox;

namespace orvendal {

// Lets a screen reader speak a drop-down list's value beside the purpose its
// label gives, and each new value the arrow keys choose. Called on a list
// before it is filled.
void makeChoiceListReadable(QComboBox *list);

}  // namespace orvendal
