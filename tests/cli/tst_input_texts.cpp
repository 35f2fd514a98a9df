#include "input_texts.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

using namespace orvendal;

class TestInputTexts : public QObject {
    Q_OBJECT

private slots:
    void linesBecomeTexts_data();
    void linesBecomeTexts();
};

void TestInputTexts::linesBecomeTexts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("texts"); // none when a line is refused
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

    QTest::newRow("nothing at all") << QByteArray() << QStringList() << "文字列を入力してください！";
    QTest::newRow("an empty line, numbered")
        << QByteArray("日本\n\nab\n") << QStringList() << "標準入力の2行目：文字列を入力してください！";
    QTest::newRow("a line of only CR LF")
        << QByteArray("\r\n") << QStringList() << "標準入力の1行目：文字列を入力してください！";
    QTest::newRow("26 characters on line 3")
        << "a\nb\n" + QString(26, u'あ').toUtf8() + "\n" << QStringList()
        << "標準入力の3行目：文字列が長すぎます！";
    QTest::newRow("bytes that are not UTF-8 on line 2")
        << QByteArray("a\n\xff\xfe\n") << QStringList() << "標準入力の2行目：文字列がUTF-8ではありません．！";
    QTest::newRow("a control character")
        << QByteArray("a\x1b[31m\n") << QStringList() << "標準入力の1行目：文字列に制御文字（U+001B）は使えません．！";
    QTest::newRow("a lone CR inside a line is a line break, so a space")
        << QByteArray("a\rb\n") << QStringList{"a b"} << QString();
}

void TestInputTexts::linesBecomeTexts()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, texts);
    QFETCH(QString, refusal);

    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(input), input.size());
    QVERIFY(file.seek(0));
    const InputTexts read = readInputTexts(file);
    QCOMPARE(read.readError, QString());
    QCOMPARE(read.refusal.value_or(QString()), refusal);
    if (refusal.isEmpty()) // what was read before a refusal is never used
        QCOMPARE(read.texts, texts);
}

QTEST_GUILESS_MAIN(TestInputTexts)
#include "tst_input_texts.moc"
