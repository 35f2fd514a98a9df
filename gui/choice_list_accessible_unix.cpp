#include "gui/choice_list_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace orvendal {

namespace {

// Qt's own list on AT-SPI is named by its value and labelled by the labels
// pointing at it, but Qt 6.4 gives it no Selection and no Text: a reader
// finds its label and no value, and hears nothing when the value changes.
// This one also holds its value as a line of text, all of it selected, as
// the chosen entry is.
class ChoiceListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The popup's entries, as Qt's own list has them.
    int childCount() const override { return list()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && list()->view() && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view() && list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return value().isEmpty() ? 0 : 1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
    QString value() const { return list()->currentText(); }
};

QAccessibleInterface *choiceListAccessible(const QString &className, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (className == QLatin1String("QComboBox") && list && !list->isEditable())
        return new ChoiceListAccessible(list);
    return nullptr;
}

}  // namespace

void makeChoiceListReadable(QComboBox *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(choiceListAccessible);
        return true;
    }();
    (void)installed;
    // The new value goes in before the old one and then the old one goes:
    // the text a reader hears inserted is the selected one, and it never
    // hears a selection deleted. Qt's own name and selection events follow.
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [list, shown = QString()](const QString &value) mutable {
                         if (!value.isEmpty()) {
                             QAccessibleTextInsertEvent inserted(list, 0, value);
                             QAccessible::updateAccessibility(&inserted);
                         }
                         if (!shown.isEmpty()) {
                             QAccessibleTextRemoveEvent removed(list, int(value.size()), shown);
                             QAccessible::updateAccessibility(&removed);
                         }
                         shown = value;
                     });
}

}  // namespace orvendal
