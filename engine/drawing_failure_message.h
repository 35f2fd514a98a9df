#pragma once

#include "engine/make_banner.h"

#include <QString>

#include <optional>

namespace orvendal {

// What the user is told when a run could not draw its text: a character
// wider than one may be, or a picture the memory was refused for. Nothing
// for the outcomes the caller tells in its own words (a stop, a failed write).
std::optional<QString> drawingFailureMessage(const RunResult &result);

}  // namespace orvendal
