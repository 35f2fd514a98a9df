// The East Asian Width table built from the Unicode Character Database:
// known characters, the defaults of unlisted code points, and, where ICU is
// there to ask, agreement with it on every code point.
#include "engine/east_asian_width.h"

#include <QTest>

#include <cstring>

#ifdef ORVENDAL_HAVE_ICU
#include <unicode/uchar.h>
#include <unicode/uversion.h>
#endif

using orvendal::EastAsianWidth;
using orvendal::eastAsianWidth;

// Checks eastAsianWidth() against a short list of chosen code points and then against ICU's own
// property over the whole code space. The list runs in every build; the comparison with ICU is
// skipped when ORVENDAL_HAVE_ICU is not defined or when the two sides follow different Unicode
// versions. Declaring the enum as a metatype lets its values travel through Qt Test's data
// columns.
Q_DECLARE_METATYPE(EastAsianWidth)

class TestEastAsianWidth : public QObject {
    Q_OBJECT

private slots:
    void classOfCodePoint_data();
    void classOfCodePoint();
    void agreesWithIcu();
};

void TestEastAsianWidth::classOfCodePoint_data()
{
    // Qt Test checks each streamed value against the column's type, so rows cast their character
    // literals to uint or write the number with a u suffix.
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<EastAsianWidth>("expected");

    QTest::newRow("latin letter") << uint(U'A') << EastAsianWidth::Other;
    QTest::newRow("NUL, before every listed range") << 0u << EastAsianWidth::Other;
    QTest::newRow("halfwidth katakana") << uint(U'ｱ') << EastAsianWidth::Other;
    QTest::newRow("fullwidth commercial at") << uint(U'＠') << EastAsianWidth::Fullwidth;
    QTest::newRow("ideographic space") << 0x3000u << EastAsianWidth::Fullwidth;
    QTest::newRow("hiragana") << uint(U'あ') << EastAsianWidth::Wide;
    QTest::newRow("CJK ideograph") << uint(U'漢') << EastAsianWidth::Wide;
    QTest::newRow("emoji outside the BMP") << uint(U'😀') << EastAsianWidth::Wide;
    QTest::newRow("circled digit") << uint(U'①') << EastAsianWidth::Ambiguous;
    QTest::newRow("replacement character") << 0xFFFDu << EastAsianWidth::Ambiguous;
    // Last code point of plane 2 that defaults to Wide; its neighbour 0x2FFFE, below, must already
    // be Other, so the two rows pin the end of that range.
    QTest::newRow("unassigned in plane 2 defaults to W") << 0x2FFFDu << EastAsianWidth::Wide;
    QTest::newRow("unassigned in plane 3 defaults to W") << 0x3FFFDu << EastAsianWidth::Wide;
    QTest::newRow("plane 2 noncharacter") << 0x2FFFEu << EastAsianWidth::Other;
    QTest::newRow("private use plane 15") << 0xF0000u << EastAsianWidth::Ambiguous;
    QTest::newRow("last code point") << 0x10FFFFu << EastAsianWidth::Other;
}

void TestEastAsianWidth::classOfCodePoint()
{
    QFETCH(uint, codePoint);
    QFETCH(EastAsianWidth, expected);
    QCOMPARE(eastAsianWidth(char32_t(codePoint)), expected);
}

void TestEastAsianWidth::agreesWithIcu()
{
#ifndef ORVENDAL_HAVE_ICU
    QSKIP("ICU is not there to compare with");
#else
    char icuUnicode[U_MAX_VERSION_STRING_LENGTH];
    UVersionInfo version;
    // Another Unicode version may class characters differently, so a mismatch skips the test
    // instead of failing it.
    u_getUnicodeVersion(version);
    u_versionToString(version, icuUnicode);
    // ICU says "15.0", the data file "15.0.0".
    if (std::strncmp(icuUnicode, orvendal::eastAsianWidthUnicodeVersion(), std::strlen(icuUnicode)) != 0)
        QSKIP(qPrintable(QStringLiteral("ICU has Unicode %1, the table %2")
                             .arg(QLatin1StringView(icuUnicode),
                                  QLatin1StringView(orvendal::eastAsianWidthUnicodeVersion()))));
    // The bound is inclusive, so 0x10FFFF itself is compared, and surrogates and noncharacters are
    // not left out.
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        const int icu = u_getIntPropertyValue(UChar32(point), UCHAR_EAST_ASIAN_WIDTH);
        // ICU tells neutral, narrow and halfwidth apart; here they all fold into Other. So U+0041,
        // narrow to ICU, and the halfwidth ｱ both expect Other.
        const EastAsianWidth expected = icu == U_EA_FULLWIDTH ? EastAsianWidth::Fullwidth
            : icu == U_EA_WIDE                                ? EastAsianWidth::Wide
            : icu == U_EA_AMBIGUOUS                           ? EastAsianWidth::Ambiguous
                                                              : EastAsianWidth::Other;
        // QFAIL returns at the first disagreement, so one run names one code point, in hex padded
        // to at least four digits, such as U+0041.
        if (eastAsianWidth(point) != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1: table %2, ICU %3")
                                 .arg(uint(point), 4, 16, QChar(u'0'))
                                 .arg(int(eastAsianWidth(point)))
                                 .arg(icu)));
    }
#endif
}

QTEST_GUILESS_MAIN(TestEastAsianWidth)
#include "tst_east_asian_width.moc"
