/*
 * Drives the real main window through its controls and checks what comes out: the banner file, the
 * messages, the opener that is launched and the viewer window. A test that needs a window builds a
 * fresh harness, sets the controls, starts a run, then reads the file and the lists the harness
 * has recorded. Expected banners come from golden files or from a separate run of the engine with
 * the same settings. Tests share the process-wide QApplication, so one that changes the palette or
 * style must put it back. Openers, file contents and repeated input events are staged so that
 * outcomes do not depend on timing.
 */
#include "engine/banner_layout.h"
#include "desktop/banner_opener.h"
#include "banner_process.h"
#include "engine/banner_settings.h"
#include "banner_shape.h"
#include "gui/banner_viewer_window.h"
#include "engine/dark_pixel.h"
#include "engine_banner.h"
#include "file_contents.h"
#include "render/font_families.h"
#include "render/image_renderer.h"
#include "gui/main_window.h"
#include "main_window_harness.h"
#include "engine/make_banner.h"
#include "app/program_translations.h"
#include "gui/window_centring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QStyleHints>
#include <QFontMetricsF>
#include <QTest>
#include <QTimer>

#include <cmath>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace orvendal;
using orvendal::testing::engineBanner;
using orvendal::testing::fileContents;
using orvendal::testing::Harness;
using orvendal::testing::kInputControls;
using orvendal::testing::makeHarness;

namespace {

// The window title and the titles of message boxes are both compared with this.
const QString kTitle = QStringLiteral("Orvendal");

// Every control's user-visible state, one line each, so a difference names the control.
QStringList snapshot(const Harness &h)
{
    // Tests take one snapshot before an action and one after it, and compare the lists to show
    // that the action changed nothing. Focus is not part of it, so tests that care about focus
    // check it separately.
    QStringList lines;
    for (QWidget *widget : h.window->findChildren<QWidget *>()) {
        // Widgets without an object name, such as the inner parts Qt builds into a combo box,
        // could not be told apart in a failure report.
        if (widget->objectName().isEmpty())
            continue;
        // isHidden() tells whether the widget itself was hidden, whatever its parents are.
        // isVisible() would also change when the whole window is closed.
        QString line = widget->objectName()
            + QStringLiteral(" enabled=%1 shown=%2").arg(widget->isEnabled()).arg(!widget->isHidden());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            line += QStringLiteral(" text=") + edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            line += QStringLiteral(" checked=%1").arg(button->isChecked());
        // Only the current entry is recorded. A change in the rest of the list would not show in a
        // comparison.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            line += QStringLiteral(" current=") + combo->currentText();
        lines.append(line);
    }
    return lines;
}


// A dark theme's colours, as a desktop sets them for every program.
QPalette darkPalette()
{
    // setColor without a group sets the active, inactive and disabled colours at once. The greyed
    // text colours must therefore come last, or the general calls would overwrite them.
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor light(0xee, 0xee, 0xee);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, light);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, light);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, light);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled text gets its own grey, which is what the rows taken during a run measure.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return palette;
}

// A style that, like some dark ones, paints lists and disabled text boxes in
// its own colours whatever their palette says, and pops lists up as plain lists.
class OwnColourStyle final : public QProxyStyle {
public:
    // The proxy owns the Fusion style created here and passes on to it whatever is not overridden
    // below.
    OwnColourStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        // The cast gives null when the option is not a combo box's, and such calls go to Fusion
        // unchanged.
        const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !list)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The option is const, so a copy is changed. Taking the button colour from the
        // application's palette drops whatever the window put in the list's own palette, so text
        // chosen to suit that tint alone would fail the contrast check.
        QStyleOptionComboBox own(*list);
        own.palette.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        QProxyStyle::drawComplexControl(control, &own, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Enabled text boxes keep Fusion's panel. A disabled one becomes a flat rectangle in the
        // application's disabled window colour, with no frame and no regard for the box's palette.
        if (element != PE_PanelLineEdit || (option->state & State_Enabled))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->fillRect(option->rect, QApplication::palette().color(QPalette::Disabled, QPalette::Window));
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        // Zero asks for the plain drop-down list instead of the menu-like pop-up laid over the
        // control.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The dark theme's window
// grey, 0x35 or about 0.208 in each channel, comes to about 0.036.
double luminance(const QColor &colour)
{
    // Undoes the sRGB encoding of one channel, which runs from 0 to 1: a straight line near black
    // and a power curve above it. The weights in the next line hold only for these linear values.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast ratio, 1 to 21, between the area's most common colour, its
// background, and the colour that stands out most from it, its text.
double textContrast(const QImage &image, const QRect &area)
{
    // The area must lie inside the image, since pixel() has no valid answer outside it. An empty
    // area leaves the table empty and the result at 1, which fails any threshold used here.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The commonest colour counts as the background, so the area has to hold more plain ground
    // than ink. That is why callers cut away frames and selections first.
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const double behind = luminance(QColor(background));
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double text = luminance(QColor(it.key()));
        // The larger luminance goes on top, so light on dark and dark on light score alike: white
        // and black give 1.05 / 0.05 = 21. Smoothed glyph edges lie between text and ground, so
        // the maximum comes from the glyph's solid strokes.
        best = std::max(best, (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05));
    }
    return best;
}

// Enter held down on a control: one press, then the auto-repeats the system
// sends (a release and a press each, both marked as repeats), then the release.
void holdEnter(QWidget *target, int repeats)
{
    // sendEvent delivers each event straight to the target and returns only when it has been
    // handled. Whatever one event starts is therefore under way or finished before the next one is
    // sent.
    const auto send = [target](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(target, &key);
    };
    // With 35 repeats the target sees 72 events: this press, 35 pairs of release and press marked
    // as repeats, and the last release. Only the first press and the last release are unmarked.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

}  // namespace

// QTest runs the private slots in the order declared. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row and reads
// its columns with QFETCH or QTEST.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaults();
    void captionsAreExact_data();
    void captionsAreExact();
    void boxKeepsWhatFits_data();
    void boxKeepsWhatFits();
    void refusesInput_data();
    void refusesInput();
    void runWritesTheGoldenBanner_data();
    void runWritesTheGoldenBanner();
    void runWritesTheEngineBanner_data();
    void runWritesTheEngineBanner();
    void overflowingTextKeepsItsLastCharacter();
    void enterKey_data();
    void enterKey();
    void heldEnterStartsOneRun_data();
    void heldEnterStartsOneRun();
    void heldEnterLeavesTheMessageBoxOpen();
    void aMultipleClickIsOnePress_data();
    void aMultipleClickIsOnePress();
    void tintedControlsReadInAnyTheme_data();
    void tintedControlsReadInAnyTheme();
    void frameIsCentredOnTheFreeArea_data();
    void frameIsCentredOnTheFreeArea();
    void specifyPutsTheCaretOnTheReplacement();
    void fileOrEditorFailureLeavesTheWindowUsable_data();
    void fileOrEditorFailureLeavesTheWindowUsable();
    void openerOutcomeDecidesTheViewer_data();
    void openerOutcomeDecidesTheViewer();
    void viewerShowsAndCopiesTheWholeBanner();
    void windowIsUsableWhileTheOpenerRuns_data();
    void windowIsUsableWhileTheOpenerRuns();
    void closeMidRunKeepsOnlyCompleteLines_data();
    void closeMidRunKeepsOnlyCompleteLines();
    void endButtonClosesTheWindow();
    void fontListIsWhatTheCommandLists();
    void fullWidthReplacementKeepsTheProportions_data();
    void fullWidthReplacementKeepsTheProportions();
};

void TestMainWindow::startsWithTheDefaults()
{
    auto h = makeHarness();
    // QVERIFY returns from the test function when it fails, so a missing harness ends the test
    // here and is never dereferenced below.
    QVERIFY(h);
    MainWindow &window = *h->window;
    QCOMPARE(window.windowTitle(), kTitle);
    // The icon the launcher names, drawn from the SVG built into the program.
    QVERIFY(!window.windowIcon().pixmap(48, 48).isNull());
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.size(), QSize(365, 331)); // 5475 x 4965 twips at 15 twips per pixel
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Sizes that differ by an odd number of pixels cannot be centred exactly. The tolerance allows
    // one pixel along one axis, not along both.
    QVERIFY2((window.frameGeometry().center() - screenCentre).manhattanLength() <= 1,
             "the window is centred on the screen");

    auto *textBox = h->control<QLineEdit>("textBox");
    QCOMPARE(textBox->text(), QStringLiteral("ここに文字を入力してください"));
    // With the whole prompt selected and the focus in the box, the first key typed replaces the
    // prompt.
    QCOMPARE(textBox->selectedText(), textBox->text());
    QVERIFY(textBox->hasFocus());

    auto *sizeList = h->control<QComboBox>("sizeList");
    QStringList sizes;
    for (int i = 0; i < sizeList->count(); ++i)
        sizes.append(sizeList->itemText(i));
    // Compares the entries and their order in one step.
    QCOMPARE(sizes, QString("20 30 40 50 60 70 80 90 100 110 120 130 140 150 200").split(' '));
    QCOMPARE(sizeList->currentText(), QStringLiteral("50"));

    // The list holds every installed face, in the language's order, with the
    // default gothic's stand-in selected.
    auto *fontList = h->control<QComboBox>("fontList");
    QStringList fonts;
    for (int i = 0; i < fontList->count(); ++i)
        fonts.append(fontList->itemText(i));
    // Membership and order are checked apart: first against the installed fonts, then against the
    // list's own entries sorted by collation.
    QCOMPARE(fonts, installedFonts());
    QCOMPARE(fonts, collated(fonts));
    // The English name appears only when the locale is not Japanese. There fontconfig gives the
    // same font its Japanese name, which tst_japanese_locale checks.
    QCOMPARE(fontList->currentText(), QStringLiteral("IPAGothic"));

    QVERIFY(h->control<QAbstractButton>("horizontalBox")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("italicBox")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("boldBox")->isChecked());
    QVERIFY(h->control<QAbstractButton>("autoGlyphButton")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("replacementButton")->isChecked());
    QCOMPARE(h->control<QLineEdit>("replacementBox")->text(), QStringLiteral("@"));
    QVERIFY(h->control("progressBox")->isHidden());
    QVERIFY(h->control<QPushButton>("startButton")->isDefault());
}

void TestMainWindow::captionsAreExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("english"); // on an English desktop
    // The caption column is what the C locale shows and the english column what en_US shows. The
    // arrow and the exclamation marks are part of the texts compared.
    QTest::newRow("text box prompt") << "textBox" << "ここに文字を入力してください" << "Type your text here";
    QTest::newRow("font frame") << "fontFrame" << "フォント" << "Font";
    QTest::newRow("italic") << "italicBox" << "Italic （斜体）" << "Italic";
    QTest::newRow("bold") << "boldBox" << "Bold （太字）" << "Bold";
    QTest::newRow("glyph frame") << "glyphFrame" << "表示に使用する文字" << "Characters to draw with";
    QTest::newRow("automatic glyphs") << "autoGlyphButton" << "自動選択" << "Auto";
    QTest::newRow("replacement choice") << "replacementButton" << "指定する→" << "Specify →";
    QTest::newRow("horizontal writing") << "horizontalBox" << "横書き" << "Across";
    QTest::newRow("start") << "startButton" << "はじめ～！" << "Start!";
    QTest::newRow("end") << "quitButton" << "おわり" << "Quit";
}

void TestMainWindow::captionsAreExact()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, english);
    // Each whole in the window's fixed layout, in either language.
    for (const auto &[locale, expected] : {std::pair{QLocale::c(), caption}, std::pair{QLocale("en_US"), english}}) {
        // Declared before the harness, so the translations are in place while the window is built
        // and are destroyed only after it. Each pass of the loop needs a new window, as the two
        // languages are checked one after the other.
        const ProgramTranslations translations(locale);
        auto h = makeHarness();
        QVERIFY(h);
        QVERIFY(h->control(name));
        QCOMPARE(h->caption(name), expected);
        // A caption can be right and still be cut off by the fixed layout, so its fit is checked
        // as well as its words.
        QVERIFY2(h->captionFits(name), qPrintable(expected));
    }
}

