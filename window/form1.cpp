/*
 * Builds the program's fixed-size main window from positions in twips and answers its keys, clicks
 * and closing. The constructor registers font substitutes, creates the controls and then fills
 * them in Form_Load, which needs them to exist. Enter takes two paths: the event filter swallows
 * it in the single-character box, while elsewhere an unhandled Enter reaches keyPressEvent and
 * clicks the start button. Every close goes through closeEvent, which sets m_closing and ends the
 * event loop.
 */
#include "form1.h"

#include "character_limit.h"
#include "font_substitutes.h"
#include "narrow_arrow_style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace orvendal {

namespace {

// At 15 twips a pixel the window is 365 by 331 pixels.
constexpr int kOuterWidthTwips = 5475;
constexpr int kOuterHeightTwips = 4965;
constexpr int kTypingLimit = 40;
constexpr int kKeyEnter = 13;

const QString kFixedSys = QStringLiteral("FixedSys");
const QString kCaption = QStringLiteral("Orvendal");

QFont DesignFont(const QString &family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

QFont CaptionFont()
{
    return DesignFont(kDesignProportionalGothic, 11.25);
}

void Tint(QWidget *widget, std::uint32_t bgr)
{
    // Base for text boxes, Button for drop-down lists drawn as buttons.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ColorFromBgr(bgr));
    palette.setColor(QPalette::Button, ColorFromBgr(bgr));
    widget->setPalette(palette);
}

}  // namespace

// CustomizeWindowHint drops Qt's default decorations, so only the hints listed here apply and
// there is no maximise button.
Form1::Form1(Form1Services services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(WithDefaults(std::move(services))),
      m_twips(TwipsScale::FromScreen())
{
    RegisterFontSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setFont(DesignFont(kFixedSys, 13.5));
    // Qt sizes the client area; the frame belongs to the window manager.
    setFixedSize(m_twips.ToPixelsX(kOuterWidthTwips), m_twips.ToPixelsY(kOuterHeightTwips));
    createControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    // Positions are relative to the widget's parent, not the window: Combo2 at 345 inside Frame2
    // at 330 starts 675 twips from the window's left edge. No layout manages these controls, so
    // nothing moves them to make room for longer text.
    const auto place = [this](QWidget *widget, const char *name, int left, int top, int width,
                              int height) {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(m_twips.ToPixels(left, top, width, height));
    };

    m_picPgs = new QWidget(this);
    place(m_picPgs, "picPgs", 330, 150, 4725, 270);
    // A plain child widget shows its parent's background unless it fills its own, so the white set
    // below would not appear without this.
    m_picPgs->setAutoFillBackground(true);
    QPalette pgsPalette = m_picPgs->palette();
    pgsPalette.setColor(QPalette::Window, ColorFromBgr(0x00FFFFFF));
    pgsPalette.setColor(QPalette::WindowText, ColorFromBgr(0x00000000));
    m_picPgs->setPalette(pgsPalette);
    m_picPgs->setFont(DesignFont(kDesignGothic, 9));
    // An explicit hide keeps the box hidden when the window is shown, which would otherwise show
    // its children too.
    m_picPgs->hide();

    m_text1 = new QLineEdit(QStringLiteral("ここに文字を入力してください"), this);
    place(m_text1, "Text1", 330, 540, 4725, 405);
    // setValidator does not take ownership, so the box is made the validator's parent and deletes
    // it.
    m_text1->setValidator(new CharacterLimitValidator(kTypingLimit, m_text1));
    Tint(m_text1, 0x00FFC0C0);

    m_frame2 = new QGroupBox(QStringLiteral("フォント"), this);
    place(m_frame2, "Frame2", 330, 1185, 4740, 1440);
    m_frame2->setFont(CaptionFont());

    m_combo2 = new QComboBox(m_frame2);
    place(m_combo2, "Combo2", 345, 450, 2970, 360);
    m_combo2->setFont(DesignFont(kDesignProportionalGothic, 12));
    Tint(m_combo2, 0x00C0FFC0);

    m_combo1 = new QComboBox(m_frame2);
    place(m_combo1, "Combo1", 3600, 450, 795, 360);
    m_combo1->setFont(DesignFont(kDesignProportionalGothic, 12));
    Tint(m_combo1, 0x00C0E0FF);
    // setStyle does not take ownership either; the window deletes the style.
    m_combo1->setStyle(new NarrowArrowStyle(this));

    m_chkItalic = new QCheckBox(QStringLiteral("Italic （斜体）"), m_frame2);
    place(m_chkItalic, "chkItalic", 480, 915, 1815, 330);
    QFont italic = CaptionFont();
    italic.setItalic(true);
    m_chkItalic->setFont(italic);

    m_chkBold = new QCheckBox(QStringLiteral("Bold （太字）"), m_frame2);
    place(m_chkBold, "chkBold", 2205, 900, 1815, 330);
    QFont bold = CaptionFont();
    bold.setBold(true);
    m_chkBold->setFont(bold);

    m_frame1 = new QGroupBox(QStringLiteral("表示に使用する文字"), this);
    place(m_frame1, "Frame1", 330, 2910, 4740, 1065);
    m_frame1->setFont(CaptionFont());

    m_optChar = new QButtonGroup(this);
    m_optChar->setObjectName(QStringLiteral("optChar"));
    auto *automatic = new QRadioButton(QStringLiteral("自動選択"), m_frame1);
    place(automatic, "optChar0", 540, 465, 1365, 330);
    auto *specify = new QRadioButton(QStringLiteral("指定する→"), m_frame1);
    place(specify, "optChar1", 2205, 480, 1695, 330);
    // These ids are what optChar_Click receives: 0 for automatic, 1 for a specified character.
    m_optChar->addButton(automatic, 0);
    m_optChar->addButton(specify, 1);
    // idClicked reports clicks by the user, not setChecked, so this does not move the focus.
    automatic->setChecked(true);
    connect(m_optChar, &QButtonGroup::idClicked, this, &Form1::optChar_Click);

    m_txtChar = new QLineEdit(QStringLiteral("@"), m_frame1);
    place(m_txtChar, "txtChar", 3675, 450, 495, 360);
    m_txtChar->setValidator(new CharacterLimitValidator(1, m_txtChar));
    m_txtChar->setAlignment(Qt::AlignCenter);
    m_txtChar->setFont(DesignFont(kDesignGothic, 11.25));
    // The filter sees key presses before the box does, which lets eventFilter withhold them.
    m_txtChar->installEventFilter(this);
    Tint(m_txtChar, 0x00FFC0FF);

    m_chkHorizontal = new QCheckBox(QStringLiteral("横書き"), this);
    place(m_chkHorizontal, "chkHorizontal", 570, 4245, 1095, 360);
    m_chkHorizontal->setFont(CaptionFont());
    m_chkHorizontal->setChecked(true);

    m_command1 = new QPushButton(QStringLiteral("はじめ～！"), this);
    place(m_command1, "Command1", 1740, 4200, 1665, 450);
    m_command1->setFont(CaptionFont());
    // Outside a dialog Qt does not route Enter to the default button; keyPressEvent does.
    m_command1->setDefault(true);
    m_command1->setAutoDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    m_command2 = new QPushButton(QStringLiteral("おわり"), this);
    place(m_command2, "Command2", 3555, 4200, 1560, 450);
    m_command2->setFont(CaptionFont());
    // With autoDefault a focused button clicks itself on Enter. Without it the key could rise to
    // keyPressEvent, which would press the start button instead of this one.
    m_command2->setAutoDefault(true);
    connect(m_command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Form_Load()
{
    // With all the sample text selected, the first key typed replaces it.
    m_text1->setSelection(0, int(m_text1->text().size()));

    m_combo1->clear();
    for (int points : {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200})
        m_combo1->addItem(QString::number(points));
    // Index 3 is 50, the size handed to the raster surface just below; changing the list of sizes
    // may move this default.
    m_combo1->setCurrentIndex(3);

    m_picture1.SetFontSize(m_combo1->currentText().toDouble());

    m_combo2->clear();
    m_combo2->addItems(m_picture1.InstalledFonts());
    // Sorted before the search below, because sorting moves entries and the index found must be
    // the final one.
    m_combo2->model()->sort(0);
    // Adding to an empty list selects its first entry; only an exact match may be selected.
    m_combo2->setCurrentIndex(-1);
    // The comparison is exact, including case. If no entry matches, the list stays at -1 with
    // nothing selected.
    const QString current = m_picture1.FontName();
    for (int i = 0; i < m_combo2->count(); ++i) {
        if (m_combo2->itemText(i) == current) {
            m_combo2->setCurrentIndex(i);
            break;
        }
    }
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show centres the window; a later one leaves it where the user moved it.
    if (!m_centred) {
        centreOnScreen();
        m_centred = true;
    }
}

void Form1::centreOnScreen()
{
    const QScreen *target = screen();
    if (!target)
        return;
    // frameGeometry includes the title bar and borders, and move places the frame's corner, so the
    // whole window is centred in the area outside the taskbar.
    QRect frame = frameGeometry();
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
}

void Form1::optChar_Click(int Index)
{
    if (Index != 1)
        return;
    m_txtChar->setFocus(Qt::OtherFocusReason);
    m_txtChar->setSelection(0, int(m_txtChar->text().size()));
}

void Form1::txtChar_KeyPress(int &KeyAscii)
{
    // Zero tells eventFilter, which reads the value back through the reference, to swallow the
    // key.
    if (KeyAscii == kKeyEnter)
        KeyAscii = 0;
}

void Form1::Command2_Click()
{
    // close() leads to closeEvent, so this button and the title bar's close button end the program
    // the same way.
    close();
}

void Form1::Form_QueryUnload()
{
    // A run in progress sees this at its next Yield and stops there.
    m_closing = true;
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload();
    event->accept();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // m_closing is never reset here, so once the window starts closing Enter cannot begin another
    // run. While the button is disabled the key goes on to the base class.
    if (enter && m_command1->isEnabled() && !m_closing) {
        m_command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtChar && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keys without text, such as the arrows, skip the handler, so front() is never called on
        // an empty string.
        if (enter || !key->text().isEmpty()) {
            // Either Enter key becomes 13, which the handler turns into 0, and the event stops
            // here without starting a run. An "A" is 65, comes back unchanged and goes on to the
            // box.
            int keyAscii = enter ? kKeyEnter : key->text().front().unicode();
            txtChar_KeyPress(keyAscii);
            if (keyAscii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvendal
