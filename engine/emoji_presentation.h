#pragma once

namespace orvendal {

// Whether the code point is drawn as an emoji by default (Emoji_Presentation),
// from the Unicode data the build read (Debian's unicode-data).
bool hasEmojiPresentation(char32_t codePoint);

}  // namespace orvendal
