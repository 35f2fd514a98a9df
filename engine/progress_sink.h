#pragma once

#include <cstdint>

namespace orvendal {

// How a run reports its progress and gives the event loop its turn.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // Before each cell is sampled.
    virtual void onCell(std::int32_t cellCount, std::int32_t progressTotal) = 0;
    // After each cell. Returns false when the run must stop (the window is closing).
    virtual bool yield() = 0;
};

}  // namespace orvendal
