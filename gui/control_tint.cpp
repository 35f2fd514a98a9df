#include "gui/control_tint.h"

#include "gui/bgr_colour.h"
#include "gui/twips_scale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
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

// What the control's style paints behind its text, drawn without any; for a
// list, with `face` as its Button colour when one is given.
QColor colourBehindText(const QWidget *control, bool enabled, const QColor &face = QColor())
{
    QImage picture(control->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QPoint behind = control->rect().center();
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        if (face.isValid())
            option.palette.setColor(QPalette::Button, face);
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

// Grey text on a disabled control where the style paints it pale. Decided
// the first time it is disabled: drawing the style's disabled frames for
// every control would cost the window's start-up as much again.
class DisabledText final : public QObject {
public:
    DisabledText(QWidget *control, QPalette::ColorRole role) : QObject(control), m_role(role)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::EnabledChange || control->isEnabled())
            return false;
        if (colourBehindText(control, false).lightnessF() > 0.5) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::Disabled, m_role, QColor(0x60, 0x60, 0x60));
            control->setPalette(palette);
        }
        control->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QPalette::ColorRole m_role;
};

// Dark text where the style paints a pale colour, enabled and disabled
// alike (grey then, to look disabled); elsewhere the theme's own.
void darkTextWhereTinted(QWidget *control, QPalette::ColorRole role, const QColor &behindText)
{
    if (behindText.lightnessF() > 0.5) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Active, role, Qt::black);
        palette.setColor(QPalette::Inactive, role, Qt::black);
        control->setPalette(palette);
    }
    new DisabledText(control, role);
}

}  // namespace

void tintTextBox(QLineEdit *box, std::uint32_t bgr)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    box->setPalette(palette);
    darkTextWhereTinted(box, QPalette::Text, colourBehindText(box, true));
}

ListFace tintList(QComboBox *list, std::uint32_t bgr)
{
    // Button for the list drawn as a button; Base and Text for a pop-up drawn
    // as a list, which every style paints with its Base.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    palette.setColor(QPalette::Button, colourFromBgr(bgr));
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    const QColor face = colourBehindText(list, true);
    darkTextWhereTinted(list, QPalette::ButtonText, face);

    // Styles that open the list as a menu (Fusion, the default) give its
    // pop-up the menus' palette, not the list's: its entries are tinted on
    // the view itself, whose own colours the pop-up keeps.
    QPalette popUp = list->view()->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        popUp.setColor(role, colourFromBgr(bgr));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        popUp.setColor(role, Qt::black);
    list->view()->setPalette(popUp);

    // A style that paints the face in the list's colours paints another
    // there when given another (as Fusion does, shading it); one that keeps
    // its own paints the same.
    if (colourBehindText(list, true, Qt::black) != face)
        return ListFace::PaintedByStyle;
    return face.lightnessF() > 0.5 ? ListFace::PaintedByList : ListFace::StylesOwn;
}

}  // namespace orvendal
