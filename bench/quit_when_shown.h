#pragma once

#include <QCoreApplication>
#include <QEvent>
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
