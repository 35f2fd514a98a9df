#include "text_characters.h"

#include <QTest>

using namespace orvendal;

class TestTextCharacters : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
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
    QTest::newRow("emoji with skin tone and ZWJ")
        << "👩🏽‍💻!" << QStringList{"👩🏽‍💻", "!"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestTextCharacters::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, characters);
    QCOMPARE(SplitCharacters(text), characters);
    QCOMPARE(CharacterCount(text), characters.size());
}

QTEST_GUILESS_MAIN(TestTextCharacters)
#include "tst_text_characters.moc"
