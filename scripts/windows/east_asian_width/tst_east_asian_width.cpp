// The generated table: known characters, the defaults for unlisted code
// points, and, where ICU is there, agreement with it on every code point.
#include "east_asian_width_table.h"

#include <cstdio>
#include <cstring>

#ifdef HAVE_ICU
#include <unicode/uchar.h>
#include <unicode/uversion.h>
#endif

namespace {

using orvendal::east_asian_width::Width;
namespace eaw = orvendal::east_asian_width;

int passed = 0;
int failed = 0;

// A failure is printed and counted but does not stop the run, so one run reports every failed
// check.
void check(bool ok, const char *what)
{
    ++(ok ? passed : failed);
    if (!ok)
        std::printf("FAIL: %s\n", what);
}

}  // namespace

// Checked while compiling, so the lookup must stay usable in constant expressions.
static_assert(eaw::of(U'a') == Width::Other);
static_assert(eaw::of(U'＠') == Width::Fullwidth);

// Runs fixed samples, then the table's order, then the comparison with ICU where it is built in;
// the exit status is 1 if any check failed.
int main()
{
    check(eaw::of(U'A') == Width::Other, "A is narrow");
    check(eaw::of(U'ｱ') == Width::Other, "halfwidth katakana is not wide");
    check(eaw::of(U'＠') == Width::Fullwidth, "fullwidth commercial at");
    check(eaw::of(U'\u3000') == Width::Fullwidth, "ideographic space");
    check(eaw::of(U'あ') == Width::Wide, "hiragana");
    check(eaw::of(U'漢') == Width::Wide, "CJK ideograph");
    check(eaw::of(U'😀') == Width::Wide, "emoji");
    check(eaw::of(U'①') == Width::Ambiguous, "circled digit");
    check(eaw::of(U'\uFFFD') == Width::Ambiguous, "replacement character");
    check(eaw::of(0x2FFFD) == Width::Wide, "unassigned in plane 2 defaults to W");
    check(eaw::of(0x3FFFD) == Width::Wide, "unassigned in plane 3 defaults to W");
    // The wide default ends at 2FFFD, just before the plane's last two code points.
    check(eaw::of(0x2FFFE) == Width::Other, "plane 2 noncharacter");
    check(eaw::of(0xF0000) == Width::Ambiguous, "private use plane 15");
    check(eaw::of(0x10FFFF) == Width::Other, "last code point");
    // Ranges must ascend without sharing a point: after one ending at 20, the next may start at 21
    // but not at 20. Only a violation is counted, so a good table adds nothing to the passes.
    for (std::size_t i = 1; i < eaw::kRanges.size(); ++i)
        if (eaw::kRanges[i].first <= eaw::kRanges[i - 1].last)
            check(false, "ranges in order");
#ifdef HAVE_ICU
    char icuUnicode[U_MAX_VERSION_STRING_LENGTH];
    UVersionInfo version;
    u_getUnicodeVersion(version);
    u_versionToString(version, icuUnicode);
    // ICU says 15.0, the file 15.0.0.
    const bool sameData = std::strncmp(icuUnicode, eaw::kUnicodeVersion, std::strlen(icuUnicode)) == 0;
    // Differing Unicode versions may disagree rightly, so this is reported without counting as a
    // failure.
    if (!sameData) {
        std::printf("ICU has Unicode %s, the table %s: not compared\n", icuUnicode, eaw::kUnicodeVersion);
    } else {
        int differing = 0;
        for (char32_t point = 0; point <= 0x10FFFF; ++point) {
            const int icu = u_getIntPropertyValue(UChar32(point), UCHAR_EAST_ASIAN_WIDTH);
            // ICU's narrow, halfwidth and neutral all fold into Other.
            const Width expected = icu == U_EA_FULLWIDTH ? Width::Fullwidth
                : icu == U_EA_WIDE                       ? Width::Wide
                : icu == U_EA_AMBIGUOUS                  ? Width::Ambiguous
                                                         : Width::Other;
            // The count rises only on a mismatch, and printing stops after ten: 12 mismatches give
            // 10 lines and a count of 12.
            if (eaw::of(point) != expected && differing++ < 10)
                std::printf("U+%04X: table %d, ICU %d\n", unsigned(point), int(eaw::of(point)), icu);
        }
        check(differing == 0, "every code point as ICU has it");
    }
#endif
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
