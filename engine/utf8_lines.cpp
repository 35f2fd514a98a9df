#include "engine/utf8_lines.h"

#include <QChar>

#include <cstdint>
#include <cstring>

namespace orvendal {

namespace {

// Four UTF-16 units with any bit above ASCII's seven.
constexpr std::uint64_t kAboveAscii = 0xFF80FF80FF80FF80;
constexpr std::uint64_t kFourTimes = 0x0001000100010001;

char *appendCodePoint(char *out, char32_t code)
{
    if (code < 0x800) {
        *out++ = char(0xC0 | code >> 6);
    } else {
        if (code < 0x10000) {
            *out++ = char(0xE0 | code >> 12);
        } else {
            *out++ = char(0xF0 | code >> 18);
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
        }
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (code & 0x3F));
    return out;
}

}  // namespace

char *appendUtf8(char *out, QStringView text)
{
    const char16_t *unit = text.utf16();
    const char16_t *const end = unit + text.size();
    // A run of one character outside ASCII: four units of it as UTF-16, and
    // eight as UTF-8 with room to store them whole. A banner's lines are
    // mostly runs of its blank and of its fullest glyph.
    std::uint64_t runUnits = 0; // never matched: ASCII is taken first
    char runBytes[32] = {};
    int runLength = 0; // the bytes of four
    const auto runGoesOn = [&](const char16_t *at) {
        std::uint64_t four;
        std::memcpy(&four, at, sizeof four);
        return four == runUnits;
    };
    while (unit != end) {
        if (*unit < 0x80) {
            // A stretch of ASCII, as the automatic set writes: found sixteen
            // units at a time and copied in one loop, which the compiler
            // turns into vector instructions.
            const char16_t *stretch = unit;
            std::uint64_t units[4];
            while (end - stretch >= 16
                   && (std::memcpy(units, stretch, sizeof units),
                       ((units[0] | units[1] | units[2] | units[3]) & kAboveAscii) == 0))
                stretch += 16;
            while (end - stretch >= 4 && (std::memcpy(units, stretch, 8), (units[0] & kAboveAscii) == 0))
                stretch += 4;
            while (stretch != end && *stretch < 0x80)
                ++stretch;
            const std::ptrdiff_t length = stretch - unit;
            for (std::ptrdiff_t i = 0; i < length; ++i)
                out[i] = char(unit[i]);
            out += length;
            unit = stretch;
            continue;
        }
        if (end - unit >= 4 && runGoesOn(unit)) {
            while (end - unit >= 8 && runGoesOn(unit) && runGoesOn(unit + 4)) {
                std::memcpy(out, runBytes, sizeof runBytes);
                unit += 8;
                out += 2 * runLength;
            }
            while (end - unit >= 4 && runGoesOn(unit)) {
                std::memcpy(out, runBytes, 16);
                unit += 4;
                out += runLength;
            }
            continue;
        }
        const char16_t first = *unit++;
        char32_t code = first;
        if (QChar::isSurrogate(first)) {
            const bool paired = QChar::isHighSurrogate(first) && unit != end && QChar::isLowSurrogate(*unit);
            code = paired ? QChar::surrogateToUcs4(first, *unit++) : char32_t(QChar::ReplacementCharacter);
        }
        char bytes[4] = {};
        const int length = int(appendCodePoint(bytes, code) - bytes);
        std::memcpy(out, bytes, sizeof bytes);
        out += length;
        if (code == first && unit != end && *unit == first) {
            for (int copy = 0; copy < 8; ++copy)
                std::memcpy(runBytes + copy * length, bytes, sizeof bytes);
            runUnits = first * kFourTimes;
            runLength = 4 * length;
        }
    }
    return out;
}

}  // namespace orvendal
