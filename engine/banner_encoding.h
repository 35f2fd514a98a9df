#pragma once

#include <QStringView>

namespace orvendal {

struct BannerSettings;

// What the banner file is written in. The system's multibyte code page is
// what the desktop's editor reads (UTF-8 on Linux, the ANSI code page on
// Windows: CP932 on a Japanese one); UTF-8 with a byte order mark is for a
// banner that code page cannot hold, which Notepad still reads as UTF-8.
enum class BannerEncoding { SystemCodePage, Utf8WithBom };

// Whether the system's code page is UTF-8 (always on Linux; on Windows when
// the user has chosen it), which holds every character.
bool systemCodePageIsUtf8();

// The system's code page when every character survives the trip through it
// and back, else UTF-8 with a BOM: no character is ever lost or replaced by
// a look-alike (a best-fit "e" for "é").
BannerEncoding bannerEncodingFor(QStringView characters);

// The same for every glyph a banner of the settings can hold.
BannerEncoding bannerEncodingFor(const BannerSettings &settings);

}  // namespace orvendal
