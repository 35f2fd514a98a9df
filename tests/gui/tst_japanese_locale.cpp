#include "main_window_harness.h"

#include <QComboBox>
#include <QTest>

using orvendal::testing::fileContents;
using orvendal::testing::makeHarness;

// The window as a Japanese desktop starts it: fontconfig then names the
// fonts that have a Japanese name by it (IPAゴシック, not IPAGothic).
class TestJapaneseLocale : public QObject {
    Q_OBJECT

private slots:
    void defaultGothicIsSelectedUnderItsJapaneseName();
};

void TestJapaneseLocale::defaultGothicIsSelectedUnderItsJapaneseName()
{
    QCOMPARE(qgetenv("LANG"), QByteArray("ja_JP.UTF-8"));
    auto h = makeHarness();
    QVERIFY(h);
    auto *fonts = h->control<QComboBox>("fontList");
    QVERIFY(fonts->findText(QStringLiteral("IPAGothic")) < 0);
    QCOMPARE(fonts->currentText(), QStringLiteral("IPAゴシック"));

    // And a run with it draws with IPAGothic.
    const QByteArray golden = fileContents(QStringLiteral(ORVENDAL_TEST_DATA "/golden/layout-20pt-one-character.txt"));
    QVERIFY(!golden.isEmpty());
    h->setText("textBox", QStringLiteral("口"));
    h->setSize(20);
    h->run();
    QCOMPARE(h->messages.size(), 0);
    QCOMPARE(h->fileLines(), QString::fromUtf8(golden).split(u'\n'));
}

QTEST_MAIN(TestJapaneseLocale)
#include "tst_japanese_locale.moc"