void TestMainWindow::boxKeepsWhatFits_data()
{
    // Each row gives the box's text, the caret, the input and what must remain. Input beyond the
    // box's limit is cut to the part that fits; it is not refused as a whole.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret"); // -1: all of it selected, as the window selects it
    QTest::addColumn<bool>("pasted"); // else typed, key by key
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("caretAfter");

    // The text box holds 40 characters although a run accepts no more than 25, so a text of 26 to
    // 40 can be entered and is refused only at the start.
    QTest::newRow("textBox takes 40 characters typed")
        << "textBox" << "" << 0 << false << QString(45, 'a') << QString(40, 'a') << 40;
    QTest::newRow("replacementBox takes one typed") << "replacementBox" << "" << 0 << false << "xy" << "x" << 1;

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString flag = QStringLiteral("🇯🇵");
    QTest::newRow("41 characters pasted into the text box")
        << "textBox" << "ここに文字を入力してください" << -1 << true << letters.left(41) << letters.left(40) << 40;
    // The limit counts characters as the user sees them, while the caret counts UTF-16 units. One
    // flag is two code points of two units each, so 40 flags leave the caret at 4 * 40 = 160.
    QTest::newRow("41 flags of two code points each pasted into the text box")
        << "textBox" << "" << 0 << true << flag.repeated(41) << flag.repeated(40) << int(flag.size()) * 40;
    // Two of the 40 places are taken, so 38 letters go in between the brackets. The caret ends
    // after "<" and those letters, at 1 + 38 = 39.
    QTest::newRow("pasted into the middle, between what was there")
        << "textBox" << "<>" << 1 << true << letters.left(40) << "<" + letters.left(38) + ">" << 39;
    // No room is left, so neither the text nor the caret may change.
    QTest::newRow("pasted into a full text box")
        << "textBox" << QString(40, u'=') << 40 << true << "xyz" << QString(40, u'=') << 40;
    QTest::newRow("2 characters pasted into the replacement box")
        << "replacementBox" << "@" << -1 << true << "xy" << "x" << 1;
    // The heart and its variation selector are two UTF-16 units but one character to the user.
    // Both must stay together in the one-character box, with the caret after them at 2, and only
    // the x is dropped.
    QTest::newRow("an emoji with its selector, then more, pasted into the replacement box")
        << "replacementBox" << "@" << -1 << true << "❤️x" << "❤️" << 2;
}

void TestMainWindow::boxKeepsWhatFits()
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
    // The selection matters for pasting: selected text is replaced, so the room it took counts as
    // free.
    if (caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(caret);
    // The two ways of entry test different things. A paste arrives as one string that must be cut,
    // while typed keys arrive one by one and those past the limit must be ignored.
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClicks(edit, input);
    }
    // QTEST compares with the column of that name in the current row.
    QTEST(edit->text(), "kept");
    QTEST(edit->cursorPosition(), "caretAfter");
}

void TestMainWindow::refusesInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specify");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // The limit lies between this 26-character text and the 25-character row of
    // runWritesTheEngineBanner, which must run. Change both if the limit moves.
    const QString tooLong = QStringLiteral("文字列が長すぎます！");
    QTest::newRow("26 characters") << QString(26, u'あ') << false << "@" << tooLong << "textBox";
    // Each flag is two 16-bit units: the limit counts what the user sees.
    QTest::newRow("26 emoji flags") << QStringLiteral("🇯🇵").repeated(26) << false << "@" << tooLong
                                    << "textBox";
    QTest::newRow("empty text") << "" << false << "@" << "文字列を入力してください！" << "textBox";
    // The replacement is required only when it has been chosen. The rows above leave the automatic
    // set on.
    QTest::newRow("specify with an empty replacement")
        << "Ab" << true << "" << "置き換えキャラクタを指定してください．！" << "replacementBox";
}

void TestMainWindow::refusesInput()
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
    // Taken after all the set-up and just before the click, so any difference found later comes
    // from the refused start.
    const QStringList before = snapshot(*h);

    h->click("startButton");

    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].text, message);
    QCOMPARE(h->messages[0].title, kTitle);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    // The focus goes to the control the user has to correct, which differs between the rows.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(snapshot(*h), before);
    // Input is checked before anything is written, so a refusal must leave no file behind and
    // launch no editor.
    QVERIFY(!QFile::exists(h->path));
    QVERIFY(h->editorPaths.isEmpty());
}

void TestMainWindow::runWritesTheGoldenBanner_data()
{
    // Each row names a stored banner and the control settings that must reproduce it line for
    // line.
    QTest::addColumn<QString>("golden"); // under tests/data/golden, made with IPAGothic
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("replacement"); // empty for the automatic glyph set

    QTest::newRow("one character at 20 points") << "layout-20pt-one-character.txt" << "口" << 20 << false
                                                << true << "";
    QTest::newRow("bold widens the scan") << "bold-widens-the-scan.txt" << "口" << 20 << true << true << "";
    // Past the size where Qt stops emboldening: the window draws the command's bold.
    QTest::newRow("bold at 100 points") << "bold-100pt-emboldened-outlines.txt" << "漢字" << 100 << true << true
                                        << "";
    QTest::newRow("vertical, one block a character")
        << "vertical-one-block-per-character.txt" << "縦書き" << 20 << false << false << "";
    QTest::newRow("replacement character") << "replacement-character-marks-every-dark-cell.txt" << "田" << 20
                                           << false << true << "＠";
}

void TestMainWindow::runWritesTheGoldenBanner()
{
    QFETCH(QString, golden);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, horizontal);
    QFETCH(QString, replacement);

    const QByteArray goldenBytes = fileContents(QStringLiteral(ORVENDAL_TEST_DATA "/golden/") + golden);
    QVERIFY(!goldenBytes.isEmpty());
    QStringList expected = QString::fromUtf8(goldenBytes).split(u'\n');
    // Splitting text that ends in a line end leaves an empty last entry. Both sides keep it here,
    // so a missing final line end in the window's file shows up as a difference in size.
    QCOMPARE(expected.last(), QString()); // the golden file ends with a line end, as the window's does

    auto h = makeHarness();
    QVERIFY(h);
    auto *fonts = h->control<QComboBox>("fontList");
    // findText gives -1 when IPAGothic is not installed, which clears the selection. The next
    // check then reports the missing font instead of a banner full of differences.
    fonts->setCurrentIndex(fonts->findText(QStringLiteral("IPAGothic")));
    QCOMPARE(fonts->currentText(), QStringLiteral("IPAGothic"));
    h->setText("textBox", text);
    h->setSize(size);
    h->choose("boldBox", bold);
    h->choose("horizontalBox", horizontal);
    // Setting the character alone is not enough: the choice button decides whether it is used.
    if (!replacement.isEmpty()) {
        h->setText("replacementBox", replacement);
        h->choose("replacementButton", true);
    }
    h->run();

    QCOMPARE(h->messages.size(), 0);
    const QStringList lines = h->fileLines();
    // Sizes are compared first so that the loop cannot index past the end of the expected lines.
    QCOMPARE(lines.size(), expected.size());
    // Line by line, so a failure names the first line that differs, counted from 1. The two lines
    // go into one arg call, so a percent sign with a digit inside a banner is not taken for a
    // placeholder.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i] == expected[i], qPrintable(QStringLiteral("line %1: |%2| against |%3|")
                                                         .arg(i + 1).arg(lines[i], expected[i])));
}

void TestMainWindow::runWritesTheEngineBanner_data()
{
    // These rows have no stored banner: the expected lines are drawn by the engine during the
    // test, so they hold for whatever font the list has selected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("replacement"); // empty for the automatic glyph set

    QTest::newRow("automatic, horizontal") << "Ab" << true << false << false << "";
    QTest::newRow("specified, vertical, bold italic") << "日本" << false << true << true << "＃";
    QTest::newRow("vertical, in the font's vertical forms") << "ラーメン、" << false << false << false << "";
    // The longest text a run accepts.
    QTest::newRow("25 characters") << QString("abcdefghijklmnopqrstuvwxy") << true << false << false
                                   << "";
}

