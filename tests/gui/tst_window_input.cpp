// What the boxes take, typed or pasted, and what a run refuses before it
// starts.

#include "gui/main_window.h"
#include "main_window_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace orvendal;
using orvendal::testing::kWindowTitle;
using orvendal::testing::makeHarness;
using orvendal::testing::snapshot;

// Drives a fresh window from makeHarness in each test and compares what the boxes, the focus and
// the recorded messages show afterwards. The first pair of methods covers the limits the boxes
// apply while text goes in, the second the checks made when the start button is clicked, and the
// last how choosing the replacement button hands the keyboard to its box. Lengths count characters
// as the user sees them, whereas caret positions count 16-bit units, so the two differ for emoji.
class TestWindowInput : public QObject {
    Q_OBJECT

private slots:
    void boxKeepsWhatFits_data();
    void boxKeepsWhatFits();
    void refusesInput_data();
    void refusesInput();
    void specifyPutsTheCaretOnTheReplacement_data();
    void specifyPutsTheCaretOnTheReplacement();
};

void TestWindowInput::boxKeepsWhatFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret"); // -1: all of it selected, as the window selects it
    QTest::addColumn<bool>("pasted"); // else typed, key by key
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("textBox takes 40 characters typed")
        << "textBox" << "" << 0 << false << QString(45, 'a') << QString(40, 'a') << 40;
    QTest::newRow("replacementBox takes one typed") << "replacementBox" << "" << 0 << false << "xy" << "x" << 1;

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString flag = QStringLiteral("🇯🇵");
    // The text already there is fully selected, so the paste replaces it and has all 40 places to
    // fill.
    QTest::newRow("41 characters pasted into the text box")
        << "textBox" << "ここに文字を入力してください" << -1 << true << letters.left(41) << letters.left(40) << 40;
    // A flag is two code points of two units each, so flag.size() is 4 and the caret ends at 160
    // after 40 flags. A limit counted in units would cut the text after 10.
    QTest::newRow("41 flags of two code points each pasted into the text box")
        << "textBox" << "" << 0 << true << flag.repeated(41) << flag.repeated(40) << int(flag.size()) * 40;
    // The two characters already there leave room for 38 of the 40 pasted. They go in after "<",
    // so the caret ends at 1 + 38 = 39 and ">" stays behind it.
    QTest::newRow("pasted into the middle, between what was there")
        << "textBox" << "<>" << 1 << true << letters.left(40) << "<" + letters.left(38) + ">" << 39;
    QTest::newRow("pasted into a full text box")
        << "textBox" << QString(40, u'=') << 40 << true << "xyz" << QString(40, u'=') << 40;
    QTest::newRow("2 characters pasted into the replacement box")
        << "replacementBox" << "@" << -1 << true << "xy" << "x" << 1;
    // The heart and its variation selector are two units but one character: both are kept, the x
    // is dropped and the caret stands at 2.
    QTest::newRow("an emoji with its selector, then more, pasted into the replacement box")
        << "replacementBox" << "@" << -1 << true << "❤️x" << "❤️" << 2;
}

void TestWindowInput::boxKeepsWhatFits()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, pasted);
    QFETCH(QString, input);

    auto h = makeHarness();
    QVERIFY(h);
    auto *edit = h->control<QLineEdit>(name);
    edit->setText(before);
    edit->setFocus();
    if (caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(caret);
    if (pasted) {
        // Goes through the clipboard and the paste shortcut, since setText on the box would not
        // replace a selection or insert at the caret.
        QApplication::clipboard()->setText(input);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClicks(edit, input);
    }
    // QTEST reads the expected value from the row's column itself, so kept and caretAfter are not
    // fetched above.
    QTEST(edit->text(), "kept");
    QTEST(edit->cursorPosition(), "caretAfter");
}

void TestWindowInput::refusesInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specify");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString tooLong = QStringLiteral("文字列が長すぎます！");
    // The text box takes up to 40 characters, so a text of 26 can be entered and it is the start
    // of a run that refuses it.
    QTest::newRow("26 characters") << QString(26, u'あ') << false << "@" << tooLong << "textBox";
    // Each flag is two 16-bit units: the limit counts what the user sees.
    QTest::newRow("26 emoji flags") << QStringLiteral("🇯🇵").repeated(26) << false << "@" << tooLong
                                    << "textBox";
    QTest::newRow("empty text") << "" << false << "@" << "文字列を入力してください！" << "textBox";
    QTest::newRow("specify with an empty replacement")
        << "Ab" << true << "" << "置き換えキャラクタを指定してください．！" << "replacementBox";
}

void TestWindowInput::refusesInput()
{
    QFETCH(QString, text);
    QFETCH(bool, specify);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", text);
    h->setText("replacementBox", replacement);
    h->choose(specify ? "replacementButton" : "autoGlyphButton", true);
    h->control("quitButton")->setFocus(); // away from the control the check should focus
    // Taken after the settings and the focus move, so that the comparison below covers just what
    // the refused start did.
    const QStringList before = snapshot(*h);

    h->click("startButton");

    // The count comes first because the checks below index messages[0].
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, message);
    QCOMPARE(h->messages[0].title, kWindowTitle);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(snapshot(*h), before);
    // A refusal comes before any output: no file is written and no editor is asked to open one.
    QVERIFY(!QFile::exists(h->path));
    QVERIFY(h->editorPaths.isEmpty());
}

void TestWindowInput::specifyPutsTheCaretOnTheReplacement_data()
{
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("clicked") << false;
    // Qt clicks the button before it moves the focus there.
    QTest::newRow("Down on the automatic choice") << true;
}

void TestWindowInput::specifyPutsTheCaretOnTheReplacement()
{
    QFETCH(bool, byKeyboard);
    auto h = makeHarness();
    QVERIFY(h);
    if (byKeyboard) {
        QWidget *automatic = h->control("autoGlyphButton");
        automatic->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(automatic->hasFocus());
        // An arrow key moves the choice within a group of radio buttons, so the replacement is
        // chosen without a mouse click.
        QTest::keyClick(automatic, Qt::Key_Down);
        QVERIFY(h->control<QAbstractButton>("replacementButton")->isChecked());
    } else {
        h->click("replacementButton");
    }
    auto *replacementBox = h->control<QLineEdit>("replacementBox");
    // Waits, because the focus may reach the box only after the click or key has been handled.
    QTRY_VERIFY(replacementBox->hasFocus());
    QCOMPARE(replacementBox->selectedText(), QStringLiteral("@"));

    // Works because "@" is selected: the box holds one character, so with a bare caret the "#"
    // would be turned away and "@" would stay.
    QTest::keyClicks(replacementBox, QStringLiteral("#"));
    QCOMPARE(replacementBox->text(), QStringLiteral("#"));
}

QTEST_MAIN(TestWindowInput)
#include "tst_window_input.moc"
