// The start-up of a plain Qt window with the same kinds and number of controls
// as Orvendal's, in the default font, placed the same and filled as much:
// what window_startup is held against. Quits at the first expose, as it does.
#include "quit_when_shown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Orvendal's places at 96 dpi: 15 twips a pixel.
QRect place(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvendal"));
    window.setFixedSize(5475 / 15, 4965 / 15);

    auto *progress = new QWidget(&window); // the progress box, hidden until a run
    progress->setGeometry(place(330, 150, 4725, 270));
    progress->hide();
    auto *text = new QLineEdit(QStringLiteral("ここに文字を入力してください"), &window);
    text->setGeometry(place(330, 540, 4725, 405));
    text->selectAll();

    auto *fontFrame = new QGroupBox(QStringLiteral("フォント"), &window);
    fontFrame->setGeometry(place(330, 1185, 4740, 1440));
    auto *fonts = new QComboBox(fontFrame);
    fonts->setGeometry(place(345, 450, 2970, 360));
    fonts->addItems(QFontDatabase::families());
    auto *sizes = new QComboBox(fontFrame);
    sizes->setGeometry(place(3600, 450, 795, 360));
    for (int points : {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200})
        sizes->addItem(QString::number(points));
    sizes->setCurrentIndex(3);
    auto *sizeLabel = new QLabel(QStringLiteral("文字の大きさ（ポイント）"), fontFrame); // never shown
    sizeLabel->setBuddy(sizes);
    sizeLabel->hide();
    (new QCheckBox(QStringLiteral("Italic （斜体）"), fontFrame))->setGeometry(place(480, 915, 1815, 330));
    (new QCheckBox(QStringLiteral("Bold （太字）"), fontFrame))->setGeometry(place(2205, 900, 1815, 330));

    auto *glyphFrame = new QGroupBox(QStringLiteral("表示に使用する文字"), &window);
    glyphFrame->setGeometry(place(330, 2910, 4740, 1065));
    auto *automatic = new QRadioButton(QStringLiteral("自動選択"), glyphFrame);
    automatic->setGeometry(place(540, 465, 1365, 330));
    automatic->setChecked(true);
    (new QRadioButton(QStringLiteral("指定する→"), glyphFrame))->setGeometry(place(2205, 480, 1695, 330));
    auto *replacement = new QLineEdit(QStringLiteral("@"), glyphFrame);
    replacement->setGeometry(place(3675, 450, 495, 360));

    auto *horizontal = new QCheckBox(QStringLiteral("横書き"), &window);
    horizontal->setGeometry(place(570, 4245, 1095, 360));
    horizontal->setChecked(true);
    (new QPushButton(QStringLiteral("はじめ～！"), &window))->setGeometry(place(1740, 4200, 1665, 450));
    (new QPushButton(QStringLiteral("おわり"), &window))->setGeometry(place(3555, 4200, 1560, 450));

    return showUntilExposed(window);
}
