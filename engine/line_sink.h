#pragma once

class QString;

namespace orvendal {

// Takes the banner's finished lines, without line ends, in order.
class LineSink {
public:
    virtual ~LineSink() = default;

    // Returns false when the line could not be kept; the run then stops.
    virtual bool takeLine(const QString &line) = 0;
};

}  // namespace orvendal
