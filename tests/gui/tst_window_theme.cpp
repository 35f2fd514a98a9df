// The tinted controls read in the desktop's theme, light or dark, enabled
// or not, whatever colours the style paints with.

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

// The contrast ratio, 1 to 21, between the area's most common colour, its
// background, and the colour that stands out most from it, its text.
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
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
        const double face = textContrast(list->grab().toImage(), field);
        QVERIFY2(face >= (running ? 3 : 4.5), qPrintable(name + QStringLiteral(": %1").arg(face)));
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
        list->hidePopup();
        QVERIFY2(popUp >= 4.5, qPrintable(name + QStringLiteral(" pop-up: %1").arg(popUp)));
        // Behind the entry's text, the list's own tint, as on its face.
        const QColor tint = list->palette().color(QPalette::Base);
        const QColor behind = shownEntry.pixelColor(1, shownEntry.height() / 2);
        if (!ownColours)
            QVERIFY2(behind == tint, qPrintable(name + QStringLiteral(" pop-up behind its text: %1, not %2")
                                                           .arg(behind.name(), tint.name())));
    }
}

QTEST_MAIN(TestWindowTheme)
#include "tst_window_theme.moc"
