// Form1::Command1_Click, the one place where the window and the engine meet.
#include "form1.h"

#include "banner_file.h"
#include "blank_banner.h"
#include "banner_settings.h"
#include "generate_loop.h"
#include "progress_bar.h"
#include "run_setup.h"
#include "termination_signals.h"
#include "text_characters.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace orvendal {

namespace {

// Inclusive limit: a text of 25 characters passes refuseInput, one of 26 is refused.
constexpr int kTextLimit = 25;
const QString kTitle = QStringLiteral("Orvendal");

// The banner file, reporting each line it took to whoever paces the run.
class ReportingLineSink final : public LineSink {
public:
    // Both arguments are kept by reference, so the file and the callback must outlive the sink.
    // Command1_Click declares the file before it, and the callback belongs to m_services.
    ReportingLineSink(BannerFile &file, const LineWritten &report) : m_file(file), m_report(report) {}

    bool TakeLine(const QString &line) override
    {
        // A line the file refuses is neither counted nor reported.
        if (!m_file.TakeLine(line))
            return false;
        // The callback is optional. The count goes up first, so the first line is reported as 1.
        if (m_report)
            m_report(++m_lines);
        return true;
    }

private:
    BannerFile &m_file;
    const LineWritten &m_report;
    int m_lines = 0;
};

// What happened, where, the system's reason, and what the user can do about it.
QString FailureText(const QString &what, const IoResult &result, const QString &advice)
{
    return what + QLatin1Char('\n') + result.path + QStringLiteral("\n（") + result.reason
        + QStringLiteral("）\n") + advice;
}

}  // namespace

void Form1::Command1_Click()
{
    // m_closing is tested first, so a window on its way out shows no message from refuseInput.
    if (m_closing || refuseInput())
        return;

    // Taken once, before the run: everything below uses this copy and not the controls.
    const BannerSettings settings = gatherSettings();
    FillGlyphTable(m_glyphTable, settings);
    SetSurfaceFont(m_picture1, settings);

    // Command1 is disabled along with the rest, so a click handled during the run cannot start a
    // second one.
    lockControls();
    BannerFile file;
    // If opening fails, the run is skipped and the failure is told below, once the controls are
    // back.
    IoResult written = file.OpenBannerFile(m_services.bannerFilePath);
    GenerateResult result;
    if (written.ok()) {
        // The bar gets the address of m_closing, not its value, so a close during the run is
        // visible to it.
        ProgressBar bar(m_picPgs, &m_closing, m_services.eventInterval);
        ReportingLineSink lines(file, m_services.lineWritten);
        result = GenerateWith(settings, m_glyphTable, m_picture1, lines, bar);
        if (result.outcome == GenerateOutcome::SinkFailed) {
            // The previous banner stays as it was.
            file.DiscardBannerFile();
            written = file.status();
        } else {
            // A stopped run keeps the lines it finished, as a whole file.
            written = file.CloseBannerFile();
        }
        // The window is going away: do nothing more.
        if (result.outcome == GenerateOutcome::Stopped || m_closing || TerminationRequested()) {
            // A run can stop before the window has begun to close, so the close is started here.
            // The controls stay locked on this path.
            if (!m_closing)
                close();
            return;
        }
    }
    // This comes before focusText1, because a disabled widget cannot take the focus.
    unlockControls();
    focusText1();

    // Failures to open, write and close all arrive here in the same variable.
    if (!written.ok()) {
        tell(QMessageBox::Warning,
             FailureText(QStringLiteral("ファイルを書き込めませんでした！"), written,
                         QStringLiteral("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてから、"
                                        "もう一度はじめてください．")));
        return;
    }
    // A blank banner is still a finished file, so the editor opens after the message.
    if (IsBlankBanner(settings.text, result))
        tell(QMessageBox::Information, BlankBannerMessage(m_picture1.FontName()));
    const IoResult shown = m_services.launchEditor(written.path);
    if (!shown.ok())
        tell(QMessageBox::Warning,
             FailureText(QStringLiteral("エディタを起動できませんでした！"), shown,
                         QStringLiteral("ファイルはできています．テキストエディタで開いてください．")));
}

// Returns true after telling the user about the first problem found and moving the focus to the
// field to correct.
bool Form1::refuseInput()
{
    const QString text = m_text1->text();
    if (CharacterCount(text) > kTextLimit) {
        tell(QMessageBox::Information, QStringLiteral("文字列が長すぎます！"));
        m_text1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (text.isEmpty()) {
        tell(QMessageBox::Information, QStringLiteral("文字列を入力してください！"));
        m_text1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The replacement matters only while button 1 is checked; otherwise the field may be empty.
    if (m_optChar->checkedId() == 1 && m_txtChar->text().isEmpty()) {
        tell(QMessageBox::Information, QStringLiteral("置き換えキャラクタを指定してください．！"));
        m_txtChar->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

BannerSettings Form1::gatherSettings() const
{
    BannerSettings settings;
    settings.text = m_text1->text();
    // Any id other than 0 means Specified, including the -1 that QButtonGroup gives when nothing
    // is checked.
    settings.glyphMode = m_optChar->checkedId() == 0 ? GlyphMode::Auto : GlyphMode::Specified;
    // Only the first item is used, and a space stands in when there is none. After refuseInput
    // that can happen only if button 1 is not checked.
    settings.replacement = SplitCharacters(m_txtChar->text()).value(0, QStringLiteral(" "));
    // Text that is not a number gives 0.
    settings.fontSize = m_combo1->currentText().toDouble();
    settings.fontName = m_combo2->currentText();
    settings.italic = m_chkItalic->isChecked();
    settings.bold = m_chkBold->isChecked();
    settings.horizontal = m_chkHorizontal->isChecked();
    return settings;
}

void Form1::lockControls()
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_text1, m_txtChar, m_combo1, m_combo2, m_command1, m_command2,
             m_optChar->button(0), m_optChar->button(1), m_chkHorizontal, m_chkItalic, m_chkBold,
             m_frame1, m_frame2})
        control->setEnabled(false);
    m_picPgs->show();
}

void Form1::unlockControls()
{
    // The same controls as in lockControls: one missing here would stay disabled after a run.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_command1, m_combo1, m_combo2, m_command2, m_text1, m_txtChar,
             m_optChar->button(0), m_optChar->button(1), m_chkHorizontal, m_chkItalic, m_chkBold,
             m_frame1, m_frame2})
        control->setEnabled(true);
    m_picPgs->hide();
}

void Form1::focusText1()
{
    m_text1->setFocus(Qt::OtherFocusReason);
    // Selects the whole text, so typing replaces it. Both size and setSelection count UTF-16
    // units.
    m_text1->setSelection(0, int(m_text1->text().size()));
}

void Form1::tell(QMessageBox::Icon icon, const QString &text)
{
    m_services.showMessage(this, Message{icon, kTitle, text});
}

}  // namespace orvendal
