/*
 * Feeds byte streams to InputLines and checks what each line becomes: a text, a refusal with its
 * message, or a failed read with the system's reason. Most cases are rows of one table, written to
 * a temporary stream by openedBytes() and drained by readAll(), which sorts the results by kind.
 * The test of an overlong line calls next() itself, because it needs the stream's position between
 * two calls. The tests open and close the streams; InputLines is only given them.
 */
#include "cli/input_texts.h"

#include "engine/character_bounds.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace orvendal;

namespace {

// A stream that holds `bytes` and then ends, as a file or a closed pipe does;
// tmpfile rather than fmemopen, which Windows lacks.
std::FILE *openedBytes(const QByteArray &bytes)
{
    // The stream is opened in binary mode, so CR LF and NUL arrive as written, and the file is
    // gone once it is closed.
    std::FILE *file = std::tmpfile();
    // The seek does two things: it goes back to the first byte, and it is what C requires between
    // writing and reading on one stream.
    if (file && (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) != std::size_t(bytes.size())
                 || std::fseek(file, 0, SEEK_SET) != 0)) {
        // A stream filled only in part is never handed out; the caller has a null pointer to check
        // instead.
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

class TestInputTexts : public QObject {
    Q_OBJECT

private slots:
    void linesBecomeTexts_data();
    void linesBecomeTexts();
    void aLineTooLongIsRefusedWithoutReadingItAll();
    void aFailedReadGivesTheSystemsReason();
};

namespace {

// `count` copies of one character of as many code points of four UTF-8
// bytes as a character may carry: the most bytes acceptable characters can hold.
QString heaviestCharacters(int count)
{
    // Four bytes in UTF-8, like the mark added below. With 32 code points a character has 128
    // bytes, and 25 of them make 3200.
    QString character = QString::fromUcs4(U"𠮷");
    // Starts at 1, as the base character is itself one of the code points allowed.
    for (int i = 1; i < kMaxCodePointsPerCharacter; ++i)
        character += QString::fromUcs4(U"\U0001D167"); // a combining mark of four bytes
    return character.repeated(count);
}

// An empty refusal or failure means there was none.
struct ReadLines {
    QStringList texts; // those read before the refusal too, as the command writes them
    QString refusal;
    QString failure;
};

// Goes on after a refusal or a failure until End comes, so a text wrongly given after one lands in
// texts and fails the comparison. The stream stays open for the caller to close.
ReadLines readAll(std::FILE *input)
{
    ReadLines read;
    InputLines lines(input);
    for (InputLine line = lines.next(); line.kind != InputLine::Kind::End; line = lines.next()) {
        if (line.kind == InputLine::Kind::Text)
            read.texts.append(line.text);
        else
            (line.kind == InputLine::Kind::Refused ? read.refusal : read.failure) = line.text;
    }
    return read;
}

}  // namespace

void TestInputTexts::linesBecomeTexts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("texts"); // those before a refused line
    QTest::addColumn<QString>("refusal");   // empty: none

    QTest::newRow("one line") << QByteArray("日本\n") << QStringList{"日本"} << QString();
    QTest::newRow("several lines, in order")
        << QByteArray("日本\nab\n口\n") << QStringList{"日本", "ab", "口"} << QString();
    QTest::newRow("CR LF line ends") << QByteArray("日本\r\nab\r\n") << QStringList{"日本", "ab"} << QString();
    QTest::newRow("the last line without its line end")
        << QByteArray("日本\nab") << QStringList{"日本", "ab"} << QString();
    QTest::newRow("a tab becomes a space, as in the text box")
        << QByteArray("a\tb\n") << QStringList{"a b"} << QString();
    QTest::newRow("spaces are kept") << QByteArray(" a \n") << QStringList{" a "} << QString();
    QTest::newRow("25 characters") << QString(25, u'あ').toUtf8() << QStringList{QString(25, u'あ')}
                                   << QString();

    // Input without a single byte is refused too, but with no line number, unlike the empty line
    // in the next row.
    QTest::newRow("nothing at all") << QByteArray() << QStringList() << "文字列を入力してください！";
    QTest::newRow("an empty line, numbered")
        << QByteArray("日本\n\nab\n") << QStringList{"日本"} << "標準入力の2行目：文字列を入力してください！";
    QTest::newRow("a line of only CR LF")
        << QByteArray("\r\n") << QStringList() << "標準入力の1行目：文字列を入力してください！";
    QTest::newRow("26 characters on line 3")
        << "a\nb\n" + QString(26, u'あ').toUtf8() + "\n" << QStringList{"a", "b"}
        << "標準入力の3行目：文字列が長すぎます！";
    QTest::newRow("bytes that are not UTF-8 on line 2")
        << QByteArray("a\n\xff\xfe\n") << QStringList{"a"} << "標準入力の2行目：文字列がUTF-8ではありません．！";
    QTest::newRow("a control character")
        << QByteArray("a\x1b[31m\n") << QStringList() << "標準入力の1行目：文字列の2文字目に制御文字（U+001B）は使えません．！";
    // The length is given because the constructor would otherwise stop at the NUL and leave only
    // "ab\n".
    QTest::newRow("a NUL, as a regular file may hold")
        << QByteArray("ab\n\0\n", 5) << QStringList{"ab"} << "標準入力の2行目：文字列の1文字目に制御文字（U+0000）は使えません．！";
    QTest::newRow("a lone CR inside a line is a line break, so a space")
        << QByteArray("a\rb\n") << QStringList{"a b"} << QString();

    // A byte array of its own, since a NUL inside a literal would end it when the pieces are
    // joined.
    const QByteArray nul(1, '\0');
    QTest::newRow("a line of only NUL is refused, not the end")
        << "ab\n" + nul + "\ncd\n" << QStringList{"ab"} << "標準入力の2行目：文字列の1文字目に制御文字（U+0000）は使えません．！";
    QTest::newRow("a NUL inside a line does not cut it")
        << "ab\nc" + nul + "d\n" << QStringList{"ab"} << "標準入力の2行目：文字列の2文字目に制御文字（U+0000）は使えません．！";
    // One base and 32 marks are 33 code points, one too many. The input follows the constant while
    // the expected message spells out 32, so the two have to agree.
    QTest::newRow("a character of too many combining marks")
        << "a\n" + (QStringLiteral("e") + QString(kMaxCodePointsPerCharacter, QChar(0x0301))).toUtf8() + "\n" << QStringList{"a"}
        << "標準入力の2行目：文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    // One emoji and 16 pairs of joiner and emoji: 1 + 2 × 16 = 33 code points, again one over.
    QTest::newRow("a character of too many emoji joined")
        << (QString::fromUcs4(U"👩") + QString::fromUcs4(U"\u200D👩").repeated(kMaxCodePointsPerCharacter / 2))
               .toUtf8()
        << QStringList() << "標準入力の1行目：文字列の1文字目は符号位置が多すぎます！１文字に32個までです．";
    QTest::newRow("a character of too many spacing vowel signs, each a starter")
        << (QStringLiteral("aक") + QString(kMaxCodePointsPerCharacter, QChar(0x093E))).toUtf8() << QStringList()
        << "標準入力の1行目：文字列の2文字目は符号位置が多すぎます！１文字に32個までです．";
    // Exactly at both limits, 25 characters of 32 code points. The CR before the LF must not count
    // towards the length.
    QTest::newRow("the longest acceptable line, CR LF ended")
        << heaviestCharacters(25).toUtf8() + "\r\n" << QStringList{heaviestCharacters(25)} << QString();
}

void TestInputTexts::linesBecomeTexts()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, texts);
    QFETCH(QString, refusal);

    std::FILE *file = openedBytes(input);
    QVERIFY(file);
    const ReadLines read = readAll(file);
    // Closed before the comparisons, as a failed one returns at once.
    std::fclose(file);
    QCOMPARE(read.failure, QString());
    QCOMPARE(read.refusal, refusal);
    QCOMPARE(read.texts, texts);
}

void TestInputTexts::aLineTooLongIsRefusedWithoutReadingItAll()
{
    // As long as the longest acceptable line, with no LF after it: the
    // first byte more is the one it is refused at.
    QByteArray input = "ab\n" + heaviestCharacters(25).toUtf8() + "a";
    // Taken before the long tail is added. The input so far is 3 + 3200 + 1 = 3204 bytes; the "a"
    // stands where a CR could still be, so the refusal comes with byte 3205.
    const qsizetype refusedAt = input.size() + 1;
    // A megabyte more and another good line: reading on to the LF would move the position far
    // beyond refusedAt.
    input += QByteArray(1 << 20, 'a') + "\ncd\n";
    std::FILE *file = openedBytes(input);
    QVERIFY(file);
    InputLines lines(file);
    QCOMPARE(lines.next().text, QStringLiteral("ab"));
    const InputLine refused = lines.next();
    QCOMPARE(refused.kind, InputLine::Kind::Refused);
    QCOMPARE(refused.text, QStringLiteral("標準入力の2行目：文字列が長すぎます！"));
    // ftell() counts the bytes taken from the stream, not those the C library has buffered ahead.
    QCOMPARE(qsizetype(std::ftell(file)), refusedAt);
    QCOMPARE(lines.next().kind, InputLine::Kind::End); // nothing more is read
    // The End after a refusal comes without touching the stream, although "cd" is still in it.
    QCOMPARE(qsizetype(std::ftell(file)), refusedAt);
    std::fclose(file);
}

void TestInputTexts::aFailedReadGivesTheSystemsReason()
{
    // A folder opens for reading but cannot be read.
    QTemporaryDir dir;
    std::FILE *folder = std::fopen(QFile::encodeName(dir.path()).constData(), "r");
    if (!folder)
        QSKIP("this system does not open a folder as a stream");
    const ReadLines read = readAll(folder);
    std::fclose(folder);
    QCOMPARE(read.failure, QString::fromLocal8Bit(std::strerror(EISDIR)));
    QCOMPARE(read.texts, QStringList());
}

QTEST_GUILESS_MAIN(TestInputTexts)
#include "tst_input_texts.moc"
