#pragma once

#include <QString>

namespace orvendal {

struct IoResult;

// How the advice ends: as it is, or, where the user can start the run again
// (the window), by asking for that.
enum class AdviceEnding { Plain, StartAgain };

// What the user can do about a banner file that could not be written: start
// the program that reads the pipe first, let it read to the end, or see to
// the disk's room and whether the file and its folder may be written.
QString writeFailureAdvice(const IoResult &failure, AdviceEnding ending);

}  // namespace orvendal
