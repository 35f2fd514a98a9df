/*
 * Drives the main window through its own controls and checks what a user or the disk would show:
 * texts, focus, locked controls, message boxes, the written banner and the editor launches. Each
 * test builds its own harness, which holds the form and the output path and records messages and
 * launches. The run takes place inside the click on Command1, so its middle is watched by a timer
 * or a line callback set up before the click. Where nothing may change, a snapshot from before the
 * action is compared with one from after it.
 */
#include "banner_layout.h"
#include "banner_settings.h"
#include "engine_banner.h"
#include "form1.h"
#include "form1_harness.h"
#include "generate.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "line_sink.h"
#include "progress_sink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvendal;
using orvendal::testing::EngineBanner;
using orvendal::testing::Harness;
using orvendal::testing::kInputControls;
using orvendal::testing::MakeHarness;

namespace {

const QString kTitle = QStringLiteral("Orvendal");

// Every control's user-visible state, one line each, so a difference names the control.
QStringList Snapshot(const Harness &h)
{
    QStringList lines;
    // The search goes down through the frames, so the controls inside Frame1 and Frame2 are
    // covered as well.
    for (QWidget *widget : h.form->findChildren<QWidget *>()) {
        // An unnamed child could not be identified in a failure report, so it is left out.
        if (widget->objectName().isEmpty())
            continue;
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents.
        QString line = widget->objectName()
            + QStringLiteral(" enabled=%1 shown=%2").arg(widget->isEnabled()).arg(!widget->isHidden());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            line += QStringLiteral(" text=") + edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            line += QStringLiteral(" checked=%1").arg(button->isChecked());
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            line += QStringLiteral(" current=") + combo->currentText();
        lines.append(line);
    }
    return lines;
}


}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDesignDefaults();
    void controlsSitWhereTheDesignPutsThem_data();
    void controlsSitWhereTheDesignPutsThem();
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void refusesInput_data();
    void refusesInput();
    void runWritesTheEngineBanner_data();
    void runWritesTheEngineBanner();
    void enterKey_data();
    void enterKey();
    void specifyPutsTheCaretOnTheReplacement();
    void fileOrEditorFailureLeavesTheWindowUsable_data();
    void fileOrEditorFailureLeavesTheWindowUsable();
    void closeMidRunKeepsOnlyCompleteLines_data();
    void closeMidRunKeepsOnlyCompleteLines();
    void endButtonClosesTheWindow();
};

void TestForm1::startsWithTheDesignDefaults()
{
    auto h = MakeHarness();
    QVERIFY(h);
    Form1 &form = *h->form;
    QCOMPARE(form.windowTitle(), kTitle);
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.size(), QSize(365, 331)); // 5475 x 4965 twips at 15 twips per pixel
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // One pixel of difference is allowed because both centres are rounded to whole pixels.
    QVERIFY2((form.frameGeometry().center() - screenCentre).manhattanLength() <= 1,
             "the window is centred on the screen");

    auto *text1 = h->control<QLineEdit>("Text1");
    QCOMPARE(text1->text(), QStringLiteral("ここに文字を入力してください"));
    // The whole sample text is selected, so the first key typed replaces it.
    QCOMPARE(text1->selectedText(), text1->text());
    QVERIFY(text1->hasFocus());

    auto *combo1 = h->control<QComboBox>("Combo1");
    QStringList sizes;
    for (int i = 0; i < combo1->count(); ++i)
        sizes.append(combo1->itemText(i));
    QCOMPARE(sizes, QString("20 30 40 50 60 70 80 90 100 110 120 130 140 150 200").split(' '));
    QCOMPARE(combo1->currentText(), QStringLiteral("50"));

    // The list holds every installed font, sorted, with the surface's font selected.
    auto *combo2 = h->control<QComboBox>("Combo2");
    QStringList fonts;
    for (int i = 0; i < combo2->count(); ++i)
        fonts.append(combo2->itemText(i));
    // The expected names come from a surface of the test's own, so the list follows whatever fonts
    // the machine has.
    QStringList expected = ImageSurface().InstalledFonts();
    // The order has to be the locale's; a plain comparison by character code could place names
    // differently and fail against the combo box.
    std::sort(expected.begin(), expected.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    QCOMPARE(fonts, expected);
    QCOMPARE(combo2->currentText(), QStringLiteral("IPAGothic"));

    QVERIFY(h->control<QAbstractButton>("chkHorizontal")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("chkItalic")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("chkBold")->isChecked());
    QVERIFY(h->control<QAbstractButton>("optChar0")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("optChar1")->isChecked());
    QCOMPARE(h->control<QLineEdit>("txtChar")->text(), QStringLiteral("@"));
    QVERIFY(h->control("picPgs")->isHidden());
    QVERIFY(h->control<QPushButton>("Command1")->isDefault());
}

void TestForm1::controlsSitWhereTheDesignPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height within the parent
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");

    // The control's name doubles as the row's name, so a failing row points at its control.
    // Positions count from the parent's corner: those of Combo1, for example, are measured within
    // Frame2.
    const auto row = [](const char *name, QRect twips, const char *parent, const char *caption) {
        QTest::newRow(name) << QString(name) << twips << QString(parent) << QString(caption);
    };
    row("picPgs", {330, 150, 4725, 270}, "Form1", "");
    row("Text1", {330, 540, 4725, 405}, "Form1", "ここに文字を入力してください");
    row("Frame2", {330, 1185, 4740, 1440}, "Form1", "フォント");
    row("Combo2", {345, 450, 2970, 360}, "Frame2", "");
    row("Combo1", {3600, 450, 795, 360}, "Frame2", "");
    row("chkItalic", {480, 915, 1815, 330}, "Frame2", "Italic （斜体）");
    row("chkBold", {2205, 900, 1815, 330}, "Frame2", "Bold （太字）");
    row("Frame1", {330, 2910, 4740, 1065}, "Form1", "表示に使用する文字");
    row("optChar0", {540, 465, 1365, 330}, "Frame1", "自動選択");
    row("optChar1", {2205, 480, 1695, 330}, "Frame1", "指定する→");
    row("txtChar", {3675, 450, 495, 360}, "Frame1", "@");
    row("chkHorizontal", {570, 4245, 1095, 360}, "Form1", "横書き");
    row("Command1", {1740, 4200, 1665, 450}, "Form1", "はじめ～！");
    row("Command2", {3555, 4200, 1560, 450}, "Form1", "おわり");
}

void TestForm1::controlsSitWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, parent);
    QFETCH(QString, caption);

    auto h = MakeHarness();
    QVERIFY(h);
    QWidget *widget = h->control(name);
    QVERIFY(widget);
    // Checked before the geometry, which is relative to the parent and means nothing under another
    // one.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The offscreen screen has 15 twips per pixel, and every design value is a multiple of 15.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // Command1, for example, lies at 1740, 4200 twips and measures 1665 x 450, which gives 116,
    // 280 and 111 x 30 in pixels.
    QCOMPARE(widget->geometry(), pixels);

    // Stays null for picPgs and the combo boxes, whose text is not read here; a null QString
    // equals the empty caption in their rows.
    QString shown;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);
}

// Text1 accepts 40 characters although a run refuses 26, so the length of a banner is judged when
// the run starts and not while typing.
void TestForm1::typingStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("Text1 takes 40 characters") << "Text1" << QString(45, 'a') << QString(40, 'a');
    QTest::newRow("txtChar takes one") << "txtChar" << "xy" << "x";
}

