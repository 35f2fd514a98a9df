#include "control_tint.h"

#include "twips_scale.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace orvendal {

namespace {

template <class Option>
void setEnabled(Option &option, bool enabled)
{
    if (enabled) {
        option.state |= QStyle::State_Enabled;
        return;
    }
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
}

// What the control's style paints behind its text, drawn without any.
QColor colourBehindText(const QWidget *control, bool enabled)
{
    QImage picture(control->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QPoint behind = control->rect().center();
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        setEnabled(option, enabled);
        option.editable = false;
        option.subControls = QStyle::SC_All;
        list->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, list);
        behind = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).center();
    } else {
        QStyleOptionFrame option;
        option.initFrom(control);
        setEnabled(option, enabled);
        option.state |= QStyle::State_Sunken;
        option.lineWidth = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control);
        control->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, control);
    }
    painter.end();
    return picture.pixelColor(behind);
}

// Dark text where the style paints the pale colour, enabled and disabled
// alike (grey then, to look disabled); elsewhere the theme's own.
void darkTextWhereTinted(QWidget *control, QPalette::ColorRole role)
{
    QPalette palette = control->palette();
    if (colourBehindText(control, true).lightnessF() > 0.5) {
        palette.setColor(QPalette::Active, role, Qt::black);
        palette.setColor(QPalette::Inactive, role, Qt::black);
    }
    if (colourBehindText(control, false).lightnessF() > 0.5)
        palette.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
    control->setPalette(palette);
}

}  // namespace

void tintTextBox(QLineEdit *box, std::uint32_t bgr)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    box->setPalette(palette);
    darkTextWhereTinted(box, QPalette::Text);
}

void tintList(QComboBox *list, std::uint32_t bgr)
{
    // Button for the list drawn as a button; Base and Text for a pop-up drawn
    // as a list, which every style paints with its Base.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    palette.setColor(QPalette::Button, colourFromBgr(bgr));
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    darkTextWhereTinted(list, QPalette::ButtonText);
}

}  // namespace orvendal
