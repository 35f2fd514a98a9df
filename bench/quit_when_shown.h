#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

// Quits at the window's first expose: the moment a user could see it. Both
// start-up programs stop there, so their counts compare.
class QuitWhenShown final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and runs the event loop until its first expose.
inline int showUntilExposed(QWidget &window)
{
    window.show();
    QuitWhenShown quit;
    window.windowHandle()->installEventFilter(&quit);
    if (window.windowHandle()->isExposed())
        return 0;
    return QApplication::exec();
}
