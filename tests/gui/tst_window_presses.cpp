// Enter and the mouse on the window: which presses start a run, and that a
// held key or a multiple click starts one.

#include "gui/main_window.h"
#include "main_window_harness.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace orvendal;
using orvendal::testing::makeHarness;
using orvendal::testing::snapshot;

namespace {

// Enter held down on a control: one press, then the auto-repeats the system
// sends (a release and a press each, both marked as repeats), then the release.
void holdEnter(QWidget *target, int repeats)
{
    const auto send = [target](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(target, &key);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

}  // namespace

class TestWindowPresses : public QObject {
    Q_OBJECT

private slots:
    void enterKey_data();
    void enterKey();
    void heldEnterStartsOneRun_data();
    void heldEnterStartsOneRun();
    void heldEnterLeavesTheMessageBoxOpen();
    void aMultipleClickIsOnePress_data();
    void aMultipleClickIsOnePress();
    void endButtonClosesTheWindow();
};

void TestWindowPresses::enterKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");

    QTest::newRow("Return in textBox runs") << "textBox" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in textBox runs") << "textBox" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in a check box runs") << "boldBox" << int(Qt::Key_Return) << true;
    QTest::newRow("Return in replacementBox does nothing") << "replacementBox" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in replacementBox does nothing") << "replacementBox" << int(Qt::Key_Enter) << false;
}

void TestWindowPresses::enterKey()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, runs);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "A");
    h->control<QComboBox>("sizeList")->setCurrentText("20");
    QWidget *target = h->control(name);
    target->setFocus();
    const QStringList before = snapshot(*h);

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(QFile::exists(h->path), runs);
    QCOMPARE(h->editorPaths.size(), runs ? 1 : 0);
    if (!runs) {
        QCOMPARE(snapshot(*h), before);
        QVERIFY(target->hasFocus());
    }
}

void TestWindowPresses::heldEnterStartsOneRun_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("messages");
    QTest::newRow("in the text box") << "textBox" << "A" << 1 << 0;
    QTest::newRow("on the start button") << "startButton" << "A" << 1 << 0;
    QTest::newRow("with an empty text box") << "textBox" << "" << 0 << 1;
}

void TestWindowPresses::heldEnterStartsOneRun()
{
    QFETCH(QString, focus);
    QFETCH(QString, text);
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", text);
    h->setSize(20);
    h->control(focus)->setFocus();

    holdEnter(h->control(focus), 35); // about two seconds of a held key

    QTEST(int(h->editorPaths.size()), "runs");
    QTEST(int(h->messages.size()), "messages");
}

void TestWindowPresses::heldEnterLeavesTheMessageBoxOpen()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "");
    h->control("textBox")->setFocus();
    // The refusal in a real modal box, with Enter still held while it is open.
    bool openAfterRepeats = false;
    h->onMessage = [&](const Message &message) {
        if (h->messages.size() > 1)
            return; // a second box would be the fault; it is counted, not shown
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The box's OK button takes the keys, as it has the focus in the box.
            QWidget *ok = box->button(QMessageBox::Ok);
            for (int i = 0; i < 20; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(ok, &repeat);
            }
            openAfterRepeats = box->isVisible();
            QTest::keyClick(ok, Qt::Key_Return); // pressed again: the box goes
            box->close();                        // whatever became of it
        });
        showMessageBox(h->window.get(), message);
    };

    holdEnter(h->control("textBox"), 35);

    QVERIFY(openAfterRepeats);
    QCOMPARE(h->messages.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestWindowPresses::aMultipleClickIsOnePress_data()
{
    QTest::addColumn<int>("clicks"); // each within the double-click interval of the last
    QTest::addColumn<int>("runs");
    QTest::newRow("a double click") << 2 << 1;
    QTest::newRow("a triple click") << 3 << 1;
}

void TestWindowPresses::aMultipleClickIsOnePress()
{
    QFETCH(int, clicks);
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", QStringLiteral("A"));
    h->setSize(20);
    QWidget *start = h->control("startButton");
    // As the window system delivers them, each click a millisecond after
    // the last: the second press comes again as a double click.
    const QPointF centre = QRectF(start->rect()).center();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, quint64 time) {
        QMouseEvent event(type, centre, start->mapToGlobal(centre), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(start, &event);
    };
    for (int i = 0; i < clicks; ++i) {
        const quint64 time = 100000 + 2 * quint64(i);
        send(QEvent::MouseButtonPress, Qt::LeftButton, time);
        if (i == 1)
            send(QEvent::MouseButtonDblClick, Qt::LeftButton, time);
        send(QEvent::MouseButtonRelease, Qt::NoButton, time + 1);
    }
    QTEST(int(h->editorPaths.size()), "runs");
    // Separate clicks, further apart than a double click, are separate presses.
    h->click(QStringLiteral("startButton"));
    QCOMPARE(int(h->editorPaths.size()), 2);
}

void TestWindowPresses::endButtonClosesTheWindow()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->click("quitButton");
    QVERIFY(!h->window->isVisible());
}

QTEST_MAIN(TestWindowPresses)
#include "tst_window_presses.moc"
