#pragma once

#include "gui/twips_scale.h"
#include "render/image_renderer.h"
#include "gui/window_services.h"

#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMargins;
class QPushButton;

namespace orvendal {

struct BannerSettings;
class BannerViewerWindow;
class ChoiceList;
class ProgressBox;

// The one window of the program: it gathers the settings, hands them to the
// engine's run and shows the outcome. Everything runs on the window's thread.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void fillLists();
    // The frame's borders around the client area, title bar included.
    void centreOnScreen(const QMargins &frame);

    void startRun();
    void focusReplacementWhenChosen(int choice);
    void quit();
    void endProgram();

    BannerSettings gatherSettings() const;
    // What a run disables, in the order it does.
    QList<QWidget *> inputControls() const;
    void setRunning(bool running);
    void focusTextBox();
    void tell(QMessageBox::Icon icon, const QString &text);
    void showInViewer(const OpenerOutcome &editorFailure);

    // The glyph choice's buttons.
    static constexpr int kAutoChoice = 0;
    static constexpr int kReplacementChoice = 1;

    MainWindowServices m_services;
    TwipsScale m_twips;
    ImageRenderer m_renderer; // draws the banners; never shown
    bool m_closing = false;
    bool m_centred = false;
    bool m_toldWhereBannerWent = false;
    std::optional<quint64> m_lastStartPress; // the event's time, in ms

    ProgressBox *m_progressBox = nullptr;
    QLineEdit *m_textBox = nullptr;
    QGroupBox *m_fontFrame = nullptr;
    ChoiceList *m_fontList = nullptr;
    ChoiceList *m_sizeList = nullptr;
    QCheckBox *m_italicBox = nullptr;
    QCheckBox *m_boldBox = nullptr;
    QGroupBox *m_glyphFrame = nullptr;
    QButtonGroup *m_glyphChoice = nullptr;
    QLineEdit *m_replacementBox = nullptr;
    QCheckBox *m_horizontalBox = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    std::unique_ptr<BannerViewerWindow> m_viewer; // made when an editor first fails
};

}  // namespace orvendal
