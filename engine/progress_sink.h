#pragma once

#include <cstdint>

namespace orvendal {

// How a run reports its progress and gives the event loop its turn, a band
// of cells at a time.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // Before the cells numbered firstCell to lastCell, one band, are sampled;
    // the same as a report before each of them.
    virtual void onCells(std::int32_t firstCell, std::int32_t lastCell, std::int32_t progressTotal) = 0;
    // After a band's cells, before its line goes out. Returns false when the
    // run must stop (the window is closing): the band's line is then dropped.
    virtual bool yield() = 0;
};

}  // namespace orvendal
