#pragma once

namespace orvendal {

// Whether any installed font holds the code point: what Qt can fall back on.
// Where no font catalogue can be asked, every code point counts as held.
bool anyInstalledFontHas(char32_t codePoint);

}  // namespace orvendal
