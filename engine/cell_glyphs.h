#pragma once

#include "dark_pixel.h"
#include "glyph_table.h"
#include "raster_surface.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// What the cell loop does with the cells a surface has read: their glyphs,
// written many at a time for paper and ink, and the rest classified.

namespace orvendal::detail {

// Dark samples among the four pixels of one half cell, rows y to y + 1.
[[gnu::always_inline]] inline int darkCount(const Colour *pixels)
{
    return countsAsDark(pixels[0]) + countsAsDark(pixels[1]) + countsAsDark(pixels[2])
        + countsAsDark(pixels[3]);
}

// The table's glyph for every pair of dark counts, looked up once per run: the
// table does not change while a banner is made. When every glyph is a single
// UTF-16 unit, as in the built-in set, lines are written unit by unit.
class CellGlyphs {
public:
    explicit CellGlyphs(const GlyphTable &table)
    {
        for (int upper = 0; upper <= 4; ++upper) {
            for (int lower = 0; lower <= 4; ++lower) {
                const QString &glyph = table.lookup(upper, lower);
                m_glyphs[index(upper, lower)] = glyph;
                m_units[index(upper, lower)] = glyph.size() == 1 ? glyph.front() : QChar();
                m_singleUnits = m_singleUnits && glyph.size() == 1;
            }
        }
    }

    static constexpr int index(int upper, int lower) { return upper * 5 + lower; }
    bool singleUnits() const { return m_singleUnits; }
    QChar unit(int index) const { return m_units[index]; }
    const QString &glyph(int index) const { return m_glyphs[index]; }

private:
    std::array<QString, 25> m_glyphs;
    std::array<QChar, 25> m_units;
    bool m_singleUnits = true;
};

// The glyph index of a cell from its eight pixels: upper half, lower half.
[[gnu::always_inline]] inline int cellGlyphIndex(const Colour *pixels)
{
#ifdef __SSE2__
    // Four pixels at a time. Channel sums of 381 and 382 need the exact
    // rule, and so does a read outside the picture; they are rare.
    const auto classify = [](const Colour *four, int &dark, int &exact) {
        const __m128i colour = _mm_loadu_si128(reinterpret_cast<const __m128i *>(four));
        const __m128i byte = _mm_set1_epi32(0xff);
        const __m128i channels = _mm_add_epi32(
            _mm_add_epi32(_mm_and_si128(colour, byte), _mm_and_si128(_mm_srli_epi32(colour, 8), byte)),
            _mm_and_si128(_mm_srli_epi32(colour, 16), byte));
        const __m128i outside = _mm_srli_epi32(colour, 24);
        const __m128i tie = _mm_cmpeq_epi32(_mm_srli_epi32(_mm_sub_epi32(channels, _mm_set1_epi32(381)), 1),
                                            _mm_setzero_si128());
        dark = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(channels, _mm_set1_epi32(381))));
        exact = _mm_movemask_ps(_mm_castsi128_ps(
            _mm_or_si128(tie, _mm_xor_si128(_mm_cmpeq_epi32(outside, _mm_setzero_si128()), _mm_set1_epi32(-1)))));
    };
    // Dark pixels among four, by their bits.
    constexpr std::array<std::uint8_t, 16> kBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    int upperDark, upperExact, lowerDark, lowerExact;
    classify(pixels, upperDark, upperExact);
    classify(pixels + 4, lowerDark, lowerExact);
    const int upper = upperExact ? darkCount(pixels) : kBits[upperDark];
    const int lower = lowerExact ? darkCount(pixels + 4) : kBits[lowerDark];
    return CellGlyphs::index(upper, lower);
#else
    return CellGlyphs::index(darkCount(pixels), darkCount(pixels + 4));
#endif
}

// Each cell's unit as if it were paper or ink, by what the surface read;
// returns how many are not paper. A cell read as pixels gets the ink unit
// and counts as dark until it is classified.
inline std::int64_t writeKnownUnits(const CellRead *read, int count, char16_t paperUnit, char16_t inkUnit,
                                    char16_t *out)
{
    std::int64_t notPaper = 0;
    int k = 0;
#ifdef __SSE2__
    const __m128i paper = _mm_set1_epi8(char(CellRead::Paper));
    const __m128i inkUnits = _mm_set1_epi16(short(inkUnit)), paperUnits = _mm_set1_epi16(short(paperUnit));
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    for (; k + 16 <= count; k += 16) {
        const __m128i codes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(read + k));
        const __m128i isPaper = _mm_cmpeq_epi8(codes, paper);
        const __m128i low = _mm_unpacklo_epi8(isPaper, isPaper), high = _mm_unpackhi_epi8(isPaper, isPaper);
        const auto units = [&](__m128i paperMask) {
            return _mm_or_si128(_mm_and_si128(paperMask, paperUnits), _mm_andnot_si128(paperMask, inkUnits));
        };
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), units(low));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k + 8), units(high));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_andnot_si128(isPaper, one), _mm_setzero_si128()));
    }
    notPaper += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#endif
    for (; k < count; ++k) {
        out[k] = read[k] == CellRead::Paper ? paperUnit : inkUnit;
        notPaper += read[k] != CellRead::Paper;
    }
    return notPaper;
}

// Calls visit(k) for every cell k below count read as Pixels, eight reads at
// a time; what lies in `read` past count is never visited.
template <std::size_t N, class Visit>
[[gnu::always_inline]] inline void forEachPixelCell(const std::array<CellRead, N> &read, int count, Visit visit)
{
    static_assert(N % 8 == 0);
    for (int k = 0; k < count; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, read.data() + k, 8);
        if (count - k < 8)
            word |= ~std::uint64_t(0) << 8 * (count - k); // past count: not Pixels, not visited
        for (std::uint64_t marks = pixelReadMarks(word); marks != 0; marks &= marks - 1)
            visit(k + std::countr_zero(marks) / 8);
    }
}

}  // namespace orvendal::detail
