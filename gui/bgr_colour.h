#pragma once

#include <QColor>

#include <cstdint>

namespace orvendal {

// A colour written 0x00BBGGRR, as the window's colours are given.
QColor colourFromBgr(std::uint32_t bgr);

}  // namespace orvendal