void TestForm1::typingStopsAtTheLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    auto h = MakeHarness();
    QVERIFY(h);
    auto *edit = h->control<QLineEdit>(name);
    // The opening text would otherwise use up part of the limit.
    edit->clear();
    edit->setFocus();
    // The text is sent as key presses, so the widget itself has to drop the excess: the last 5 of
    // 45 letters, or the y of xy.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void TestForm1::refusesInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specify");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString tooLong = QStringLiteral("文字列が長すぎます！");
    // One more than the 25 characters that runWritesTheEngineBanner shows to be accepted.
    QTest::newRow("26 characters") << QString(26, u'あ') << false << "@" << tooLong << "Text1";
    // Each flag is two 16-bit units: the limit counts what the user sees.
    QTest::newRow("26 emoji flags") << QStringLiteral("🇯🇵").repeated(26) << false << "@" << tooLong
                                    << "Text1";
    QTest::newRow("empty text") << "" << false << "@" << "文字列を入力してください！" << "Text1";
    // The text is valid here, so the message has to come from the empty replacement.
    QTest::newRow("specify with an empty replacement")
        << "Ab" << true << "" << "置き換えキャラクタを指定してください．！" << "txtChar";
}

// A refused start has to leave everything as it was: one message, the focus on the field at fault,
// and neither a file nor an editor.
void TestForm1::refusesInput()
{
    QFETCH(QString, text);
    QFETCH(bool, specify);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    auto h = MakeHarness();
    QVERIFY(h);
    h->setText("Text1", text);
    h->setText("txtChar", replacement);
    h->choose(specify ? "optChar1" : "optChar0", true);
    h->control("Command2")->setFocus(); // away from the control the check should focus
    // Taken after the fields are filled, so that only the click can make a difference.
    const QStringList before = Snapshot(*h);

    h->click("Command1");

    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, message);
    QCOMPARE(h->messages[0].title, kTitle);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    // Focus is not part of the snapshot and needs its own check; it is also the one thing here
    // that is meant to move.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(Snapshot(*h), before);
    QVERIFY(!QFile::exists(h->path));
    QVERIFY(h->editorPaths.isEmpty());
}

void TestForm1::runWritesTheEngineBanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("replacement"); // empty for the automatic glyph set

    QTest::newRow("automatic, horizontal") << "Ab" << true << false << false << "";
    QTest::newRow("specified, vertical, bold italic") << "日本" << false << true << true << "＃";
    QTest::newRow("25 characters") << QString("abcdefghijklmnopqrstuvwxy") << true << false << false
                                   << "";
}

// Runs the form and the engine on the same settings and expects the same lines from both, then
// checks that the window is unlocked and ready for another text.
void TestForm1::runWritesTheEngineBanner()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, replacement);

    auto h = MakeHarness();
    QVERIFY(h);
    h->setText("Text1", text);
    // The smallest size offered keeps the run short. The settings built below must name the same
    // value, or the two banners would differ.
    h->control<QComboBox>("Combo1")->setCurrentText("20");
    h->choose("chkHorizontal", horizontal);
    h->choose("chkBold", bold);
    h->choose("chkItalic", italic);
    if (!replacement.isEmpty()) {
        h->setText("txtChar", replacement);
        h->choose("optChar1", true);
    }

    // Seen from the event loop while the run yields.
    QStringList enabledDuringRun;
    bool barShownDuringRun = false;
    // The zero timer is queued before the click and fires when the run first serves events. A run
    // that never did so would leave barShownDuringRun false.
    QTimer::singleShot(0, h->form.get(), [&] {
        barShownDuringRun = h->control("picPgs")->isVisible();
        for (const QString &name : kInputControls)
            if (h->control(name)->isEnabled())
                enabledDuringRun.append(name);
    });

    h->click("Command1");

    // This check gives the next one its meaning: an empty list alone could also come from a timer
    // that never fired.
    QVERIFY(barShownDuringRun);
    QCOMPARE(enabledDuringRun, QStringList());

    BannerSettings settings;
    settings.text = text;
    // The test leaves Combo2 alone, so the name is the one the form selected at the start.
    settings.fontName = h->control<QComboBox>("Combo2")->currentText();
    settings.fontSize = 20;
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = horizontal;
    settings.glyphMode = replacement.isEmpty() ? GlyphMode::Auto : GlyphMode::Specified;
    settings.replacement = replacement;
    QStringList expected = EngineBanner(settings);
    // If the engine gave nothing, the list would end up as one empty string and could match an
    // empty file.
    QVERIFY(!expected.isEmpty());
    expected.append(QString()); // after the last line end
    QCOMPARE(h->fileLines(), expected);

    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("picPgs")->isHidden());
    auto *text1 = h->control<QLineEdit>("Text1");
    QVERIFY(text1->hasFocus());
    // The text is selected again, ready to be typed over.
    QCOMPARE(text1->selectedText(), text);
    QCOMPARE(h->editorPaths, QStringList{h->path});
    QVERIFY(h->messages.isEmpty());
}

