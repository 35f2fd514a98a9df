#include "gui/banner_viewer_window.h"

#include "desktop/banner_opener.h"
#include "engine/banner_file_format.h"
#include "filesave/banner_file_reading.h"
#include "gui/opener_failure_text.h"
#include "gui/program_icon.h"
#include "gui/viewer_placement.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace orvendal {

namespace {

// The desktop's fixed-pitch font, or where that does not say it is one (Noto
// Sans Mono declares no fixed pitch), the first family that does.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        font.setFamilies({family});
        if (QFontInfo(font).fixedPitch())
            return font;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}  // namespace

BannerViewerWindow::BannerViewerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("bannerViewer"));
    setWindowIcon(programIcon());

    // Reached with Tab before the banner, in the order read: a screen
    // reader speaks a label that has the focus.
    const auto readableLabel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus); // the flags leave it to a click
        return label;
    };
    m_reasonLabel = readableLabel("reasonLabel");
    m_detailLabel = readableLabel("detailLabel"); // what the system said, if anything
    m_pathLabel = readableLabel("pathLabel");

    m_bannerView = new QPlainTextEdit(this);
    m_bannerView->setObjectName(QStringLiteral("bannerView"));
    m_bannerView->setReadOnly(true);
    // A banner's columns line up only unbroken and in a fixed pitch.
    m_bannerView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_bannerView->setFont(fixedPitchFont());
    m_bannerView->setAccessibleName(tr("バナー"));

    m_copyButton = new QPushButton(tr("クリップボードにコピー"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    connect(m_copyButton, &QPushButton::clicked, this, &BannerViewerWindow::copyBanner);

    // Said once the banner is copied, where the focus goes: Qt 6.4 tells a
    // screen reader no new name or description in words it can speak.
    m_copiedLabel = readableLabel("copiedLabel");
    m_copiedLabel->setText(tr("コピーしました"));
    m_copiedLabel->setWordWrap(false);
    m_copiedLabel->hide();

    m_closeButton = new QPushButton(tr("閉じる"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_copiedLabel);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_reasonLabel);
    layout->addWidget(m_detailLabel);
    layout->addWidget(m_pathLabel);
    layout->addWidget(m_bannerView, 1);
    layout->addLayout(buttons);
}

BannerViewerWindow::~BannerViewerWindow() = default;

IoResult BannerViewerWindow::showBanner(const OpenerOutcome &editorFailure, const QWidget *over)
{
    const QString &path = editorFailure.path;
    // A pipe or a device has no banner to show: nothing is opened.
    const BannerFileReading read = readBannerFile(path);
    if (!read.result.ok())
        return read.result;
    // In the system's code page or in UTF-8 after its mark, with CR LF line ends.
    m_banner = bannerFileText(read.bytes);

    setWindowTitle(QStringLiteral("%1 - Orvendal").arg(QFileInfo(path).fileName()));
    m_reasonLabel->setText(tr("%1バナーはここに表示します．").arg(openerFailureReason(editorFailure)));
    const QString detail = openerFailureDetail(editorFailure);
    m_detailLabel->setText(detail);
    m_detailLabel->setVisible(!detail.isEmpty());
    m_pathLabel->setText(tr("ファイル：%1").arg(QDir::toNativeSeparators(path)));
    m_bannerView->setPlainText(m_banner);
    m_copiedLabel->hide(); // it was said of the banner before

    // As large as the banner, within most of the screen; beyond that it scrolls.
    const QFontMetrics metrics(m_bannerView->font());
    const QStringList lines = m_banner.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int edges = 2 * (m_bannerView->frameWidth() + int(m_bannerView->document()->documentMargin()))
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize view(width + edges, int(lines.size()) * metrics.lineSpacing() + edges);
    const QMargins margins = layout()->contentsMargins();
    QSize wanted(view.width() + margins.left() + margins.right(),
                 sizeHint().height() - m_bannerView->sizeHint().height() + view.height());
    if (const QScreen *target = screen())
        wanted = wanted.boundedTo(target->availableGeometry().size() * 3 / 4);
    resize(wanted.expandedTo(QSize(480, 320)));
    if (over) {
        const QScreen *target = over->screen();
        const QRect free = target ? target->availableGeometry() : QRect(over->frameGeometry().topLeft(), size());
        move(viewerFrameTopLeft(free, over->frameGeometry(), frameGeometry().size()));
    }

    show();
    raise();
    activateWindow();
    m_reasonLabel->setFocus(Qt::ActiveWindowFocusReason);
    return IoResult::success(path);
}

void BannerViewerWindow::copyBanner()
{
    QGuiApplication::clipboard()->setText(m_banner);
    m_copiedLabel->show();
    m_copiedLabel->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvendal
