/*
 * Keeps the count, total and percentage last set and draws them as a bar with a label. Setting
 * them only schedules a repaint, and accessibility is notified when the percentage differs from
 * the one before. The widget and the off-screen picture share one paint routine, so both draw from
 * the same state.
 */
#include "gui/progress_box.h"

#include "gui/progress_box_accessible.h"
#include "gui/twips_scale.h"
#include "gui/window_fonts.h"

#include <QAccessible>
#include <QPainter>

namespace orvendal {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
constexpr double kLabelTopTwips = 50;
}  // namespace

ProgressBox::ProgressBox(QWidget *parent)
    : QWidget(parent), m_labelFont(progressLabelFont())
{
    // Qt then does not clear the background first, so paint() must cover the whole box, which its
    // opening fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installProgressBoxAccessibility();
    setAccessibleName(tr("進み具合"));
}

void ProgressBox::showProgress(std::int32_t count, std::int32_t total, int percent)
{
    m_count = count;
    m_total = total;
    // Compared before the old value is overwritten; a new count with the same percentage repaints
    // the bar but announces nothing.
    const bool moved = percent != m_percent;
    m_percent = percent;
    update();
    if (moved)
        tellScreenReader();
}

void ProgressBox::reset()
{
    m_count = 0;
    m_total = 0;
    const bool moved = m_percent != 0;
    m_percent = 0;
    update();
    if (moved)
        tellScreenReader();
}

void ProgressBox::tellScreenReader()
{
    // Qt drops it at once when no screen reader listens.
    QAccessibleValueChangeEvent event(this, m_percent);
    QAccessible::updateAccessibility(&event);
}

QImage ProgressBox::picture() const
{
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&image);
    paint(painter);
    return image;
}

void ProgressBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

void ProgressBox::paint(QPainter &painter) const
{
    painter.fillRect(rect(), kWhite);
    // Without a total only the white field shows, and the divisions below never meet a zero
    // divisor.
    if (m_total <= 0)
        return;
    // The geometry is in twips, W and H read from the box now.
    const TwipsScale scale = TwipsScale::fromScreen();
    const double w = width() * double(scale.perPixelX);
    const double h = height() * double(scale.perPixelY);
    const auto x = [&](double twips) { return twips / scale.perPixelX; };
    const auto y = [&](double twips) { return twips / scale.perPixelY; };
    // Reals as the count over the total, so that exactly 55 % stays 55.
    const double share = double(m_count) * 100 / double(m_total);

    painter.fillRect(QRectF(0, 0, x(w * m_count / m_total), y(h)), kBlue);
    // The unrounded share picks the colour, not the label's whole number: 111 of 200 is 55.5, so
    // the text is white even if the label reads 55%.
    painter.setPen(share > 55 ? kWhite : kBlack);
    painter.setFont(m_labelFont);
    const QPointF topLeft(x(w / 2.1), y(kLabelTopTwips));
    painter.drawText(QRectF(topLeft, QSizeF(x(w), y(h))), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::number(m_percent) + QLatin1Char('%'));
}

}  // namespace orvendal
