#include "gui/main_window.h"

#include "filesave/banner_file.h"
#include "filesave/write_failure_advice.h"
#include "desktop/banner_location.h"
#include "engine/banner_settings.h"
#include "gui/banner_viewer_window.h"
#include "engine/blank_banner.h"
#include "gui/caption_fit.h"
#include "gui/character_limit.h"
#include "gui/choice_list.h"
#include "gui/choice_list_accessible.h"
#include "gui/control_tint.h"
#include "engine/display_width.h"
#include "render/font_families.h"
#include "render/font_substitutes.h"
#include "render/installed_glyphs.h"
#include "gui/frame_extents_watch.h"
#include "gui/narrow_arrow_style.h"
#include "gui/opener_failure_text.h"
#include "gui/program_icon.h"
#include "gui/progress_box.h"
#include "gui/run_progress.h"
#include "engine/drawing_failure_message.h"
#include "engine/missing_glyphs_message.h"
#include "render/platform_rendering.h"
#include "engine/settings_rules.h"
#include "gui/size_choices.h"
#include "desktop/termination_signals.h"
#include "gui/window_centring.h"
#include "gui/window_fonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleHints>

namespace orvendal {

namespace {

constexpr int kOuterWidthTwips = 5475;
constexpr int kOuterHeightTwips = 4965;

const QString kCaption = QStringLiteral("Orvendal");

// What happened, where, the system's reason, and what the user can do about it.
QString failureText(const QString &what, const IoResult &result, const QString &advice)
{
    return MainWindow::tr("%1\n%2\n（%3）\n%4").arg(what, result.shownPath(), result.reason, advice);
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(withDefaults(std::move(services))),
      m_twips(TwipsScale::fromScreen())
{
    registerFontSubstitutes();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(kCaption);
    setWindowIcon(programIcon());
    setFont(windowFont());
    // Qt sizes the client area; the frame belongs to the window manager.
    setFixedSize(m_twips.toPixelsX(kOuterWidthTwips), m_twips.toPixelsY(kOuterHeightTwips));
    createControls();
    fillLists();
    // Every key press of the program, message boxes included, passes eventFilter.
    QCoreApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    const auto place = [this](QWidget *widget, const char *name, int left, int top, int width,
                              int height) {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(m_twips.toPixels(left, top, width, height));
    };

    m_progressBox = new ProgressBox(this);
    place(m_progressBox, "progressBox", 330, 150, 4725, 270);
    m_progressBox->hide();

    // Each control gets its font before its text: laid out once, in that font.
    // (A line edit lays out the text it is made with in the default font.)
    m_textBox = new QLineEdit(this);
    place(m_textBox, "textBox", 330, 540, 4725, 405);
    m_textBox->setText(tr("ここに文字を入力してください"));
    m_textBox->setValidator(new CharacterLimitValidator(kTypingLimit, m_textBox));
    tintTextBox(m_textBox, 0x00FFC0C0);
    // A screen reader's names: the captions stay as they are, and these boxes have none.
    m_textBox->setAccessibleName(tr("バナーにする文字列"));

    m_fontFrame = new QGroupBox(this);
    place(m_fontFrame, "fontFrame", 330, 1185, 4740, 1440);
    m_fontFrame->setFont(captionFont());
    m_fontFrame->setTitle(tr("フォント"));

    m_fontList = new ChoiceList(m_fontFrame);
    place(m_fontList, "fontList", 345, 450, 2970, 360);
    m_fontList->setFont(listFont());
    m_fontList->setTint(0x00C0FFC0);

    m_sizeList = new ChoiceList(m_fontFrame);
    place(m_sizeList, "sizeList", 3600, 450, 795, 360);
    m_sizeList->setFont(listFont());
    m_sizeList->setStyle(new NarrowArrowStyle(this));
    m_sizeList->setTint(0x00C0E0FF);
    // Else named after its group, like the font list. On Linux Qt reads a
    // list's name from the labels pointing at it (its own is its value): one
    // that is never shown says the same.
    const QString sizeListName = tr("文字の大きさ（ポイント）");
    auto *sizeListLabel = new QLabel(sizeListName, m_fontFrame);
    sizeListLabel->setBuddy(m_sizeList);
    sizeListLabel->hide();
    auto *fontListLabel = new QLabel(tr("フォント名"), m_fontFrame);
    fontListLabel->setBuddy(m_fontList);
    fontListLabel->hide();
    makeChoiceListReadable(m_fontList);
    makeChoiceListReadable(m_sizeList);

    m_italicBox = new QCheckBox(tr("Italic （斜体）"), m_fontFrame);
    place(m_italicBox, "italicBox", 480, 915, 1815, 330);
    QFont italic = captionFont();
    italic.setItalic(true);
    m_italicBox->setFont(italic);

    m_boldBox = new QCheckBox(tr("Bold （太字）"), m_fontFrame);
    place(m_boldBox, "boldBox", 2205, 900, 1815, 330);
    QFont bold = captionFont();
    bold.setBold(true);
    m_boldBox->setFont(bold);

    m_glyphFrame = new QGroupBox(this);
    place(m_glyphFrame, "glyphFrame", 330, 2910, 4740, 1065);
    m_glyphFrame->setFont(captionFont());
    m_glyphFrame->setTitle(tr("表示に使用する文字"));

    m_glyphChoice = new QButtonGroup(this);
    m_glyphChoice->setObjectName(QStringLiteral("glyphChoice"));
    auto *automatic = new QRadioButton(tr("自動選択"), m_glyphFrame);
    place(automatic, "autoGlyphButton", 540, 465, 1365, 330);
    auto *specify = new QRadioButton(tr("指定する→"), m_glyphFrame);
    place(specify, "replacementButton", 2205, 480, 1695, 330);
    m_glyphChoice->addButton(automatic, kAutoChoice);
    m_glyphChoice->addButton(specify, kReplacementChoice);
    automatic->setChecked(true);
    connect(m_glyphChoice, &QButtonGroup::idClicked, this, &MainWindow::focusReplacementWhenChosen);

    m_replacementBox = new QLineEdit(m_glyphFrame);
    place(m_replacementBox, "replacementBox", 3675, 450, 495, 360);
    m_replacementBox->setFont(replacementBoxFont());
    m_replacementBox->setText(kDefaultReplacement);
    m_replacementBox->setValidator(new CharacterLimitValidator(1, m_replacementBox));
    m_replacementBox->setAlignment(Qt::AlignCenter);
    tintTextBox(m_replacementBox, 0x00FFC0FF);
    m_replacementBox->setAccessibleName(tr("置き換えキャラクタ"));

    m_horizontalBox = new QCheckBox(tr("横書き"), this);
    place(m_horizontalBox, "horizontalBox", 570, 4245, 1095, 360);
    m_horizontalBox->setFont(captionFont());
    // A longer caption in the program's language ("Horizontal") takes the
    // margin on its left, as far as the frames' edge, before it is condensed.
    if (m_horizontalBox->sizeHint().width() > m_horizontalBox->width())
        place(m_horizontalBox, "horizontalBox", 330, 4245, 1665 - 330, 360);
    fitCaption(m_horizontalBox, m_horizontalBox->width());
    m_horizontalBox->setChecked(true);

    m_startButton = new QPushButton(tr("はじめ～！"), this);
    place(m_startButton, "startButton", 1740, 4200, 1665, 450);
    m_startButton->setFont(captionFont());
    // Outside a dialog Qt does not route Enter to the default button; keyPressEvent does.
    m_startButton->setDefault(true);
    m_startButton->setAutoDefault(true);
    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::startRun);

    m_quitButton = new QPushButton(tr("おわり"), this);
    place(m_quitButton, "quitButton", 3555, 4200, 1560, 450);
    m_quitButton->setFont(captionFont());
    m_quitButton->setAutoDefault(true);
    connect(m_quitButton, &QPushButton::clicked, this, &MainWindow::quit);
}

void MainWindow::fillLists()
{
    m_textBox->setSelection(0, int(m_textBox->text().size()));

    m_sizeList->clear();
    for (int points : sizeChoices())
        m_sizeList->addItem(QString::number(points));
    m_sizeList->setCurrentIndex(defaultSizeIndex());

    m_fontList->clear();
    m_fontList->addItems(choosableFamilies()); // in the order orvendal-banner --list-fonts prints
    // Adding to an empty list selects its first entry. Only the family the
    // renderer finds for the default gothic may be selected, and only when it
    // is the gothic or one of its stand-ins: no font is chosen for the user.
    // A stand-in listed under the name it was found by is that family; only
    // another name (a foundry's, the user's language's) needs the font loaded.
    constexpr Qt::MatchFlags exactly = Qt::MatchFixedString | Qt::MatchCaseSensitive;
    int index = m_fontList->findText(installedFamilyFor(kDefaultGothic), exactly);
    if (index < 0) {
        FontRequest defaultFont;
        defaultFont.points = m_sizeList->currentText().toDouble();
        m_renderer.setFont(defaultFont);
        const QString current = m_renderer.fontFamily();
        index = m_fontList->findText(current, exactly);
        if (index < 0 && current.endsWith(u']')) // listed once, without the foundry Qt names it with
            index = m_fontList->findText(current.left(current.lastIndexOf(QLatin1String(" ["))), exactly);
    }
    m_fontList->setCurrentIndex(standsForDefaultGothic(m_fontList->itemText(index)) ? index : -1);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    // A Wayland compositor places windows itself.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    centreOnScreen(QMargins(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom()));
    // An X11 window manager frames the window only now; centred again with
    // each frame it gives it. A move by the user leaves the frame as it is.
    FrameExtentsWatch::watch(windowHandle(), [this](const QMargins &frame) { centreOnScreen(frame); }, this);
}

void MainWindow::centreOnScreen(const QMargins &frame)
{
    const QScreen *target = screen();
    if (!target)
        return;
    const QSize frameSize = size().grownBy(frame);
    const QPoint frameTopLeft = centredFrameTopLeft(target->availableGeometry(), frameSize);
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void MainWindow::focusReplacementWhenChosen(int choice)
{
    // So that the next key typed replaces the character. Chosen with an
    // arrow key, the button is clicked before Qt gives it the focus: the box
    // takes it once Qt has.
    if (choice != kReplacementChoice)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_glyphChoice->checkedId() != kReplacementChoice || !m_replacementBox->isEnabled())
                return;
            m_replacementBox->setFocus(Qt::OtherFocusReason);
            m_replacementBox->setSelection(0, int(m_replacementBox->text().size()));
        },
        Qt::QueuedConnection);
}

