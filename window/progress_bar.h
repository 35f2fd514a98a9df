#pragma once

#include "progress_sink.h"
#include "termination_signals.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QObject>

#include <chrono>

class QWidget;

namespace orvendal {

// The progress sink of one run, drawn on a picture box: a blue bar over a
// white field with a percentage label, redrawn once per whole percent. Until
// the first percent the box shows whatever it shows (MainWindow's is plain white).
class ProgressBar final : public QObject, public ProgressSink {
public:
    // Events are processed at most this often; every cell would cost more
    // than the scan itself and nobody sees the difference.
    static constexpr std::chrono::milliseconds kDefaultYieldInterval{5};

    // yield answers "stop" once *stopRequested is true, which events set, or
    // at once after SIGTERM or SIGINT, whatever the interval.
    explicit ProgressBar(QWidget *picture, const bool *stopRequested = nullptr,
                         std::chrono::milliseconds yieldInterval = kDefaultYieldInterval);
    ~ProgressBar() override;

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
        // Reading the clock costs about as much as scanning a cell, and a cell
        // takes well under a microsecond: looking every 64 cells keeps the interval.
        if (--m_yieldsUntilClock <= 0)
            processEventsWhenDue();
        return !((m_stopRequested && *m_stopRequested) || terminationRequested());
    }

    int redrawCount() const { return m_redrawCount; }
    std::int16_t lastPercent() const { return m_lastPercent; }
    // The picture as last drawn, in the box's device pixels.
    const QImage &image();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw(std::int32_t cellCount, std::int32_t progressTotal);
    void paintPicture();
    void percentMayChange(std::int32_t cellCount, std::int32_t progressTotal);
    void processEventsWhenDue();
    void rememberQuietCounts(std::int32_t progressTotal);

    QWidget *m_picture;
    const bool *m_stopRequested;
    std::chrono::milliseconds m_yieldInterval;
    QElapsedTimer m_sinceEvents; // invalid until the first yield, which always processes
    int m_yieldsUntilClock = 1; // the first yield looks at once
    std::int16_t m_lastPercent = 0;
    // Counts known to leave the percentage as it is, for this total.
    std::int32_t m_quietTotal = -1;
    std::int32_t m_quietFrom = 0;
    std::int32_t m_quietUntil = 0;
    int m_redrawCount = 0;
    std::int32_t m_drawnCount = 0; // what the last redraw shows
    std::int32_t m_drawnTotal = 1;
    bool m_stale = false;          // redrawn since last painted
    QImage m_image;
    QFont m_labelFont;
};

}  // namespace orvendal
