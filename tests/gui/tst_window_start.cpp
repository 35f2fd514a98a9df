// The window as it opens: its size and place, its captions in either
// language, its lists and the choices made before the user makes any.

#include "banner_process.h"
#include "render/font_families.h"
#include "gui/main_window.h"
#include "main_window_harness.h"
#include "app/program_translations.h"
#include "gui/window_centring.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace orvendal;
using orvendal::testing::kWindowTitle;
using orvendal::testing::makeHarness;

// Opens the window through the harness and reads its state without starting a run. The expected
// values are partly fixed here, such as sizes and captions, and partly taken from elsewhere in the
// program: the font list is held against the family functions and against what the command prints.
// The centring rule is tested on its own, as a function of two rectangles' measures, so that
// screens and frames the test machine does not have can be tried.
class TestWindowStart : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaults();
    void captionsAreExact_data();
    void captionsAreExact();
    void frameIsCentredOnTheFreeArea_data();
    void frameIsCentredOnTheFreeArea();
    void fontListIsWhatTheCommandLists();
};

void TestWindowStart::startsWithTheDefaults()
{
    auto h = makeHarness();
    QVERIFY(h);
    MainWindow &window = *h->window;
    QCOMPARE(window.windowTitle(), kWindowTitle);
    // The icon the launcher names, drawn from the SVG built into the program.
    QVERIFY(!window.windowIcon().pixmap(48, 48).isNull());
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the fixed
    // places of its controls rely on that.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.size(), QSize(365, 331)); // 5475 x 4965 twips at 15 twips per pixel
    // The frame, title bar included, is what gets centred. One pixel of difference is allowed,
    // over both directions together, because whole-pixel centres are rounded.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    QVERIFY2((window.frameGeometry().center() - screenCentre).manhattanLength() <= 1,
             "the window is centred on the screen");

    // The prompt is real text in the box, not a placeholder, and starts out selected so that the
    // first key typed replaces it.
    auto *textBox = h->control<QLineEdit>("textBox");
    QCOMPARE(textBox->text(), QStringLiteral("ここに文字を入力してください"));
    QCOMPARE(textBox->selectedText(), textBox->text());
    QVERIFY(textBox->hasFocus());

    auto *sizeList = h->control<QComboBox>("sizeList");
    QStringList sizes;
    for (int i = 0; i < sizeList->count(); ++i)
        sizes.append(sizeList->itemText(i));
    // Steps of ten up to 150, then a jump to 200. The order counts as well as the values.
    QCOMPARE(sizes, QString("20 30 40 50 60 70 80 90 100 110 120 130 140 150 200").split(' '));
    QCOMPARE(sizeList->currentText(), QStringLiteral("50"));

    // The list holds every installed face, in the language's order, with the
    // default gothic's stand-in selected.
    auto *fontList = h->control<QComboBox>("fontList");
    // Compared twice: with the program's own list for its contents, and with a sorted copy of
    // itself for its order.
    QStringList fonts;
    for (int i = 0; i < fontList->count(); ++i)
        fonts.append(fontList->itemText(i));
    QCOMPARE(fonts, choosableFamilies());
    QCOMPARE(fonts, collated(fonts));
    QCOMPARE(fontList->currentText(), QStringLiteral("IPAGothic"));

    QVERIFY(h->control<QAbstractButton>("horizontalBox")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("italicBox")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("boldBox")->isChecked());
    QVERIFY(h->control<QAbstractButton>("autoGlyphButton")->isChecked());
    QVERIFY(!h->control<QAbstractButton>("replacementButton")->isChecked());
    QCOMPARE(h->control<QLineEdit>("replacementBox")->text(), QStringLiteral("@"));
    // isHidden() tells whether the bar itself was hidden, whatever the state of its parents, where
    // a false isVisible() could also come from a window not yet shown.
    QVERIFY(h->control("progressBox")->isHidden());
    QVERIFY(h->control<QPushButton>("startButton")->isDefault());
}

