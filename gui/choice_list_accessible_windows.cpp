#include "gui/choice_list_accessible.h"

namespace orvendal {

// Qt's own list already reads as its label's words and its choice on
// Windows, and says each new choice.
void makeChoiceListReadable(QComboBox *)
{
}

}  // namespace orvendal
