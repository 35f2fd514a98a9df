// The font list as the window fills it from a font catalogue of its own
// (font_fixtures.conf.in): the set-up's fonts without a Japanese gothic, a
// family whose own name has brackets, and one family name on two faces.
#include "engine/banner_settings.h"
#include "engine_banner.h"
#include "render/font_families.h"
#include "render/image_renderer.h"
#include "main_window_harness.h"

#include <QCollator>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTest>

using namespace orvendal;
using orvendal::testing::engineBanner;
using orvendal::testing::makeHarness;

namespace {

QStringList listed(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

BannerSettings settingsWith(const QString &font)
{
    BannerSettings settings;
    settings.text = QStringLiteral("Agi");
    settings.fontName = font;
    settings.fontSize = 30;
    return settings;
}

}  // namespace

class TestFontList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsSelectedWithoutAStandIn();
    void eachFaceIsListedOnce();
    void listIsInTheLanguagesOrder();
    void entriesDrawWithTheFaceTheyName_data();
    void entriesDrawWithTheFaceTheyName();
    void facesOfOneNameDrawApart();
    void emojiWithoutAnEmojiFontAreNamed();
};

void TestFontList::initTestCase()
{
    const QStringList families = QFontDatabase::families();
    QVERIFY2(families.contains(QStringLiteral("Odd Twin [alpha]")) && !families.contains(QStringLiteral("IPAGothic")),
             "the test's own font catalogue is not in use (FONTCONFIG_FILE)");
}

void TestFontList::nothingIsSelectedWithoutAStandIn()
{
    auto h = makeHarness();
    QVERIFY(h);
    auto *fonts = h->control<QComboBox>("fontList");
    QCOMPARE(fonts->currentIndex(), -1);
    QCOMPARE(fonts->currentText(), QString());

    // A run still draws, with whatever the system matches the default gothic to.
    h->setText("textBox", QStringLiteral("A"));
    h->setSize(20);
    h->run();
    QVERIFY(h->messages.isEmpty());
    QCOMPARE(h->editorPaths.size(), 1);
    QVERIFY(h->fileLines().join(QString()).trimmed().size() > 0);
}

void TestFontList::eachFaceIsListedOnce()
{
    auto h = makeHarness();
    QVERIFY(h);
    const QStringList entries = listed(h->control<QComboBox>("fontList"));
    QCOMPARE(entries, choosableFamilies());
    QCOMPARE(QSet<QString>(entries.cbegin(), entries.cend()).size(), entries.size());

    // The same fonts in two formats, from foundries named differently: one entry.
    for (const QString family : {"C059", "Nimbus Sans", "Standard Symbols PS"}) {
        QVERIFY2(entries.contains(family), qPrintable(family));
        for (const QString &entry : entries)
            QVERIFY2(!entry.startsWith(family + QStringLiteral(" [")), qPrintable(entry));
    }
    // Two faces that share a name: each its own.
    QVERIFY(entries.contains(QStringLiteral("Odd Twin [alpha]")));
    QVERIFY(entries.contains(QStringLiteral("Odd Twin [beta]")));
    QVERIFY(!entries.contains(QStringLiteral("Odd Twin")));
    QVERIFY(entries.contains(QStringLiteral("Odd [Bracket] Face")));
}

void TestFontList::listIsInTheLanguagesOrder()
{
    auto h = makeHarness();
    QVERIFY(h);
    const QStringList entries = listed(h->control<QComboBox>("fontList"));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < entries.size(); ++i)
        QVERIFY2(collator.compare(entries[i - 1], entries[i]) <= 0, qPrintable(entries[i - 1] + " / " + entries[i]));
}

void TestFontList::entriesDrawWithTheFaceTheyName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("drawn"); // the family Qt says it drew with, or its start
    QTest::newRow("a family whose own name has brackets") << "Odd [Bracket] Face" << "Odd [Bracket] Face";
    QTest::newRow("one of two faces under one name") << "Odd Twin [alpha]" << "Odd Twin [alpha]";
    QTest::newRow("the other of them") << "Odd Twin [beta]" << "Odd Twin [beta]";
    QTest::newRow("one face in two formats, listed once") << "C059" << "C059";
}

void TestFontList::entriesDrawWithTheFaceTheyName()
{
    QFETCH(QString, entry);
    QFETCH(QString, drawn);

    ImageRenderer renderer;
    FontRequest font;
    font.family = entry;
    renderer.setFont(font);
    QVERIFY2(renderer.fontFamily().startsWith(drawn), qPrintable(renderer.fontFamily()));

    // The window's run with the entry chosen is the engine's with that font.
    auto h = makeHarness();
    QVERIFY(h);
    auto *fonts = h->control<QComboBox>("fontList");
    fonts->setCurrentIndex(fonts->findText(entry));
    QCOMPARE(fonts->currentText(), entry);
    const BannerSettings settings = settingsWith(entry);
    h->setText("textBox", settings.text);
    h->setSize(int(settings.fontSize));
    h->run();
    QStringList expected = engineBanner(settings);
    QVERIFY(!expected.isEmpty());
    expected.append(QString()); // after the last line end
    QCOMPARE(h->fileLines(), expected);
}

void TestFontList::facesOfOneNameDrawApart()
{
    QVERIFY(engineBanner(settingsWith("Odd Twin [alpha]")) != engineBanner(settingsWith("Odd Twin [beta]")));
    // Read as a family "Odd" from a foundry "Bracket", the name would draw with a fallback.
    const QString fallback = QFontInfo(QFont(QStringLiteral("Odd [Bracket] Face"))).family();
    QVERIFY(fallback != QStringLiteral("Odd [Bracket] Face"));
    QVERIFY(engineBanner(settingsWith("Odd [Bracket] Face")) != engineBanner(settingsWith(fallback)));
}

void TestFontList::emojiWithoutAnEmojiFontAreNamed()
{
    // This catalogue has no emoji font, as a system without fonts-noto-color-emoji:
    // both draw as the same box, and the user is told which they were.
    auto h = makeHarness();
    QVERIFY(h);
    h->setText("textBox", QStringLiteral("A🍣🦀"));
    h->setSize(20);
    h->run();
    QCOMPARE(h->editorPaths.size(), 1);
    QCOMPARE(h->messages.size(), 1);
    QCOMPARE(h->messages[0].icon, QMessageBox::Information);
    QCOMPARE(h->messages[0].text, QStringLiteral("どのフォントにもない文字は四角で描きました：U+1F363（🍣）、U+1F980（🦀）．"
                                                 "絵文字はfonts-noto-color-emojiを入れると描けます．"));
}

QTEST_MAIN(TestFontList)
#include "tst_font_list.moc"