void TestForm1::enterKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");

    // Return and the keypad's Enter are separate keys in Qt, so each has its own row.
    QTest::newRow("Return in Text1 runs") << "Text1" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in Text1 runs") << "Text1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in a check box runs") << "chkBold" << int(Qt::Key_Return) << true;
    QTest::newRow("Return in txtChar does nothing") << "txtChar" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in txtChar does nothing") << "txtChar" << int(Qt::Key_Enter) << false;
}

// The file and the number of editor launches tell whether the key started a run. Text and size are
// set in advance so that a run, if started, is valid and short.
void TestForm1::enterKey()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, runs);

    auto h = MakeHarness();
    QVERIFY(h);
    h->setText("Text1", "A");
    h->control<QComboBox>("Combo1")->setCurrentText("20");
    QWidget *target = h->control(name);
    target->setFocus();
    const QStringList before = Snapshot(*h);

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(QFile::exists(h->path), runs);
    QCOMPARE(h->editorPaths.size(), runs ? 1 : 0);
    // Checked only when nothing ran: a run hands the focus back to Text1, so the target need not
    // keep it.
    if (!runs) {
        QCOMPARE(Snapshot(*h), before);
        QVERIFY(target->hasFocus());
    }
}

void TestForm1::specifyPutsTheCaretOnTheReplacement()
{
    auto h = MakeHarness();
    QVERIFY(h);
    h->click("optChar1");
    auto *txtChar = h->control<QLineEdit>("txtChar");
    QVERIFY(txtChar->hasFocus());
    QCOMPARE(txtChar->selectedText(), QStringLiteral("@"));

    // txtChar holds one character, so the key gets in only because it replaces the selected @.
    // With a bare caret the field would be full and # would be dropped.
    QTest::keyClicks(txtChar, QStringLiteral("#"));
    QCOMPARE(txtChar->text(), QStringLiteral("#"));
}

void TestForm1::fileOrEditorFailureLeavesTheWindowUsable_data()
{
    QTest::addColumn<bool>("directoryAtPath");
    QTest::addColumn<bool>("editorFails");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<int>("editorLaunches");

    // A directory in the file's place stops the open even for root.
    QTest::newRow("a directory stands at the file's path")
        << true << false << "ファイルを書き込めませんでした！" << 0;
    // The failed attempt still counts as a launch, hence 1; in the row above there is no file to
    // show, so the editor is not tried.
    QTest::newRow("the editor cannot be started")
        << false << true << "エディタを起動できませんでした！" << 1;
}

// Causes one failure per row, checks the single warning and the unlocked controls, then removes
// the cause and runs again in the same window.
void TestForm1::fileOrEditorFailureLeavesTheWindowUsable()
{
    QFETCH(bool, directoryAtPath);
    QFETCH(bool, editorFails);
    QFETCH(QString, headline);
    QFETCH(int, editorLaunches);

    auto h = MakeHarness();
    QVERIFY(h);
    h->setText("Text1", "A");
    h->control<QComboBox>("Combo1")->setCurrentText("20");
    QString reason = QStringLiteral("xdg-open was not found");
    if (directoryAtPath) {
        QVERIFY(QDir().mkpath(h->path));
        // Opening the same path yields the system's own error text, which varies between platforms
        // and languages, so the test need not spell it out. The probe has to fail, or the row
        // would not be testing a write error.
        QSaveFile probe(h->path);
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        reason = probe.errorString();
    }
    if (editorFails)
        h->editorAnswer = IoResult::failure(h->path, reason);

    h->click("Command1");

    QCOMPARE(h->messages.size(), 1);
    const Message &message = h->messages[0];
    QCOMPARE(message.title, kTitle);
    QCOMPARE(message.icon, QMessageBox::Warning);
    QVERIFY2(message.text.startsWith(headline), qPrintable(message.text));
    QVERIFY2(message.text.contains(h->path), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QCOMPARE(h->editorPaths.size(), editorLaunches);
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("picPgs")->isHidden());
    QVERIFY(h->control("Text1")->hasFocus());

    // Usable again: once the cause is gone the next run opens the editor.
    QVERIFY(!directoryAtPath || QDir(h->path).removeRecursively());
    h->editorAnswer = IoResult::success(h->path);
    h->click("Command1");
    // The count goes from 0 to 1 in the first row and from 1 to 2 in the second, while the single
    // message from the failed run stays the only one.
    QCOMPARE(h->editorPaths.size(), editorLaunches + 1);
    QCOMPARE(h->messages.size(), 1);
}

void TestForm1::closeMidRunKeepsOnlyCompleteLines_data()
{
    QTest::addColumn<int>("closeAfterLine");
    QTest::newRow("closed after the first line") << 1;
    QTest::newRow("closed in the middle") << 30;
}

// Closing during a run has to keep the lines finished so far, drop the one in progress and leave
// the window inert, with no message and no editor.
void TestForm1::closeMidRunKeepsOnlyCompleteLines()
{
    QFETCH(int, closeAfterLine);
    auto h = MakeHarness();
    QVERIFY(h);
    {
        // The enclosing block closes the file before the run uses the same path. The old line must
        // be gone afterwards, or the line count below would be one too many.
        QFile previous(h->path);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        QVERIFY(previous.write("the previous banner\r\n") > 0);
    }
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    h->setText("Text1", text);
    // At 200 points a line has over 1,000 columns, which gives the close time to arrive before the
    // next line is done.
    h->control<QComboBox>("Combo1")->setCurrentText("200");

    // The close request arrives as the close box's does, as an event, which
    // the run serves at its next turn of events, well within a line of 1,500 cells.
    h->onLine = [&](int lines) {
        // Testing for equality posts the close for one line count only. The call is queued, so the
        // window closes from the event loop and not from inside this callback.
        if (lines == closeAfterLine)
            QMetaObject::invokeMethod(h->form.get(), &QWidget::close, Qt::QueuedConnection);
    };
    h->click("Command1");

    QVERIFY(!h->form->isVisible());
    QVERIFY(h->editorPaths.isEmpty());
    QVERIFY(h->messages.isEmpty());
    QVERIFY(!h->control("Command1")->isEnabled()); // not unlocked

    // A separate surface with the form's font and size serves to work out how many columns a
    // complete line has; 25 is the length of text.
    ImageSurface surface;
    surface.SetFontSize(200);
    surface.SetFontName(h->control<QComboBox>("Combo2")->currentText());
    const BannerLayout layout = ComputeBannerLayout(LayoutInputFor(25, true, surface));
    // Guards the timing above: with short lines the close could arrive too late to interrupt the
    // next one.
    QVERIFY(layout.ColumnCount() > 1000);
    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // the file ends with a line end
    // With closeAfterLine = 30 a 31st line, even a partial one, would show up here. The loop below
    // then checks that the lines kept have their full width.
    QCOMPARE(lines.size(), closeAfterLine);
    for (const QString &line : lines)
        QCOMPARE(line.size(), layout.ColumnCount());
    // Hidden files are listed too, so a temporary file left behind by the interrupted run would be
    // found.
    QCOMPARE(QDir(h->dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(h->path).fileName()});

    // No handler runs after the close: not even a click on a re-enabled button.
    h->control("Command1")->setEnabled(true);
    // With the file gone, its return would prove that the click had started a run. Enabling the
    // button first matters, because click() does nothing on a disabled one.
    QFile::remove(h->path);
    h->control<QPushButton>("Command1")->click();
    QVERIFY(!QFile::exists(h->path));
}

void TestForm1::endButtonClosesTheWindow()
{
    auto h = MakeHarness();
    QVERIFY(h);
    h->click("Command2");
    QVERIFY(!h->form->isVisible());
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
