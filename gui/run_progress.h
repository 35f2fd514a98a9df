#pragma once

#include "engine/progress_sink.h"
#include "desktop/termination_signals.h"

#include <QElapsedTimer>

#include <chrono>

namespace orvendal {

class ProgressBox;

// The progress sink of the window's run: tells the box each new whole
// percent, at most 100 times a run, lets the event loop through every few
// milliseconds, and asks the run to stop once the window is closing or
// SIGTERM or SIGINT has arrived.
class RunProgress final : public ProgressSink {
public:
    RunProgress(ProgressBox &box, const bool *closing, std::chrono::milliseconds eventInterval);

    // Redraws for every whole percent that one of the cells reaches first,
    // with that cell's count, as a report before each cell would.
    void onCells(std::int32_t firstCell, std::int32_t lastCell, std::int32_t progressTotal) override
    {
        m_cellsSinceClock += lastCell - firstCell + 1;
        // Within a run only the count moves, through ranges known to give the same percentage.
        for (std::int32_t cell = firstCell; cell <= lastCell;) {
            if (progressTotal == m_quietTotal && cell >= m_quietFrom && cell < m_quietUntil) {
                cell = m_quietUntil;
                continue;
            }
            percentMayChange(cell, progressTotal);
            ++cell;
        }
    }
    bool yield() override
    {
        processEventsWhenDue();
        return !(*m_closing || terminationRequested());
    }

    int redrawCount() const { return m_redrawCount; }
    std::int16_t lastPercent() const { return m_lastPercent; }

private:
    void percentMayChange(std::int32_t cellCount, std::int32_t progressTotal);
    void processEventsWhenDue();

    ProgressBox &m_box;
    const bool *m_closing;
    std::chrono::milliseconds m_eventInterval;
    QElapsedTimer m_sinceEvents;
    std::int64_t m_cellsSinceClock = 0;
    std::int16_t m_lastPercent = 0;
    // Counts known to leave the percentage as it is, for this total.
    std::int32_t m_quietTotal = -1;
    std::int32_t m_quietFrom = 0;
    std::int32_t m_quietUntil = 0;
    int m_redrawCount = 0;
};

}  // namespace orvendal