// The first string in a row is the control's object name, the key the harness finds it by. The
// Japanese caption is the one expected under the C locale.
void TestWindowStart::captionsAreExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("english"); // on an English desktop
    QTest::newRow("text box prompt") << "textBox" << "ここに文字を入力してください" << "Type your text here";
    QTest::newRow("font frame") << "fontFrame" << "フォント" << "Font";
    QTest::newRow("italic") << "italicBox" << "Italic （斜体）" << "Italic";
    QTest::newRow("bold") << "boldBox" << "Bold （太字）" << "Bold";
    QTest::newRow("glyph frame") << "glyphFrame" << "表示に使用する文字" << "Characters to draw with";
    QTest::newRow("automatic glyphs") << "autoGlyphButton" << "自動選択" << "Auto";
    QTest::newRow("replacement choice") << "replacementButton" << "指定する→" << "Specify →";
    QTest::newRow("horizontal writing") << "horizontalBox" << "横書き" << "Horizontal";
    QTest::newRow("start") << "startButton" << "はじめ～！" << "Start!";
    QTest::newRow("end") << "quitButton" << "おわり" << "Quit";
}

void TestWindowStart::captionsAreExact()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, english);
    // Each whole in the window's fixed layout, in either language.
    for (const auto &[locale, expected] : {std::pair{QLocale::c(), caption}, std::pair{QLocale("en_US"), english}}) {
        // Made before the harness, so that the translations are in place when the window builds
        // its captions, and destroyed after it, at the end of the same pass.
        const ProgramTranslations translations(locale);
        auto h = makeHarness();
        QVERIFY(h);
        QVERIFY(h->control(name));
        QCOMPARE(h->caption(name), expected);
        QVERIFY2(h->captionFits(name), qPrintable(expected));
    }
}

void TestWindowStart::frameIsCentredOnTheFreeArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // Half of the free space goes on each side, rounded down: (1280 - 365) / 2 = 457.5 gives 457,
    // and (1024 - 331) / 2 = 346.5 gives 346.
    QTest::newRow("before the window manager frames it")
        << QRect(0, 0, 1280, 1024) << QSize(365, 331) << QPoint(457, 346);
    QTest::newRow("with a title bar and borders")
        << QRect(0, 0, 1280, 1024) << QSize(367, 352) << QPoint(456, 336);
    // The free area's own origin is added: 32 + (992 - 352) / 2 = 352. The second screen works the
    // same way across, with 1280 + 776 = 2056.
    QTest::newRow("below a panel") << QRect(0, 32, 1280, 992) << QSize(367, 352) << QPoint(456, 352);
    QTest::newRow("on a second screen") << QRect(1280, 0, 1920, 1080) << QSize(367, 352) << QPoint(2056, 364);
    // Centring alone would give a top of 24 - 56 = -32 and a negative left edge. Both are held at
    // the area's corner instead.
    QTest::newRow("larger than the screen: the title bar stays on it")
        << QRect(0, 24, 320, 240) << QSize(367, 352) << QPoint(0, 24);
}

void TestWindowStart::frameIsCentredOnTheFreeArea()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QTEST(centredFrameTopLeft(available, frame), "topLeft");
}

void TestWindowStart::fontListIsWhatTheCommandLists()
{
    auto h = makeHarness();
    QVERIFY(h);
    auto *fontList = h->control<QComboBox>("fontList");
    QStringList listed;
    for (int i = 0; i < fontList->count(); ++i)
        listed.append(fontList->itemText(i));

    // The command runs as a process of its own on the same machine, so both lists come from the
    // same installed fonts.
    const orvendal::testing::CommandOutcome outcome = orvendal::testing::runCommand({"--list-fonts"});
    QCOMPARE(outcome.exitCode, 0);
    QStringList printed = QString::fromUtf8(outcome.out).split(u'\n');
    QCOMPARE(printed.takeLast(), QString()); // after the last line end
    // Then the Windows names and what they stand for, which the list does not hold.
    QCOMPARE(printed.mid(0, listed.size()), listed);
    // The lines after the window's fonts must be pairs with an arrow, so a family that the command
    // lists and the window lacks fails here. With no lines left, the loop has nothing to check.
    for (const QString &line : printed.mid(listed.size()))
        QVERIFY2(line.contains(QStringLiteral(" → ")), qPrintable(line));
}

QTEST_MAIN(TestWindowStart)
#include "tst_window_start.moc"
