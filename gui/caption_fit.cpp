#include "gui/caption_fit.h"

#include <QAbstractButton>
#include <QFont>

namespace orvendal {

namespace {

// Narrower than this reads as a squeezed word rather than a caption.
constexpr int kNarrowestStretch = 70;
constexpr int kStretchStep = 2;

}  // namespace

void fitCaption(QAbstractButton *button, int room)
{
    QFont font = button->font();
    for (int stretch = QFont::Unstretched - kStretchStep;
         button->sizeHint().width() > room && stretch >= kNarrowestStretch; stretch -= kStretchStep) {
        font.setStretch(stretch);
        button->setFont(font);
    }
}

}  // namespace orvendal
