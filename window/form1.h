#pragma once

#include "design_units.h"
#include "glyph_table.h"
#include "image_surface.h"
#include "window_services.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orvendal {

struct BannerSettings;
class ProgressBar;

// The one window of the program. Handlers are named after their control and
// event; all of them run on the window's thread.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(Form1Services services = {}, QWidget *parent = nullptr);
    ~Form1() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void Form_Load();
    void centreOnScreen();

    void Command1_Click();
    void optChar_Click(int Index);
    void txtChar_KeyPress(int &KeyAscii);
    void Command2_Click();
    void Form_QueryUnload();

    // Steps of the run command, in run_command.cpp.
    bool refuseInput();
    BannerSettings gatherSettings() const;
    void lockControls();
    void unlockControls();
    void focusText1();
    void tell(QMessageBox::Icon icon, const QString &text);

    Form1Services m_services;
    TwipsScale m_twips;
    GlyphTable m_glyphTable;
    ImageSurface m_picture1; // the raster surface; never shown
    bool m_closing = false;
    bool m_centred = false;

    QWidget *m_picPgs = nullptr;
    QLineEdit *m_text1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QComboBox *m_combo1 = nullptr;
    QCheckBox *m_chkItalic = nullptr;
    QCheckBox *m_chkBold = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QButtonGroup *m_optChar = nullptr;
    QLineEdit *m_txtChar = nullptr;
    QCheckBox *m_chkHorizontal = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
};

}  // namespace orvendal
