// What one user-perceived character may carry: its code points, counted as
// code points (not UTF-16 units, not marks only), and the widest drawing it
// may reach for an em.

#include "engine/character_bounds.h"

#include <QTest>

#include <limits>

using namespace orvendal;

namespace {

// One character: a starter and marks, `codePoints` code points in all.
QString starterAndMarks(const QString &starter, const QString &mark, int codePoints)
{
    return starter + mark.repeated(codePoints - 1);
}

// Women joined by ZWJ, an emoji sequence of `codePoints` code points.
QString joinedWomen(int codePoints)
{
    const QString woman = QString::fromUcs4(U"\U0001F469");
    return woman + (QChar(0x200D) + woman).repeated((codePoints - 1) / 2);
}

}  // namespace

class TestCharacterBounds : public QObject {
    Q_OBJECT

private slots:
    void firstOverlongCharacter_data();
    void firstOverlongCharacter();
    void maxCharacterPixels_data();
    void maxCharacterPixels();
};

void TestCharacterBounds::firstOverlongCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // 0: none

    const int most = kMaxCodePointsPerCharacter;
    const QString acute = QStringLiteral("\u0301");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("a letter and marks, the most") << starterAndMarks("e", acute, most) << 0;
    QTest::newRow("a letter and marks, one more") << starterAndMarks("e", acute, most + 1) << 1;
    // A code point beyond the BMP is two UTF-16 units and counts once.
    QTest::newRow("an astral starter and marks, the most")
        << starterAndMarks(QString::fromUcs4(U"\U00020BB7"), acute, most) << 0;
    QTest::newRow("an astral starter and marks, one more")
        << starterAndMarks(QString::fromUcs4(U"\U00020BB7"), acute, most + 1) << 1;
    QTest::newRow("astral marks, the most")
        << starterAndMarks("e", QString::fromUcs4(U"\U0001D165"), most) << 0;
    // Spacing vowel signs join their consonant as marks do.
    QTest::newRow("a consonant and spacing vowel signs, one more")
        << starterAndMarks(QStringLiteral("क"), QStringLiteral("\u093E"), most + 1) << 1;
    // Starters joined by ZWJ are one character, however many.
    QTest::newRow("emoji joined by ZWJ, within the most") << joinedWomen(most - 1) << 0;
    QTest::newRow("emoji joined by ZWJ, past the most") << joinedWomen(most + 1) << 1;
    QTest::newRow("the longest recommended emoji sequence: a kiss, two skin tones")
        << QString::fromUcs4(U"\U0001F469\U0001F3FB\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468\U0001F3FF") << 0;
    // Told by its position among the characters, from 1.
    QTest::newRow("the third character") << "日本" + starterAndMarks("e", acute, most + 1) + "語" << 3;
    QTest::newRow("the first of two") << starterAndMarks("a", acute, most + 1) + starterAndMarks("e", acute, most + 1)
                                      << 1;
}

void TestCharacterBounds::firstOverlongCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(orvendal::firstOverlongCharacter(text).value_or(0), position);
}

void TestCharacterBounds::maxCharacterPixels_data()
{
    QTest::addColumn<double>("emPixels");
    QTest::addColumn<int>("pixels");

    const int ems = kMaxEmsPerCharacter;
    QTest::newRow("no em") << 0.0 << 0;
    QTest::newRow("a whole em") << 10.0 << 10 * ems;
    // Rounded up: a drawing as wide as the ems allow is never refused.
    QTest::newRow("a little over a whole em") << 10.01 << 10 * ems + 1;
    QTest::newRow("the em of 50 points at 96 dots per inch") << 200.0 / 3 << (200 * ems + 2) / 3;
    // No int wraps round: beyond int the limit is int's largest.
    QTest::newRow("an em too large for int") << double(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
    QTest::newRow("an infinite em") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
}

void TestCharacterBounds::maxCharacterPixels()
{
    QFETCH(double, emPixels);
    QTEST(orvendal::maxCharacterPixels(emPixels), "pixels");
}

QTEST_GUILESS_MAIN(TestCharacterBounds)
#include "tst_character_bounds.moc"
