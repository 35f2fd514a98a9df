#include "progress_bar.h"

#include "twips_scale.h"
#include "font_substitutes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <limits>

namespace orvendal {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
constexpr double kLabelTopTwips = 50;
constexpr double kLabelPoints = 9;
constexpr double kInchesPerMetre = 1 / 0.0254;
}  // namespace

ProgressBar::ProgressBar(QWidget *picture, const bool *stopRequested,
                         std::chrono::milliseconds yieldInterval)
    : m_picture(picture), m_stopRequested(stopRequested), m_yieldInterval(yieldInterval),
      m_labelFont(installedFamilyFor(kDefaultGothic))
{
    // Kept for the whole run: a font made afresh is matched afresh at every redraw.
    m_labelFont.setPointSizeF(kLabelPoints);
    m_picture->installEventFilter(this);
}

ProgressBar::~ProgressBar()
{
    m_picture->removeEventFilter(this);
    m_picture->update();
}

void ProgressBar::percentMayChange(std::int32_t cellCount, std::int32_t progressTotal)
{
    if (progressTotal <= 0)
        return;
    const std::int32_t percent = cellCount * 100 / progressTotal;
    if (percent != m_lastPercent && percent <= 100)
        redraw(cellCount, progressTotal);
    rememberQuietCounts(progressTotal);
}

void ProgressBar::rememberQuietCounts(std::int32_t progressTotal)
{
    // The counts c with c * 100 / total == LastPercent; from 100 on nothing redraws.
    const std::int64_t total = progressTotal;
    m_quietTotal = progressTotal;
    m_quietFrom = std::int32_t((m_lastPercent * total + 99) / 100);
    m_quietUntil = m_lastPercent >= 100 ? std::numeric_limits<std::int32_t>::max()
                                        : std::int32_t(((m_lastPercent + 1) * total + 99) / 100);
}

void ProgressBar::processEventsWhenDue()
{
    constexpr int kYieldsPerClockReading = 64;
    m_yieldsUntilClock = kYieldsPerClockReading;
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < m_yieldInterval.count())
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void ProgressBar::redraw(std::int32_t cellCount, std::int32_t progressTotal)
{
    m_lastPercent = std::int16_t(std::min<std::int32_t>(cellCount * 100 / progressTotal, 100));
    m_drawnCount = cellCount;
    m_drawnTotal = progressTotal;
    ++m_redrawCount;
    // Painted when the box is next painted, at most once an event turn: the
    // run lets events through only every few milliseconds, so painting each of
    // up to 100 redraws at once would cost more than a small banner.
    m_stale = true;
    m_picture->update();
}

const QImage &ProgressBar::image()
{
    if (m_stale)
        paintPicture();
    return m_image;
}

void ProgressBar::paintPicture()
{
    m_stale = false;
    const TwipsScale scale = TwipsScale::fromScreen();
    const qreal ratio = m_picture->devicePixelRatioF();
    const QSize pixels = m_picture->size() * ratio;
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        // Points of the label become pixels at the screen's resolution.
        m_image.setDotsPerMeterX(qRound(1440 / scale.perPixelX * kInchesPerMetre));
        m_image.setDotsPerMeterY(qRound(1440 / scale.perPixelY * kInchesPerMetre));
    }
    // W and H in twips, read from the box now; the painter works in its pixels.
    const double w = m_picture->width() * double(scale.perPixelX);
    const double h = m_picture->height() * double(scale.perPixelY);
    const auto x = [&](double twips) { return twips / scale.perPixelX; };
    const auto y = [&](double twips) { return twips / scale.perPixelY; };
    // Reals as the count over the total, so that exactly 55 % stays 55.
    const double percent = double(m_drawnCount) * 100 / double(m_drawnTotal);

    QPainter painter(&m_image);
    painter.fillRect(QRectF(0, 0, x(w), y(h)), kWhite);
    painter.fillRect(QRectF(0, 0, x(w * m_drawnCount / m_drawnTotal), y(h)), kBlue);
    painter.setPen(percent > 55 ? kWhite : kBlack);
    painter.setFont(m_labelFont);
    const QPointF topLeft(x(w / 2.1), y(kLabelTopTwips));
    painter.drawText(QRectF(topLeft, QSizeF(x(w), y(h))), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::number(m_lastPercent) + QLatin1Char('%'));
}

bool ProgressBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::Paint && (m_stale || !m_image.isNull())) {
        image();
        QPainter painter(m_picture);
        painter.drawImage(QPointF(0, 0), m_image);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvendal
