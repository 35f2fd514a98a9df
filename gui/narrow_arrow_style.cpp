/*
 * Moves the border between a combo box's text and its arrow; other controls keep the base style's
 * rectangles.
 */
#include "gui/narrow_arrow_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace orvendal {

namespace {
constexpr int kArrowGain = 8; // pixels given from the arrow to the text
}

// The proxy owns its base style, so it gets a new one made by name, not the application's own.
NarrowArrowStyle::NarrowArrowStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

QRect NarrowArrowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                       SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox)
        return rect;
    // Mirrored, the arrow lies left of the text: the text's left edge and the arrow's right edge
    // both move 8 pixels left.
    const bool mirrored = option->direction == Qt::RightToLeft;
    if (subControl == SC_ComboBoxEditField)
        return mirrored ? rect.adjusted(-kArrowGain, 0, 0, 0) : rect.adjusted(0, 0, kArrowGain, 0);
    if (subControl == SC_ComboBoxArrow)
        return mirrored ? rect.adjusted(0, 0, -kArrowGain, 0) : rect.adjusted(kArrowGain, 0, 0, 0);
    return rect;
}

}  // namespace orvendal
