#pragma once

class QAbstractButton;

namespace orvendal {

// A caption wider than its button in the program's language ("Horizontal"
// in 横書き's place) is drawn condensed, as little as it takes, within the
// button's width of `room` pixels; one that fits keeps its font.
void fitCaption(QAbstractButton *button, int room);

}  // namespace orvendal
