#pragma once

#include "progress_sink.h"
#include "termination_signals.h"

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

    // Both run once a cell, so their common case is here, to be inlined.
    void onCell(std::int32_t cellCount, std::int32_t progressTotal) override
    {
        // A division per cell costs more than the cell's scan; within a run only
        // the count moves, through a range known to give the same percentage.
        if (progressTotal == m_quietTotal && cellCount >= m_quietFrom && cellCount < m_quietUntil)
            return;
        percentMayChange(cellCount, progressTotal);
    }
    bool yield() override
    {
        // Reading the clock costs about as much as scanning a cell: look every 64 cells.
        if (--m_yieldsUntilClock <= 0)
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
    QElapsedTimer m_sinceEvents; // invalid until the first turn, which always processes
    int m_yieldsUntilClock = 1;
    std::int16_t m_lastPercent = 0;
    // Counts known to leave the percentage as it is, for this total.
    std::int32_t m_quietTotal = -1;
    std::int32_t m_quietFrom = 0;
    std::int32_t m_quietUntil = 0;
    int m_redrawCount = 0;
};

}  // namespace orvendal
