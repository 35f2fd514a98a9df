#include "gui/run_progress.h"

#include "gui/progress_box.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace orvendal {

RunProgress::RunProgress(ProgressBox &box, const bool *closing, std::chrono::milliseconds eventInterval)
    : m_box(box), m_closing(closing), m_eventInterval(eventInterval)
{
    // The first turn comes one interval into the run: a run shorter than
    // that is over before a frame could show its bar.
    m_sinceEvents.start();
}

void RunProgress::percentMayChange(std::int32_t cellCount, std::int32_t progressTotal)
{
    if (progressTotal <= 0)
        return;
    const std::int32_t percent = cellCount * 100 / progressTotal;
    if (percent != m_lastPercent && percent <= 100) {
        m_lastPercent = std::int16_t(std::min<std::int32_t>(percent, 100));
        ++m_redrawCount;
        m_box.showProgress(cellCount, progressTotal, m_lastPercent);
    }
    // The counts c with c * 100 / total == LastPercent; from 100 on nothing redraws.
    const std::int64_t total = progressTotal;
    m_quietTotal = progressTotal;
    m_quietFrom = std::int32_t((m_lastPercent * total + 99) / 100);
    m_quietUntil = m_lastPercent >= 100 ? std::numeric_limits<std::int32_t>::max()
                                        : std::int32_t(((m_lastPercent + 1) * total + 99) / 100);
}

void RunProgress::processEventsWhenDue()
{
    // A clock read costs as much as classifying a few cells; a few thousand
    // cells take microseconds, far less than the interval.
    constexpr std::int64_t kCellsBetweenClockReads = 2048;
    if (m_eventInterval.count() > 0) {
        if (m_cellsSinceClock < kCellsBetweenClockReads)
            return;
        m_cellsSinceClock = 0;
    }
    if (m_sinceEvents.elapsed() < m_eventInterval.count())
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

}  // namespace orvendal