void TestMainWindow::runWritesTheEngineBanner()
{
    QFETCH(QString, text);
    QFETCH(bool, horizontal);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, replacement);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", text);
    h->control<QComboBox>("sizeList")->setCurrentText("20");
    h->choose("horizontalBox", horizontal);
    h->choose("boldBox", bold);
    h->choose("italicBox", italic);
    if (!replacement.isEmpty()) {
        h->setText("replacementBox", replacement);
        h->choose("replacementButton", true);
    }

    // Seen from the event loop while the run yields.
    QStringList enabledDuringRun;
    bool barShownDuringRun = false;
    // The timer is queued before the click, so it can fire in time only if the run gives the event
    // loop a turn. If the run never yielded, the flag would still be false after the click and the
    // test would fail.
    QTimer::singleShot(0, h->window.get(), [&] {
        barShownDuringRun = h->control("progressBox")->isVisible();
        for (const QString &name : kInputControls)
            if (h->control(name)->isEnabled())
                enabledDuringRun.append(name);
    });

    h->click("startButton");

    QVERIFY(barShownDuringRun);
    // Comparing with an empty list, and not just testing a flag, makes a failure print the names
    // of the controls that stayed enabled.
    QCOMPARE(enabledDuringRun, QStringList());

    // The same choices as on the window, given directly to the engine. The font is read back from
    // the list because the test does not choose one.
    BannerSettings settings;
    settings.text = text;
    settings.fontName = h->control<QComboBox>("fontList")->currentText();
    settings.fontSize = 20;
    settings.bold = bold;
    settings.italic = italic;
    settings.horizontal = horizontal;
    settings.glyphMode = replacement.isEmpty() ? GlyphMode::Auto : GlyphMode::Specified;
    settings.replacement = replacement;
    QStringList expected = engineBanner(settings);
    QVERIFY(!expected.isEmpty());
    expected.append(QString()); // after the last line end
    QCOMPARE(h->fileLines(), expected);

    // The run locked these controls, and all of them must be released when it ends.
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("progressBox")->isHidden());
    auto *textBox = h->control<QLineEdit>("textBox");
    QVERIFY(textBox->hasFocus());
    // The text is selected again after a run, so typing at once replaces it with the next banner's
    // text.
    QCOMPARE(textBox->selectedText(), text);
    // Compares the whole list: one launch, with the path of the file just written.
    QCOMPARE(h->editorPaths, QStringList{h->path});
    QVERIFY(h->messages.isEmpty());
}

void TestMainWindow::overflowingTextKeepsItsLastCharacter()
{
    // Drawn wider than its three characters' share of the scan: the family,
    // the rainbow flag, then the "A", last.
    BannerSettings settings;
    // Three characters to the user, though the first two are joined sequences of several code
    // points. The layout allows room for three, while the drawing may need more.
    settings.text = QStringLiteral("👨‍👩‍👧‍👦🏳️‍🌈A");
    settings.fontSize = 20;
#ifdef Q_OS_WIN
    QSKIP("how wide these sequences are drawn depends on the platform's emoji font");
#endif
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", settings.text);
    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);
    QStringList lines = h->fileLines();
    // Removes the empty entry after the last line end, so the count below is of banner lines only.
    QCOMPARE(lines.takeLast(), QString());

    // The rightmost ink of the whole drawing, on a picture wide enough for all of it.
    settings.fontName = h->fontName();
    ImageRenderer whole;
    whole.setFont(fontRequestFor(settings));
    const BannerLayout layout = bannerLayoutFor(settings, whole.resolution());
    const QSize picture = layout.picturePixels(whole.resolution());
    // Ten times the layout's width leaves room for the overflow to be measured and not clipped.
    whole.preparePicture(QSize(10 * picture.width(), picture.height()), QSize()); // no scan area: all of it
    const PixelView drawn = whole.draw(settings.text);
    int rightmostInk = -1;
    // One banner cell covers 2 pixels across and 4 down, so the bands cover 4 * bandCount rows.
    // Ink below them never reaches the banner and is not counted, and the smaller limit keeps y
    // inside the picture.
    for (int y = 0; y < std::min(4 * layout.bandCount(), drawn.height); ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (isDarkPixel(drawn.pixel(x, y)))
                rightmostInk = std::max(rightmostInk, x);
    // Guards the test itself: with a font that draws the text within its share, the checks below
    // would pass without proving anything.
    QVERIFY2(rightmostInk >= 2 * layout.columnCount(), "the drawing reaches past the layout's scan");

    // The banner reaches as far: the "A" is in it.
    QCOMPARE(lines.size(), layout.bandCount());
    bool inkThere = false;
    for (const QString &line : lines) {
        // Halving turns a pixel column into a cell: ink at pixel 97 falls in cell 48, so each line
        // needs at least 49 cells. The check also keeps the index in the next line within range.
        QVERIFY2(line.size() > rightmostInk / 2, qPrintable(QString::number(line.size())));
        // Only the bands that cross the glyph's right edge have ink there, so one line with a mark
        // in that cell is enough.
        inkThere = inkThere || line[rightmostInk / 2] != u' ';
    }
    QVERIFY(inkThere);
}

void TestMainWindow::enterKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");

    // Return and the keypad's Enter are separate key codes in Qt, so both are tried in each of the
    // two text boxes.
    QTest::newRow("Return in textBox runs") << "textBox" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in textBox runs") << "textBox" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in a check box runs") << "boldBox" << int(Qt::Key_Return) << true;
    QTest::newRow("Return in replacementBox does nothing") << "replacementBox" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in replacementBox does nothing") << "replacementBox" << int(Qt::Key_Enter) << false;
}

void TestMainWindow::enterKey()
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

    // keyClick sends both press and release, so the outcome does not depend on which of them
    // starts the run.
    QTest::keyClick(target, Qt::Key(key));

    // The file does not exist beforehand in either case, so its presence alone tells whether a run
    // took place.
    QCOMPARE(QFile::exists(h->path), runs);
    QCOMPARE(h->editorPaths.size(), runs ? 1 : 0);
    if (!runs) {
        QCOMPARE(snapshot(*h), before);
        QVERIFY(target->hasFocus());
    }
}

void TestMainWindow::heldEnterStartsOneRun_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("messages");
    QTest::newRow("in the text box") << "textBox" << "A" << 1 << 0;
    QTest::newRow("on the start button") << "startButton" << "A" << 1 << 0;
    // A refusal must not repeat either: one held key gives one message and no run.
    QTest::newRow("with an empty text box") << "textBox" << "" << 0 << 1;
}

