// User text as messages show it: control characters written out, the rest as it is.
#include "engine/shown_text.h"

#include <QTest>

using namespace orvendal;

class TestShownText : public QObject {
    Q_OBJECT

private slots:
    void controlsAreWrittenOut_data();
    void controlsAreWrittenOut();
};

void TestShownText::controlsAreWrittenOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an escape sequence that would clear the screen") << "a\u001b[2Jb" << "a\\x1B[2Jb";
    QTest::newRow("a line break and a tab") << "a\nb\tc" << "a\\x0Ab\\x09c";
    // Built from a QChar because a string literal would end at its NUL and give an empty text.
    QTest::newRow("NUL") << QString(QChar(0)) << "\\x00";
    QTest::newRow("DEL") << "\u007f" << "\\x7F";
    QTest::newRow("a C1 control, CSI") << "\u009b31m" << "\\x9B31m";
    QTest::newRow("ordinary text, spaces and backslashes as they are")
        << "/tmp/バナー dir\\x" << "/tmp/バナー dir\\x";
    // The joiner inside the bear sequence, U+200D, is a format character and no control, so it
    // must not be written out.
    QTest::newRow("characters beyond the BMP as they are") << "🐻‍❄️" << "🐻‍❄️";
    QTest::newRow("the first character past the C1 controls") << "\u00a0" << "\u00a0";
}

void TestShownText::controlsAreWrittenOut()
{
    QFETCH(QString, text);
    QTEST(withControlsShown(text), "shown");
}

QTEST_GUILESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
