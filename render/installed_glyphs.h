#pragma once

namespace orvendal {

// Whether any installed font holds the code point: what Qt can fall back on.
// Where no font catalogue can be asked, every code point counts as held.
bool anyInstalledFontHas(char32_t codePoint);

// Whether the catalogue holds any font at all. Without one (an empty
// fontconfig) Qt lists only its generic names and draws every character as
// a box. Where no catalogue can be asked, the system's fonts are there.
bool anyFontInstalled();

}  // namespace orvendal