void TestMainWindow::heldEnterStartsOneRun()
{
    QFETCH(QString, focus);
    QFETCH(QString, text);
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", text);
    h->setSize(20);
    h->control(focus)->setFocus();

    holdEnter(h->control(focus), 35); // about two seconds of a held key

    // QTEST needs the same type as the column, so the list's size is cast to int.
    QTEST(int(h->editorPaths.size()), "runs");
    QTEST(int(h->messages.size()), "messages");
}

void TestMainWindow::aMultipleClickIsOnePress_data()
{
    QTest::addColumn<int>("clicks"); // each within the double-click interval of the last
    QTest::addColumn<int>("runs");
    QTest::newRow("a double click") << 2 << 1;
    QTest::newRow("a triple click") << 3 << 1;
}

void TestMainWindow::aMultipleClickIsOnePress()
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
    // The events are built by hand because their timestamps decide whether presses belong
    // together, and the test must not depend on how fast it runs.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, quint64 time) {
        QMouseEvent event(type, centre, start->mapToGlobal(centre), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(start, &event);
    };
    for (int i = 0; i < clicks; ++i) {
        // Clicks start at 100000, 100002 and 100004, each released one millisecond after its
        // press. That is far within any usual double-click interval.
        const quint64 time = 100000 + 2 * quint64(i);
        send(QEvent::MouseButtonPress, Qt::LeftButton, time);
        // Only the second press is followed by a double-click event. The third of a triple click
        // arrives as a plain press, so ignoring double-click events alone would not pass the last
        // row.
        if (i == 1)
            send(QEvent::MouseButtonDblClick, Qt::LeftButton, time);
        send(QEvent::MouseButtonRelease, Qt::NoButton, time + 1);
    }
    QTEST(int(h->editorPaths.size()), "runs");
    // Separate clicks, further apart than a double click, are separate presses.
    h->click(QStringLiteral("startButton"));
    // One run for the whole multiple click and one for this click. It shows that the start button
    // has not been left deaf to later presses.
    QCOMPARE(int(h->editorPaths.size()), 2);
}

void TestMainWindow::heldEnterLeavesTheMessageBoxOpen()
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
        // Queued before the box opens, because showMessageBox does not return while the box is up.
        // The timer then fires from the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Without a box the flag stays false and the test fails at its check after the held
            // key.
            if (!box)
                return;
            // The box's OK button takes the keys, as it has the focus in the box.
            QWidget *ok = box->button(QMessageBox::Ok);
            for (int i = 0; i < 20; ++i) {
                // Presses marked as repeats, with no fresh press among them: the state of a key
                // that was already down when the box appeared.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(ok, &repeat);
            }
            // Read before the fresh press below, which is meant to close the box.
            openAfterRepeats = box->isVisible();
            QTest::keyClick(ok, Qt::Key_Return); // pressed again: the box goes
            box->close();                        // whatever became of it
        });
        showMessageBox(h->window.get(), message);
    };

    // Events are sent one after another, so those that follow the one that opened the box reach
    // the text box only after the box has closed. They must not bring up a second refusal.
    holdEnter(h->control("textBox"), 35);

    QVERIFY(openAfterRepeats);
    QCOMPARE(h->messages.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::tintedControlsReadInAnyTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("ownColours");
    QTest::addColumn<bool>("running"); // the controls disabled
    // The style with its own colours is tried only with the dark theme, where a light tint and
    // light text would clash.
    QTest::newRow("light theme") << false << false << false;
    QTest::newRow("light theme, during a run") << false << false << true;
    QTest::newRow("dark theme") << true << false << false;
    QTest::newRow("dark theme, during a run") << true << false << true;
    QTest::newRow("dark theme, a style's own colours") << true << true << false;
    QTest::newRow("dark theme, a style's own colours, during a run") << true << true << true;
}

void TestMainWindow::tintedControlsReadInAnyTheme()
{
    QFETCH(bool, dark);
    QFETCH(bool, ownColours);
    QFETCH(bool, running);

    // The desktop's theme, as it is when the program starts; put back afterwards.
    const QPalette desktopPalette = QApplication::palette();
    const QString desktopStyle = QApplication::style()->name();
    // Runs on every way out, including a failed check that returns early. It is declared before
    // the harness, so the window is gone before the old palette and style come back.
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(desktopPalette);
        QApplication::setStyle(desktopStyle);
    });
    if (ownColours)
        QApplication::setStyle(new OwnColourStyle);
    if (dark)
        QApplication::setPalette(darkPalette());

    // Built only after the theme is set, so the window picks its tints as it would at program
    // start.
    auto h = makeHarness();
    QVERIFY(h);
    h->control("quitButton")->setFocus(); // no caret in the boxes
    for (const QString name : {"textBox", "replacementBox"}) {
        QLineEdit *box = h->edit(name);
        // A selection would bring the highlight colour into the image, and it could then be taken
        // for the background.
        box->deselect();
        // The boxes are disabled directly instead of by a real run, so the picture can be taken at
        // leisure.
        box->setEnabled(!running);
        const QImage image = box->grab().toImage();
        // The inset of 4 pixels leaves out the frame, whose dark lines could otherwise pass for
        // readable text.
        const double contrast = textContrast(image, box->rect().adjusted(4, 4, -4, -4));
        // 4.5 is the WCAG minimum for normal text. Disabled controls are held to a lower ratio, as
        // they are meant to look faded.
        QVERIFY2(contrast >= (running ? 3 : 4.5), qPrintable(name + QStringLiteral(": %1").arg(contrast)));
    }
    for (const QString name : {"fontList", "sizeList"}) {
        auto *list = h->control<QComboBox>(name);
        list->setEnabled(!running);
        QStyleOptionComboBox option;
        option.initFrom(list);
        // Asks the style for the part that shows the entry, so the arrow and the frame do not
        // count as text.
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const double face = textContrast(list->grab().toImage(), field);
        QVERIFY2(face >= (running ? 3 : 4.5), qPrintable(name + QStringLiteral(": %1").arg(face)));
        // A disabled list cannot be opened, so there is no pop-up to measure.
        if (running)
            continue;

        // An entry next to the current one, as the open list shows it.
        list->showPopup();
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QRect entry;
        // The current entry is drawn highlighted, so a neighbour is measured, whichever shows more
        // of its height. Beside "50" at row 3 that is row 4 or row 2. At either end of the list
        // one index is invalid, its rectangle is empty, and the other neighbour is taken.
        for (const int row : {list->currentIndex() + 1, list->currentIndex() - 1})
            if (const QRect shown = view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
                shown.height() > entry.height())
                entry = shown;
        // A sliver of an entry cut off by the edge of the view might hold no text at all.
        QVERIFY(entry.height() >= 10);
        const QImage shownEntry = view->viewport()->grab(entry).toImage();
        // grab() returns only the entry, so the area to measure starts at the image's own corner.
        const double popUp = textContrast(shownEntry, QRect(QPoint(), entry.size()));
        // Closed before the colour checks, so a failure there does not leave the pop-up open for
        // the tests that follow.
        list->hidePopup();
        QVERIFY2(popUp >= 4.5, qPrintable(name + QStringLiteral(" pop-up: %1").arg(popUp)));
        // Behind the entry's text, the list's own tint, as on its face.
        const QColor tint = list->palette().color(QPalette::Base);
        // One pixel in from the left at half height, where there is background and no glyph.
        const QColor behind = shownEntry.pixelColor(1, shownEntry.height() / 2);
        // A style with its own colours need only be readable. It is not required to show the
        // window's tint.
        if (!ownColours)
            QVERIFY2(behind == tint, qPrintable(name + QStringLiteral(" pop-up behind its text: %1, not %2")
                                                           .arg(behind.name(), tint.name())));
    }
}

