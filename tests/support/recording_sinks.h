/*
 * Sinks that keep what they are handed in public fields for a test to read, and refuse or stop at
 * a preset point.
 */
#pragma once

#include "engine/line_sink.h"
#include "engine/progress_sink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvendal::testing {

struct RecordingLineSink final : LineSink {
    QStringList lines;
    int refuseFrom = -1; // index of the first line to refuse, -1 for none

    bool takeLine(const QString &line) override
    {
        // The size is the incoming line's index; a refused line isn't kept, so later ones are
        // refused too.
        if (refuseFrom >= 0 && lines.size() >= refuseFrom)
            return false;
        lines.append(line);
        return true;
    }
};

struct RecordingProgressSink final : ProgressSink {
    QList<std::int32_t> counts;
    std::int32_t total = -1;
    int yields = 0;          // one a band
    int stopAfterYields = -1; // -1: never ask to stop

    void onCells(std::int32_t firstCell, std::int32_t lastCell, std::int32_t progressTotal) override
    {
        for (std::int32_t cell = firstCell; cell <= lastCell; ++cell)
            counts.append(cell);
        total = progressTotal;
    }
    bool yield() override
    {
        ++yields;
        // Counted first: with 3, the third call answers false; 0 and 1 both stop at the first.
        return stopAfterYields < 0 || yields < stopAfterYields;
    }
};

}  // namespace orvendal::testing
