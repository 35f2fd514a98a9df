#include "gui/choice_list.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace orvendal {

void ChoiceList::setTint(std::uint32_t bgr)
{
    m_face = tintList(this, bgr);
    update();
}

void ChoiceList::showPopup()
{
    // A style that opens the list as a menu (Fusion) makes it as wide as its
    // entries itself. A plain list is laid out no narrower than its view,
    // whose entries are never scrolled sideways.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        return QComboBox::showPopup();
    QAbstractItemView *entries = view();
    int widest = entries->sizeHintForColumn(modelColumn());
    if (entries->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && count() > maxVisibleItems())
        widest += entries->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, entries);
    entries->setMinimumWidth(std::max(0, widest) + 2 * entries->frameWidth());
    QComboBox::showPopup();
}

void ChoiceList::paintEvent(QPaintEvent *event)
{
    if (m_face != ListFace::PaintedByList)
        return QComboBox::paintEvent(event);
    // As QComboBox paints itself, with the tint over the style's face beside
    // the arrow (inside the frame's line), then the focus and the text on it.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QRect face = rect().adjusted(1, 1, -1, -1);
    if (option.direction == Qt::RightToLeft)
        face.setLeft(arrow.right() + 1);
    else
        face.setRight(arrow.left() - 1);
    painter.fillRect(face, palette().color(QPalette::Button));
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        focus.backgroundColor = palette().color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace orvendal
