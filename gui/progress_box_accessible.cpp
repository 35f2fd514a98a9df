/*
 * Presents the progress box to assistive tools as a progress bar from 0 to 100. Qt asks the
 * registered factory for an accessible object, and the factory answers for this one class. That
 * object reads the percentage from the box at each query, so it holds no copy that could go stale.
 */
#include "gui/progress_box_accessible.h"

#include "gui/progress_box.h"

#include <QAccessibleWidget>

namespace orvendal {

namespace {

constexpr int kFullPercent = 100;

class ProgressBoxAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBoxAccessible(ProgressBox *box) : QAccessibleWidget(box, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void *, so the cast to the value base must come first: with two
        // bases, its address can differ from the object's.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(box()->percent()) + QLatin1Char('%');
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return box()->percent(); }
    void setCurrentValue(const QVariant &) override {} // only a run moves it
    QVariant maximumValue() const override { return kFullPercent; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressBox *box() const { return static_cast<ProgressBox *>(widget()); }
};

QAccessibleInterface *progressBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ProgressBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new ProgressBoxAccessible(static_cast<ProgressBox *>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

void installProgressBoxAccessibility()
{
    // A static local's initializer runs once, so later boxes do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(progressBoxAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace orvendal