void MainWindow::quit()
{
    close();
}

void MainWindow::endProgram()
{
    // A run in progress sees this at its next yield and stops there.
    m_closing = true;
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_startButton->isEnabled() && !m_closing) {
        m_startButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A double or triple click is one press, as a held Enter is: the clicks
    // after the first come within the double-click interval, by the events'
    // own times, and start nothing.
    if (watched == m_startButton
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool again = event->type() == QEvent::MouseButtonDblClick
            || (m_lastStartPress && mouse->timestamp() - *m_lastStartPress
                    < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
        m_lastStartPress = mouse->timestamp();
        if (again)
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A held Enter repeats: one press is one run, or one message that
        // stays until Enter is pressed again.
        if (enter && key->isAutoRepeat())
            return true;
        // The replacement box holds one character: Enter there neither breaks
        // the line nor starts a run.
        if (enter && watched == m_replacementBox)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::startRun()
{
    if (m_closing)
        return;
    const BannerSettings settings = gatherSettings();
    if (const std::optional<SettingsRefusal> refusal = checkSettings(settings)) {
        tell(QMessageBox::Information, refusal->message);
        (refusal->error == SettingsError::ReplacementMissing || refusal->error == SettingsError::ReplacementOverlong
             ? m_replacementBox
             : m_textBox)
            ->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every character would be a box: nothing to make a banner of. (A test's
    // own renderer draws without the system's fonts.)
    if (!m_services.renderer && !anyFontInstalled()) {
        tell(QMessageBox::Warning, noFontInstalledMessage());
        return;
    }

    // Made for each banner: the documents folder may have been removed meanwhile.
    if (const IoResult folder = makeFoldersFor(m_services.bannerFilePath); !folder.ok()) {
        tell(QMessageBox::Warning,
             failureText(tr("フォルダを作れませんでした！"), folder,
                         tr("フォルダを作れる場所か、書き込めるかを確かめてから、もう一度はじめてください．")));
        return;
    }
    setRunning(true);
    RunProgress progress(*m_progressBox, &m_closing, m_services.eventInterval);
    TextRenderer &renderer = m_services.renderer ? *m_services.renderer : m_renderer;
    const BannerFileOutcome outcome =
        writeBannerFile(m_services.bannerFilePath, settings, renderer, progress, m_services.lineWritten);
    // The window is going away, and the lines finished so far are the file: do nothing more.
    if (outcome.run.outcome == RunOutcome::Stopped || m_closing || terminationRequested()) {
        if (!m_closing)
            close();
        return;
    }
    setRunning(false);
    focusTextBox();

    // Nothing was drawn, and the previous banner stays.
    if (const std::optional<QString> failure = drawingFailureMessage(outcome.run)) {
        tell(QMessageBox::Warning, *failure);
        return;
    }
    if (!outcome.ok()) {
        tell(QMessageBox::Warning, failureText(tr("ファイルを書き込めませんでした！"), outcome.file,
                                               writeFailureAdvice(outcome.file, AdviceEnding::StartAgain)));
        return;
    }
    if (const std::optional<QString> blank = blankBannerNotice(settings, outcome.run, renderer.fontFamily()))
        tell(QMessageBox::Information, *blank);
    if (const QStringList missing = renderer.charactersWithoutGlyphs(settings.text); !missing.isEmpty())
        tell(QMessageBox::Information, missingGlyphsMessage(missing, emojiFontPackage()));
    // Once: the user looks for the banner beside the program, and the editor
    // may show only its name.
    if (!m_services.unwritableProgramFolder.isEmpty() && !m_toldWhereBannerWent) {
        m_toldWhereBannerWent = true;
        tell(QMessageBox::Information,
             tr("プログラムのフォルダ（%1）には書き込めないので、バナーはドキュメントフォルダに書きました：\n%2")
                 .arg(m_services.unwritableProgramFolder, outcome.file.shownPath()));
    }
    // The opener ends when it likes; the window goes on meanwhile.
    m_services.launchEditor(outcome.file.path, [window = QPointer<MainWindow>(this)](const OpenerOutcome &opened) {
        if (window && !opened.ok())
            window->showInViewer(opened);
    });
}

void MainWindow::showInViewer(const OpenerOutcome &editorFailure)
{
    if (m_closing)
        return;
    if (!m_viewer)
        m_viewer = std::make_unique<BannerViewerWindow>();
    if (const IoResult shown = m_viewer->showBanner(editorFailure, this); !shown.ok())
        tell(QMessageBox::Warning,
             failureText(tr("エディタを起動できませんでした！"),
                         IoResult::failure(editorFailure.path, openerFailureReason(editorFailure)),
                         shown.kind == IoResult::Kind::NotRegularFile
                             ? tr("バナーはファイルではなく、パイプかデバイスに書き出しました．表示するものはありません．")
                             : tr("ファイルはできています．テキストエディタで開いてください．")));
}

BannerSettings MainWindow::gatherSettings() const
{
    BannerSettings settings;
    settings.text = m_textBox->text();
    settings.glyphMode = m_glyphChoice->checkedId() == kAutoChoice ? GlyphMode::Auto : GlyphMode::Specified;
    settings.replacement = m_replacementBox->text();
    settings.ambiguousWidth = ambiguousWidthIn(*m_services.locale);
    settings.fontSize = m_sizeList->currentText().toDouble();
    settings.fontName = m_fontList->currentText();
    settings.italic = m_italicBox->isChecked();
    settings.bold = m_boldBox->isChecked();
    settings.horizontal = m_horizontalBox->isChecked();
    return settings;
}

QList<QWidget *> MainWindow::inputControls() const
{
    return {m_textBox, m_replacementBox, m_sizeList, m_fontList, m_startButton, m_quitButton,
            m_glyphChoice->button(kAutoChoice), m_glyphChoice->button(kReplacementChoice),
            m_horizontalBox, m_italicBox, m_boldBox, m_glyphFrame, m_fontFrame};
}

void MainWindow::setRunning(bool running)
{
    // Nothing the user could change may move while a run reads it, nor start a second one.
    for (QWidget *control : inputControls())
        control->setEnabled(!running);
    m_progressBox->reset();
    m_progressBox->setVisible(running);
}

void MainWindow::focusTextBox()
{
    m_textBox->setFocus(Qt::OtherFocusReason);
    m_textBox->setSelection(0, int(m_textBox->text().size()));
}

void MainWindow::tell(QMessageBox::Icon icon, const QString &text)
{
    m_services.showMessage(this, Message{icon, kCaption, text});
}

}  // namespace orvendal
