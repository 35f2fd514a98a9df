/*
 * Checks that appendUtf8 writes the same bytes as QString::toUtf8 and stays within the room that
 * utf8Space asks for. Each case goes through encoded(), which supplies a guarded buffer and
 * reports an overrun in a string of its own, so a test looks at that fault before it compares
 * bytes. Fixed rows cover the borders between UTF-8 lengths, runs of one character and unpaired
 * surrogates; random lines then mix runs of all lengths.
 */
#include "engine/utf8_lines.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

using namespace orvendal;

namespace {

// The line's UTF-8 as appendUtf8 writes it into a buffer of exactly the room
// it asks for, with a guard after it that must stay as it was. Empty, with
// `fault` said, when anything is written past the room.
QByteArray encoded(const QString &line, QString *fault)
{
    constexpr char kGuard = '\x5A';
    constexpr qsizetype kGuardBytes = 32;
    // The whole buffer starts as guard bytes, so the 32 past the room can be checked without
    // having been written separately.
    QByteArray buffer(utf8Space(line.size()) + kGuardBytes, kGuard);
    const char *end = appendUtf8(buffer.data(), line);
    for (qsizetype i = utf8Space(line.size()); i < buffer.size(); ++i) {
        if (buffer[i] != kGuard) {
            *fault = QStringLiteral("written past the room, at %1").arg(i);
            return {};
        }
    }
    // appendUtf8 returns the end of what it wrote; the room is an upper bound, so the line is cut
    // there and not at the room's end.
    return buffer.first(end - buffer.constData());
}

QString repeated(const QString &piece, int times)
{
    return piece.repeated(times);
}

}  // namespace

class TestUtf8Lines : public QObject {
    Q_OBJECT

private slots:
    void asQtWritesIt_data();
    void asQtWritesIt();
    void loneSurrogates_data();
    void loneSurrogates();
    void randomRunsAsQtWritesThem();
};

void TestUtf8Lines::asQtWritesIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << QString();
    QTest::newRow("the automatic set, a run of eight and the rest")
        << QStringLiteral("  nrrrrrrrx_  a       rr");
    // Around the eight units ASCII is taken at.
    QTest::newRow("seven ASCII") << QStringLiteral("abcdefg");
    QTest::newRow("eight ASCII") << QStringLiteral("abcdefgh");
    QTest::newRow("nine ASCII") << QStringLiteral("abcdefghi");
    // U+007F is the last character that takes one byte; it stands here both inside the first eight
    // units and at the very end.
    QTest::newRow("ASCII up to the last unit below 0x80") << QStringLiteral("\u0001\u007f abcdefgh\u007f");
    QTest::newRow("a non-ASCII unit inside eight") << QStringLiteral("abc\u00e9defghijk");
    // U+07FF in the middle is the last character of two bytes.
    QTest::newRow("two bytes") << QStringLiteral("é߿ß");
    // U+0800 and U+FFFF are the ends of the three-byte range, and U+E000 is the first unit above
    // the surrogates.
    QTest::newRow("three bytes, from U+0800 up") << QStringLiteral("\u0800＠米\u3000\uffff\ue000");
    QTest::newRow("four bytes") << QStringLiteral("😀𠮷\U0010FFFF");
    // Runs of one character outside ASCII, a banner's blanks and its ink.
    QTest::newRow("a Braille line") << QStringLiteral("⠀⠀⣶⠶⠶⠶⠶⠶⠶⠶⢶⡆⠀⠀");
    QTest::newRow("runs of 3, 4, 5 and 9")
        << repeated("⠀", 3) + repeated("⣿", 4) + repeated("⠀", 5) + repeated("é", 9);
    QTest::newRow("a run broken by ASCII and taken up again")
        << repeated("\u3000", 6) + "ab" + repeated("\u3000", 6) + "abcdefghij" + repeated("\u3000", 5);
    // Both characters are one UTF-16 unit, but a repeat takes three bytes for the first and two
    // for the second, so the length must change with the run.
    QTest::newRow("a run of two-byte characters after one of three")
        << repeated("⣿", 8) + repeated("é", 8) + repeated("⣿", 3);
    QTest::newRow("a run of emoji") << repeated("😀", 6);
    QTest::newRow("a run ending the line") << "a" + repeated("＠", 7);
}

void TestUtf8Lines::asQtWritesIt()
{
    QFETCH(QString, line);
    QString fault;
    const QByteArray bytes = encoded(line, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(bytes, line.toUtf8());
}

void TestUtf8Lines::loneSurrogates_data()
{
    // Each line on its own: nothing is kept for the next one.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("a high surrogate ending the line") << QString("a") + high << QByteArray("a\xEF\xBF\xBD");
    // The literal is split because b is a hex digit and would otherwise be read as part of \xBD.
    QTest::newRow("a low surrogate alone") << QString(low) + "b" << QByteArray("\xEF\xBF\xBD" "b");
    QTest::newRow("a high surrogate before ASCII") << QString(high) + "c" << QByteArray("\xEF\xBF\xBD" "c");
    // The first high surrogate has no partner and becomes U+FFFD, EF BF BD. The second pairs with
    // the low one: D83D DE00 is U+1F600, F0 9F 98 80.
    QTest::newRow("two high surrogates, then a pair")
        << QString(high) + high + low << QByteArray("\xEF\xBF\xBD\xF0\x9F\x98\x80");
    // Equal units in a row look like a run of one character, yet each must become a U+FFFD of its
    // own.
    QTest::newRow("four low surrogates, as a run would be")
        << QString(4, low) << QByteArray("\xEF\xBF\xBD").repeated(4);
}

void TestUtf8Lines::loneSurrogates()
{
    QFETCH(QString, line);
    QString fault;
    const QByteArray bytes = encoded(line, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTEST(bytes, "bytes");
}

void TestUtf8Lines::randomRunsAsQtWritesThem()
{
    // Lines of runs of any length of characters of every UTF-8 length.
    const QStringList pool = {"a", " ", "é", "⠀", "⣿", "⠶", "\u3000", "＠", "😀", "\u007f"};
    // The fixed seed gives the same lines on every run, so a round that fails can be repeated.
    QRandomGenerator random(20270103u);
    for (int round = 0; round < 2000; ++round) {
        QString line;
        // The upper bound is exclusive: 0 to 11 runs, each of 1 to 11 repeats, so a line has at
        // most 121 characters and can be empty.
        const int runs = random.bounded(0, 12);
        for (int run = 0; run < runs; ++run)
            line += pool[random.bounded(int(pool.size()))].repeated(random.bounded(1, 12));
        QString fault;
        const QByteArray bytes = encoded(line, &fault);
        // Compared by hand so that the failure can name the round and show the line.
        if (!fault.isEmpty() || bytes != line.toUtf8())
            QFAIL(qPrintable(QStringLiteral("round %1: |%2| %3").arg(round).arg(line, fault)));
    }
}

QTEST_GUILESS_MAIN(TestUtf8Lines)
#include "tst_utf8_lines.moc"
