#include "gui/size_choices.h"

namespace orvendal {

const QList<int> &sizeChoices()
{
    static const QList<int> sizes = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200};
    return sizes;
}

}  // namespace orvendal
