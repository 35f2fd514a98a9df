#include "control_tint.h"

#include "twips_scale.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace orvendal {

namespace {

// Dark text that still looks disabled, and reads, while a run holds the controls.
void setDarkText(QPalette &palette, QPalette::ColorRole role)
{
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
}

// What the list's style paints behind its text, drawn without any.
QColor colourBehindText(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    QImage picture(list->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    list->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, list);
    painter.end();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return picture.pixelColor(field.center());
}

}  // namespace

void tintTextBox(QLineEdit *box, std::uint32_t bgr)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    setDarkText(palette, QPalette::Text);
    box->setPalette(palette);
}

void tintList(QComboBox *list, std::uint32_t bgr)
{
    // Button for the list drawn as a button, Base and Text for a pop-up drawn as a list.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    palette.setColor(QPalette::Button, colourFromBgr(bgr));
    setDarkText(palette, QPalette::Text);
    list->setPalette(palette);
    if (colourBehindText(list).lightnessF() > 0.5) {
        setDarkText(palette, QPalette::ButtonText);
        list->setPalette(palette);
    }
}

}  // namespace orvendal