void TestMainWindow::frameIsCentredOnTheFreeArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // Halves are rounded down: (1280 - 365) / 2 = 457.5 gives 457, and (1024 - 331) / 2 = 346.5
    // gives 346.
    QTest::newRow("before the window manager frames it")
        << QRect(0, 0, 1280, 1024) << QSize(365, 331) << QPoint(457, 346);
    QTest::newRow("with a title bar and borders")
        << QRect(0, 0, 1280, 1024) << QSize(367, 352) << QPoint(456, 336);
    // The free area's own origin is added: 32 + (992 - 352) / 2 = 352. On the second screen,
    // likewise, 1280 + 776 = 2056.
    QTest::newRow("below a panel") << QRect(0, 32, 1280, 992) << QSize(367, 352) << QPoint(456, 352);
    QTest::newRow("on a second screen") << QRect(1280, 0, 1920, 1080) << QSize(367, 352) << QPoint(2056, 364);
    // Centring would give negative offsets here, (240 - 352) / 2 = -56 down, so the position stops
    // at the area's top left corner.
    QTest::newRow("larger than the screen: the title bar stays on it")
        << QRect(0, 24, 320, 240) << QSize(367, 352) << QPoint(0, 24);
}

void TestMainWindow::frameIsCentredOnTheFreeArea()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QTEST(centredFrameTopLeft(available, frame), "topLeft");
}

void TestMainWindow::specifyPutsTheCaretOnTheReplacement()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->click("replacementButton");
    auto *replacementBox = h->control<QLineEdit>("replacementBox");
    QVERIFY(replacementBox->hasFocus());
    QCOMPARE(replacementBox->selectedText(), QStringLiteral("@"));

    // The box holds one character. The new one gets in only because the old one is selected and is
    // replaced.
    QTest::keyClicks(replacementBox, QStringLiteral("#"));
    QCOMPARE(replacementBox->text(), QStringLiteral("#"));
}

void TestMainWindow::fileOrEditorFailureLeavesTheWindowUsable_data()
{
    // The two failures come at different stages. When the file cannot be written the opener is
    // never tried. When only the opener fails the file exists, and its banner can still be shown.
    QTest::addColumn<bool>("directoryAtPath");
    QTest::addColumn<bool>("editorFails");
    QTest::addColumn<QString>("headline"); // empty: no message, the banner viewer instead
    QTest::addColumn<int>("editorLaunches");

    // A directory in the file's place stops the open even for root.
    QTest::newRow("a directory stands at the file's path")
        << true << false << "ファイルを書き込めませんでした！" << 0;
    QTest::newRow("the editor cannot be started: the viewer shows the banner") << false << true << "" << 1;
}

void TestMainWindow::fileOrEditorFailureLeavesTheWindowUsable()
{
    QFETCH(bool, directoryAtPath);
    QFETCH(bool, editorFails);
    QFETCH(QString, headline);
    QFETCH(int, editorLaunches);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "A");
    h->control<QComboBox>("sizeList")->setCurrentText("20");
    // The reason expected for a missing opener. The directory case below replaces it with the
    // system's own wording.
    QString reason = QStringLiteral("ファイルを開くプログラム（xdg-open）が見つかりません．");
    if (directoryAtPath) {
        QVERIFY(QDir().mkpath(h->path));
        // The system's reason, as opening the folder for writing gets it.
#ifdef Q_OS_UNIX
        QFile probe(h->path);
#else
        QSaveFile probe(h->path); // what the banner file writes through there
#endif
        // The probe must fail in the same way as the program's own attempt. Its error text is then
        // the expected reason, whatever the system or its language.
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        reason = probe.errorString();
    }
    if (editorFails)
        h->editorAnswer = OpenerOutcome{h->path, OpenerOutcome::End::Missing, QStringLiteral("xdg-open"), 0, QString()};

    h->click("startButton");

    if (headline.isEmpty()) {
        QVERIFY(h->messages.isEmpty());
        const BannerViewerWindow *viewer = h->viewer();
        QVERIFY(viewer && viewer->isVisible());
        const QString shownReason = viewer->findChild<QLabel *>("reasonLabel")->text();
        QVERIFY2(shownReason.contains(reason), qPrintable(shownReason));
        QVERIFY(viewer->findChild<QLabel *>("pathLabel")->text().contains(h->path));
    } else {
        QCOMPARE(h->messages.size(), 1);
        const Message &message = h->messages[0];
        QCOMPARE(message.title, kTitle);
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY2(message.text.startsWith(headline), qPrintable(message.text));
        QVERIFY2(message.text.contains(h->path), qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QVERIFY(!h->viewer());
    }
    // A launch that failed still counts as one, since the list records the attempts.
    QCOMPARE(h->editorPaths.size(), editorLaunches);
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("progressBox")->isHidden());
    QVERIFY(h->control("textBox")->hasFocus());

    // Usable again: once the cause is gone the next run opens the editor.
    QVERIFY(!directoryAtPath || QDir(h->path).removeRecursively());
    h->editorAnswer = OpenerOutcome::opened(h->path);
    h->click("startButton");
    QCOMPARE(h->editorPaths.size(), editorLaunches + 1);
    // The count covers both runs, so the second must have added no message.
    QCOMPARE(h->messages.size(), headline.isEmpty() ? 0 : 1);
}

