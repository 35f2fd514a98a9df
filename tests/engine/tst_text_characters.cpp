/*
 * Checks the functions that treat user text by user-perceived characters: splitting and counting
 * them, turning line breaks into spaces, finding and removing controls, and telling whether a text
 * would show anything. Qt Test runs a slot once for each row that its _data partner adds, and
 * QFETCH or QTEST takes the row's cells by column name. The rows share no state, so a new case is
 * just a new row.
 */
#include "engine/text_characters.h"

#include <QTest>

using namespace orvendal;

class TestTextCharacters : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void singleLine_data();
    void singleLine();
    void controlCharacters_data();
    void controlCharacters();
    void visibleCharacters_data();
    void visibleCharacters();
};

void TestTextCharacters::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("characters");
    QTest::newRow("ascii") << "Hi!" << QStringList{"H", "i", "!"};
    QTest::newRow("japanese") << "日本語" << QStringList{"日", "本", "語"};
    QTest::newRow("surrogate pair") << "a𠮷b" << QStringList{"a", "𠮷", "b"};
    QTest::newRow("combining acute") << "e\u0301x" << QStringList{"e\u0301", "x"};
    QTest::newRow("kana with combining voiced mark") << "か\u3099な" << QStringList{"か\u3099", "な"};
    // Woman, skin tone, joiner and laptop: four code points in seven UTF-16 units, yet one
    // character.
    QTest::newRow("emoji with skin tone and ZWJ")
        << "👩🏽‍💻!" << QStringList{"👩🏽‍💻", "!"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestTextCharacters::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, characters);
    QCOMPARE(splitCharacters(text), characters);
    // The count has to agree with the split in each row, down to 0 for the empty text.
    QCOMPARE(countCharacters(text), characters.size());
}

void TestTextCharacters::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("one line stays") << "日本 a" << "日本 a";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a b";
    QTest::newRow("CR and LF alone") << "a\rb\nc" << "a b c";
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a  b";
    QTest::newRow("tab, vertical tab, form feed") << "a\tb\vc\fd" << "a b c d";
    QTest::newRow("next line, line and paragraph separators") << "a\u0085b\u2028c\u2029d" << "a b c d";
    // Nothing is trimmed: the CR LF in front becomes one space and the LF behind becomes another.
    QTest::newRow("a break at either end") << "\r\na\n" << " a ";
}

void TestTextCharacters::singleLine()
{
    QFETCH(QString, text);
    QTEST(singleLineText(text), "line");
}

void TestTextCharacters::controlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // of the first control, from 1; 0: none
    QTest::addColumn<uint>("first");
    QTest::addColumn<QString>("without");
    QTest::newRow("none") << "日本 a~" << 0 << 0u << "日本 a~";
    // U+0000 is a control like any other, not the absence of one.
    QTest::newRow("NUL first") << QString(QChar(0)) + "a" << 1 << 0u << "a";
    QTest::newRow("NUL between letters") << "a" + QString(QChar(0)) + "b" << 2 << 0u << "ab";
    QTest::newRow("C0 between letters") << "a\u0001b" << 2 << 1u << "ab";
    QTest::newRow("escape") << "\u001b[0m" << 1 << 0x1bu << "[0m";
    QTest::newRow("DEL") << "a\u007f" << 2 << 0x7fu << "a";
    QTest::newRow("C1, the first of two") << "\u009b\u0080x" << 1 << 0x9bu << "x";
    QTest::newRow("just above C1: no-break space") << "\u00a0" << 0 << 0u << "\u00a0";
    // Counted in user-perceived characters, as the length limit is.
    QTest::newRow("after an astral character and an emoji sequence") << "𠮷👩‍💻\u0002" << 3 << 2u << "𠮷👩‍💻";
}

void TestTextCharacters::controlCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(uint, first);
    const std::optional<ControlCharacter> control = firstControlCharacter(text);
    // Whether a control was found is read from the position, as the code point cannot tell: 0 in
    // that column is also a NUL that was found.
    QCOMPARE(control.has_value(), position > 0);
    if (control) {
        // Characters are counted, not UTF-16 units: after the astral character and the emoji
        // sequence the control is third, though seven units stand before it.
        QCOMPARE(control->position, position);
        QCOMPARE(uint(control->codePoint), first);
    }
    // Every control goes, not just the one reported: of the row with two C1 controls, x alone is
    // left.
    QTEST(withoutControlCharacters(text), "without");
}

void TestTextCharacters::visibleCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::newRow("letters") << "ab" << true;
    QTest::newRow("spaces") << "   " << false;
    QTest::newRow("ideographic space") << "\u3000" << false;
    // Both are format characters and not white space, so a check for spaces alone would take this
    // text for visible.
    QTest::newRow("zero-width space and joiner") << "\u200b\u200d" << false;
    QTest::newRow("a mark among spaces") << " . " << true;
    QTest::newRow("unassigned code point: drawn as a box") << "\U000E0FFF" << true;
}

void TestTextCharacters::visibleCharacters()
{
    QFETCH(QString, text);
    QTEST(hasVisibleCharacters(text), "visible");
}

QTEST_GUILESS_MAIN(TestTextCharacters)
#include "tst_text_characters.moc"
