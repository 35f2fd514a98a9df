// The tinted controls read in the desktop's theme, light or dark, enabled
// or not, whatever colours the style paints with; the lists show their tints
// and, open, every entry whole. Under Wine, with Windows' own style.

#include "gui/main_window.h"
#include "main_window_harness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace orvendal;
using orvendal::testing::makeHarness;

namespace {

// A dark theme's colours, as a desktop sets them for every program.
QPalette darkPalette()
{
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
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return palette;
}

// A style that, like some dark ones, paints lists and disabled text boxes in
// its own colours whatever their palette says, and pops lists up as plain lists.
class OwnColourStyle final : public QProxyStyle {
public:
    OwnColourStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !list)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionComboBox own(*list);
        own.palette.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        QProxyStyle::drawComplexControl(control, &own, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelLineEdit || (option->state & State_Enabled))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->fillRect(option->rect, QApplication::palette().color(QPalette::Disabled, QPalette::Window));
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

double luminance(const QColor &colour)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QHash<QRgb, int> colourCounts(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

// The area's most common colour: behind its text.
QColor background(const QImage &image, const QRect &area)
{
    const QHash<QRgb, int> counts = colourCounts(image, area);
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    return QColor(background);
}

// Whether the area's face, its light pixels on average, reads as the tint:
// of its hue, with at least a quarter of its saturation. Fusion lightens and
// greys a face (the pale orange nearly to white at its top); Windows'
// themed style paints a list white, whatever its palette.
bool showsTint(const QImage &image, const QRect &area, const QColor &tint, QString *shown)
{
    double red = 0, green = 0, blue = 0;
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightnessF() <= 0.5) // the text
                continue;
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++pixels;
        }
    }
    if (pixels == 0)
        return false;
    const QColor face = QColor::fromRgbF(float(red / pixels), float(green / pixels), float(blue / pixels));
    *shown = face.name();
    const int hueApart = std::abs(face.hsvHue() - tint.hsvHue());
    return face.hsvHue() >= 0 && std::min(hueApart, 360 - hueApart) <= 20
        && face.hsvSaturationF() >= tint.hsvSaturationF() / 4;
}

// The contrast ratio, 1 to 21, between the area's most common colour, its
// background, and the colour that stands out most from it, its text.
double textContrast(const QImage &image, const QRect &area)
{
    const QHash<QRgb, int> counts = colourCounts(image, area);
    const double behind = luminance(background(image, area));
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double text = luminance(QColor(it.key()));
        best = std::max(best, (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05));
    }
    return best;
}

}  // namespace

class TestWindowTheme : public QObject {
    Q_OBJECT

private slots:
    void tintedControlsReadInAnyTheme_data();
    void tintedControlsReadInAnyTheme();
};

void TestWindowTheme::tintedControlsReadInAnyTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("ownColours");
    QTest::addColumn<bool>("running"); // the controls disabled
    QTest::newRow("light theme") << false << false << false;
    QTest::newRow("light theme, during a run") << false << false << true;
    QTest::newRow("dark theme") << true << false << false;
    QTest::newRow("dark theme, during a run") << true << false << true;
    QTest::newRow("light theme, a style's own colours") << false << true << false;
    QTest::newRow("light theme, a style's own colours, during a run") << false << true << true;
    QTest::newRow("dark theme, a style's own colours") << true << true << false;
    QTest::newRow("dark theme, a style's own colours, during a run") << true << true << true;
}

void TestWindowTheme::tintedControlsReadInAnyTheme()
{
    QFETCH(bool, dark);
    QFETCH(bool, ownColours);
    QFETCH(bool, running);

    // The desktop's theme, as it is when the program starts; put back afterwards.
    const QPalette desktopPalette = QApplication::palette();
    const QString desktopStyle = QApplication::style()->name();
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(desktopPalette);
        QApplication::setStyle(desktopStyle);
    });
    if (ownColours)
        QApplication::setStyle(new OwnColourStyle);
    if (dark)
        QApplication::setPalette(darkPalette());

    auto h = makeHarness();
    QVERIFY(h);
    h->control("quitButton")->setFocus(); // no caret in the boxes
    for (const QString name : {"textBox", "replacementBox"}) {
        QLineEdit *box = h->edit(name);
        box->deselect();
        box->setEnabled(!running);
        const QImage image = box->grab().toImage();
        const double contrast = textContrast(image, box->rect().adjusted(4, 4, -4, -4));
        QVERIFY2(contrast >= (running ? 3 : 4.5), qPrintable(name + QStringLiteral(": %1").arg(contrast)));
    }
    for (const QString name : {"fontList", "sizeList"}) {
        auto *list = h->control<QComboBox>(name);
        list->setEnabled(!running);
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const QImage shownList = list->grab().toImage();
        const double face = textContrast(shownList, field);
        QVERIFY2(face >= (running ? 3 : 4.5), qPrintable(name + QStringLiteral(": %1").arg(face)));
        // Its face in its tint, whatever the style paints a list with (the
        // Windows style paints every list white), but for a dark style's own.
        const QColor tint = list->palette().color(QPalette::Base);
        QString faceColour;
        if (!(dark && ownColours))
            QVERIFY2(showsTint(shownList, field, tint, &faceColour),
                     qPrintable(name + QStringLiteral(" face: %1, not %2").arg(faceColour, tint.name())));
        if (running)
            continue;

        // An entry next to the current one, as the open list shows it.
        list->showPopup();
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QRect entry;
        for (const int row : {list->currentIndex() + 1, list->currentIndex() - 1})
            if (const QRect shown = view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
                shown.height() > entry.height())
                entry = shown;
        QVERIFY(entry.height() >= 10);
        const QImage shownEntry = view->viewport()->grab(entry).toImage();
        const double popUp = textContrast(shownEntry, QRect(QPoint(), entry.size()));
        // Every entry whole, however narrow the box: a style that opens the
        // list as a plain list makes it no wider than the box. Room for the
        // text and the margins a list's entry draws it within.
        const QFontMetrics metrics(view->font());
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        int widest = 0;
        for (int row = 0; row < list->count(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(row)) + margins);
        const int room = view->viewport()->width();
        list->hidePopup();
        QVERIFY2(popUp >= 4.5, qPrintable(name + QStringLiteral(" pop-up: %1").arg(popUp)));
        QVERIFY2(widest <= room,
                 qPrintable(name + QStringLiteral(" pop-up: %1 wide for entries %2 wide").arg(room).arg(widest)));
        // Behind the entry's text, the list's own tint, as on its face.
        const QColor behind = shownEntry.pixelColor(1, shownEntry.height() / 2);
        if (!ownColours)
            QVERIFY2(behind == tint, qPrintable(name + QStringLiteral(" pop-up behind its text: %1, not %2")
                                                           .arg(behind.name(), tint.name())));
    }
}

QTEST_MAIN(TestWindowTheme)
#include "tst_window_theme.moc"