void TestMainWindow::openerOutcomeDecidesTheViewer_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // the banner's path follows
    QTest::addColumn<OpenerOutcome::End>("end");
    QTest::addColumn<QString>("reason"); // in the program's words; empty: the editor opened, no viewer
    QTest::addColumn<QString>("detail"); // the system's, if any

    using End = OpenerOutcome::End;
    QTest::newRow("the opener succeeds") << "true" << QStringList() << End::Opened << "" << "";
    // xdg-open's status when no application takes text files; any but 0 is the same.
    QTest::newRow("the opener finds no application")
        << "sh" << QStringList{"-c", "exit 3", "sh"} << End::NoApplication
        << "ファイルを開くアプリケーションがありませんでした．" << "詳細：shの終了ステータスは3です．";
    QTest::newRow("the opener fails otherwise")
        << "sh" << QStringList{"-c", "exit 1", "sh"} << End::NoApplication
        << "ファイルを開くアプリケーションがありませんでした．" << "詳細：shの終了ステータスは1です．";
    QTest::newRow("no opener is installed")
        << "/nonexistent/xdg-open" << QStringList() << End::Missing
        << "ファイルを開くプログラム（/nonexistent/xdg-open）が見つかりません．" << "";
    // The shell sends the signal to itself, so the process ends by a signal and not with an exit
    // status.
    QTest::newRow("the opener crashes") << "sh" << QStringList{"-c", "kill -SEGV $$", "sh"} << End::Crashed
                                        << "ファイルを開くプログラム（sh）が異常終了しました．" << "";
}

void TestMainWindow::openerOutcomeDecidesTheViewer()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in openers are POSIX programs (true, sh); tst_banner_opener checks Windows' outcomes");
#endif
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(OpenerOutcome::End, end);
    QFETCH(QString, reason);
    QFETCH(QString, detail);

    auto h = makeHarness();
    QVERIFY(h);
    h->opener = EditorCommand{program, arguments};
    h->setText("textBox", "Ab");
    h->setSize(20);
    h->run();
    // The opener is a real process that ends some time after the run, so its outcome is awaited.
    // The long limit only matters on a very slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    QCOMPARE(h->openerOutcomes[0].path, h->path);
    QCOMPARE(h->openerOutcomes[0].end, end);
    QVERIFY(h->messages.isEmpty());
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    const BannerViewerWindow *viewer = h->viewer();
    // An empty reason means that the opener succeeded, and then no viewer may appear.
    if (reason.isEmpty()) {
        QVERIFY(!viewer);
        return;
    }
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->findChild<QLabel *>("reasonLabel")->text(), reason + "バナーはここに表示します．");
    const QLabel *detailLabel = viewer->findChild<QLabel *>("detailLabel");
    // The detail line is hidden when there is nothing to say, and not left as an empty gap.
    QCOMPARE(detailLabel->isVisible(), !detail.isEmpty());
    QCOMPARE(detailLabel->text(), detail);
    QVERIFY(viewer->findChild<QLabel *>("pathLabel")->text().contains(h->path));
    // Over the main window, where the user looks; placed before it is shown,
    // so within the few pixels of a frame the platform adds then.
    const QPoint offCentre = viewer->frameGeometry().center() - h->window->frameGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("viewer at (%1, %2), window at (%3, %4)")
                            .arg(viewer->frameGeometry().center().x()).arg(viewer->frameGeometry().center().y())
                            .arg(h->window->frameGeometry().center().x())
                            .arg(h->window->frameGeometry().center().y())));
    QCOMPARE(viewer->findChild<QPlainTextEdit *>("bannerView")->toPlainText(),
             h->fileLines().join(QLatin1Char('\n')));
}

void TestMainWindow::viewerShowsAndCopiesTheWholeBanner()
{
    auto h = makeHarness();
    QVERIFY(h);
    // This command does nothing but fail, which is the way to bring up the viewer.
    h->opener = EditorCommand{QStringLiteral("false"), {}};
    h->setText("textBox", QStringLiteral("日本語バナー作成テスト用の文字列"));
    // The largest size in the list with 16 characters makes a banner far bigger than the screen,
    // which the scroll bar checks below rely on.
    h->setSize(200);
    h->run();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    BannerViewerWindow *viewer = h->viewer();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!viewer->windowIcon().pixmap(48, 48).isNull());
    auto *view = viewer->findChild<QPlainTextEdit *>("bannerView");
    QVERIFY(view->isReadOnly());
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
    // What the view must be is a font that draws every banner line at one
    // width, whatever fontconfig says of its spacing (Noto Sans Mono says nothing).
    const QFontMetricsF metrics(view->font());
    QStringList shown = view->toPlainText().split(u'\n');
    if (shown.last().isEmpty()) // after the last line's end
        shown.removeLast();
    QVERIFY(shown.size() > 1);
    const qreal lineWidth = metrics.horizontalAdvance(shown.first());
    // Each line is measured against the first. Equal widths in pixels keep the columns aligned
    // even though blanks and marks are different characters, and half a pixel allows for rounding.
    for (const QString &line : shown)
        QVERIFY2(qAbs(metrics.horizontalAdvance(line) - lineWidth) < 0.5,
                 qPrintable(QStringLiteral("%1 against %2: %3")
                                .arg(metrics.horizontalAdvance(line))
                                .arg(lineWidth)
                                .arg(line)));
    // Wider and taller than the screen allows the window: it scrolls both ways.
    QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QVERIFY(viewer->frameGeometry().width() <= viewer->screen()->availableGeometry().width());

    // Cleared first, so the text found afterwards can only have come from the button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(viewer->findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    const QString expected = h->fileLines().join(QLatin1Char('\n'));
    // Makes sure that the comparison covers a long text, where a shortened copy would be noticed.
    QVERIFY(expected.size() > 10000);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // The main window takes the next run meanwhile; the viewer shows its banner.
    h->setText("textBox", QStringLiteral("A"));
    h->setSize(20);
    h->run();
    // Outcomes add up over the runs of one harness, so the second run is awaited as number two.
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 2, 60000);
    // The same window is used again: a second failure must not open another viewer.
    QCOMPARE(h->viewer(), viewer);
    QCOMPARE(view->toPlainText(), h->fileLines().join(QLatin1Char('\n')));
}

void TestMainWindow::windowIsUsableWhileTheOpenerRuns_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<QString>("headline"); // empty: the viewer shows the banner

    QTest::newRow("the opener fails later: the viewer") << false << "";
    QTest::newRow("the file is gone when it fails: a message")
        << true << "エディタを起動できませんでした！";
}

