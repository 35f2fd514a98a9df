// What the user is told of characters no installed font has: each named by
// its code point and shown, and for emoji the package that brings them.

#include "engine/missing_glyphs_message.h"

#include <QTest>

using namespace orvendal;

class TestMissingGlyphsMessage : public QObject {
    Q_OBJECT

private slots:
    void namesEachCharacter_data();
    void namesEachCharacter();
};

void TestMissingGlyphsMessage::namesEachCharacter_data()
{
    QTest::addColumn<QStringList>("characters");
    QTest::addColumn<QString>("package"); // the platform's emoji package; empty: none
    QTest::addColumn<QString>("message");

    const QString boxes = QStringLiteral("どのフォントにもない文字は四角で描きました：");
    QTest::newRow("one character, four digits at least")
        << QStringList{"\u0915"} << "fonts-noto-color-emoji" << boxes + "U+0915（\u0915）．";
    QTest::newRow("beyond the first plane, in capitals")
        << QStringList{"\U0010FFFD"} << "fonts-noto-color-emoji" << boxes + "U+10FFFD（\U0010FFFD）．";
    QTest::newRow("emoji: the package that brings them")
        << QStringList{"🍣", "🦀"} << "fonts-noto-color-emoji"
        << boxes + "U+1F363（🍣）、U+1F980（🦀）．絵文字はfonts-noto-color-emojiを入れると描けます．";
    QTest::newRow("an emoji among others")
        << QStringList{"\u0915", "🍣"} << "fonts-noto-color-emoji"
        << boxes + "U+0915（\u0915）、U+1F363（🍣）．絵文字はfonts-noto-color-emojiを入れると描けます．";
    QTest::newRow("emoji where the platform has no package for them")
        << QStringList{"🍣"} << "" << boxes + "U+1F363（🍣）．";
}

void TestMissingGlyphsMessage::namesEachCharacter()
{
    QFETCH(QStringList, characters);
    QFETCH(QString, package);
    QTEST(missingGlyphsMessage(characters, package), "message");
}

QTEST_GUILESS_MAIN(TestMissingGlyphsMessage)
#include "tst_missing_glyphs_message.moc"