void TestMainWindow::windowIsUsableWhileTheOpenerRuns()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, removeFile);
    QFETCH(QString, headline);

    auto h = makeHarness();
    QVERIFY(h);
    // The opener waits for a line on a FIFO that only the test writes, then fails.
    const QString latch = h->dir.filePath(QStringLiteral("latch"));
    QCOMPARE(::mkfifo(QFile::encodeName(latch).constData(), 0600), 0);
    // The latch's path becomes $0 and the banner's path $1. The shell stays blocked on the FIFO
    // until the test writes a line, then exits with 4, a status the test can recognise.
    h->opener = EditorCommand{QStringLiteral("sh"), {"-c", "read -r line < \"$0\"; exit 4", latch}};
    h->setText("textBox", "A");
    h->setSize(20);
    h->run();

    // This holds however slow the machine is, since the opener cannot finish before the latch is
    // released.
    QVERIFY(h->openerOutcomes.isEmpty());
    for (const QString &name : kInputControls)
        QVERIFY2(h->control(name)->isEnabled(), qPrintable(name));
    QVERIFY(h->control("textBox")->hasFocus());
    QVERIFY(!h->viewer());
    // Taken away while the opener is still running, so the viewer has no banner to read when the
    // failure arrives.
    if (removeFile)
        QVERIFY(QFile::remove(h->path));

    QFile release(latch);
    QVERIFY(release.open(QIODevice::WriteOnly)); // once the opener is reading
    // The line end is needed, as the shell's read waits for a whole line.
    QVERIFY(release.write("go\n") == 3);
    release.close();
    QTRY_COMPARE_WITH_TIMEOUT(h->openerOutcomes.size(), 1, 60000);

    QCOMPARE(h->openerOutcomes[0].end, OpenerOutcome::End::NoApplication);
    QCOMPARE(h->openerOutcomes[0].exitStatus, 4);
    if (headline.isEmpty()) {
        QVERIFY(h->messages.isEmpty());
        QVERIFY(h->viewer() && h->viewer()->isVisible());
    } else {
        QCOMPARE(h->messages.size(), 1);
        QVERIFY2(h->messages[0].text.startsWith(headline), qPrintable(h->messages[0].text));
        QVERIFY(h->messages[0].text.contains(h->path));
        QVERIFY(!h->viewer() || !h->viewer()->isVisible());
    }
#else
    QSKIP("needs a FIFO");
#endif
}

void TestMainWindow::closeMidRunKeepsOnlyCompleteLines_data()
{
    QTest::addColumn<int>("closeAfterLine");
    QTest::newRow("closed after the first line") << 1;
    QTest::newRow("closed in the middle") << 30;
}

void TestMainWindow::closeMidRunKeepsOnlyCompleteLines()
{
    QFETCH(int, closeAfterLine);
    auto h = makeHarness();
    QVERIFY(h);
    {
        // An older banner stands in the file, so the line count below also shows that none of it
        // survives. The block closes the file before the run opens it.
        QFile previous(h->path);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        QVERIFY(previous.write("the previous banner\r\n") > 0);
    }
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    h->setText("textBox", text);
    h->control<QComboBox>("sizeList")->setCurrentText("200");

    // The close request arrives as the close box's does, as an event, which
    // the run serves at its next turn of events, well within a line of 1,500 cells.
    h->onLine = [&](int lines) {
        // Queued and not called directly: the request is only posted here, after a complete line,
        // and is served while the next line is being made.
        if (lines == closeAfterLine)
            QMetaObject::invokeMethod(h->window.get(), &QWidget::close, Qt::QueuedConnection);
    };
    h->click("startButton");

    QVERIFY(!h->window->isVisible());
    QVERIFY(h->editorPaths.isEmpty());
    QVERIFY(h->messages.isEmpty());
    // A closed window must not go through the normal end of a run, which enables the controls
    // again.
    QVERIFY(!h->control("startButton")->isEnabled()); // not unlocked

    BannerSettings settings;
    settings.text = text;
    settings.fontSize = 200;
    const BannerLayout layout = bannerLayoutFor(settings, screenResolution());
    // Lines this long make sure that the close falls within a line and not between two.
    QVERIFY(layout.columnCount() > 1000);
    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // the file ends with a line end
    // The line in progress when the close came is dropped, so exactly the lines counted at the
    // request remain.
    QCOMPARE(lines.size(), closeAfterLine);
    for (const QString &line : lines)
        QCOMPARE(line.size(), layout.columnCount());
    // Hidden files are listed too, so a temporary file left beside the banner would show.
    QCOMPARE(QDir(h->dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(h->path).fileName()});

    // No handler runs after the close: not even a click on a re-enabled button.
    h->control("startButton")->setEnabled(true);
    // With the file removed, any run that still started would betray itself by writing a new one.
    QFile::remove(h->path);
    h->control<QPushButton>("startButton")->click();
    QVERIFY(!QFile::exists(h->path));
}

void TestMainWindow::endButtonClosesTheWindow()
{
    auto h = makeHarness();
    QVERIFY(h);
    h->click("quitButton");
    QVERIFY(!h->window->isVisible());
}

void TestMainWindow::fontListIsWhatTheCommandLists()
{
    auto h = makeHarness();
    QVERIFY(h);
    auto *fontList = h->control<QComboBox>("fontList");
    QStringList listed;
    for (int i = 0; i < fontList->count(); ++i)
        listed.append(fontList->itemText(i));

    // Runs the command line program as a separate process, so the two lists come from independent
    // look-ups of the fonts.
    const orvendal::testing::CommandOutcome outcome = orvendal::testing::runCommand({"--list-fonts"});
    QCOMPARE(outcome.exitCode, 0);
    QStringList printed = QString::fromUtf8(outcome.out).split(u'\n');
    QCOMPARE(printed.takeLast(), QString()); // after the last line end
    // Then the Windows names and what they stand for, which the list does not hold.
    QCOMPARE(printed.mid(0, listed.size()), listed);
    for (const QString &line : printed.mid(listed.size()))
        QVERIFY2(line.contains(QStringLiteral(" → ")), qPrintable(line));
}

void TestMainWindow::fullWidthReplacementKeepsTheProportions_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("blank");
    // How many columns one cell takes up: a full-width character is as wide as two narrow ones,
    // and the blank must match it or the columns would drift apart.
    QTest::addColumn<int>("cellColumns");
    QTest::newRow("full-width: blanks are ideographic spaces") << "＠" << "\u3000" << 2;
    QTest::newRow("narrow: blanks are spaces") << "@" << " " << 1;
}

void TestMainWindow::fullWidthReplacementKeepsTheProportions()
{
    QFETCH(QString, replacement);
    QFETCH(QString, blank);
    QFETCH(int, cellColumns);

    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", "口");
    h->setSize(20);
    h->setText("replacementBox", replacement);
    h->choose("replacementButton", true);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);

    QStringList lines = h->fileLines();
    QCOMPARE(lines.takeLast(), QString()); // after the last line end
    QCOMPARE(lines.size(), 7); // 口 at 20 points: 7 lines of 14 cells
    // The expected width is 14 * 2 = 28 columns for the full-width mark and 14 for the narrow one.
    // The result is a description of what is wrong, empty when the shape is right.
    const QString fault = orvendal::testing::shapeFault(lines, replacement, blank, 14 * cellColumns);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Creates the QApplication the widgets need before running the slots. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
