// What a screen reader is told about the window: a name of its own for each
// box and list, in the program's language, and the progress bar's percentage.
#include "main_window_harness.h"
#include "app/program_translations.h"
#include "gui/progress_box.h"

#include <QAccessible>
#include <QLocale>
#include <QTest>

using namespace orvendal;
using orvendal::testing::makeHarness;

namespace {

// The name a screen reader speaks. A list's own name is its value on Linux,
// where Qt names it by the first label that points at it.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return QString();
#ifdef Q_OS_UNIX
    if (accessible->role() == QAccessible::ComboBox) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
#endif
    return accessible->text(QAccessible::Name);
}

}  // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controlsHaveNamesOfTheirOwn_data();
    void controlsHaveNamesOfTheirOwn();
    void progressBarReadsItsPercentage_data();
    void progressBarReadsItsPercentage();
};

void TestWindowAccessibility::controlsHaveNamesOfTheirOwn_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("textBox");
    QTest::addColumn<QString>("sizeList");
    QTest::addColumn<QString>("fontList");
    QTest::addColumn<QString>("replacementBox");
    QTest::addColumn<QString>("progressBox");

    QTest::newRow("Japanese") << QLocale::c() << "バナーにする文字列" << "文字の大きさ（ポイント）" << "フォント名"
                              << "置き換えキャラクタ" << "進み具合";
    QTest::newRow("English") << QLocale("en_US") << "Banner text" << "Size in points" << "Font name"
                             << "Replacement character" << "Progress";
}

void TestWindowAccessibility::controlsHaveNamesOfTheirOwn()
{
    QFETCH(QLocale, locale);
    const ProgramTranslations translations(locale);
    auto h = makeHarness();
    QVERIFY(h);
    const QString prompt = h->caption("textBox");

    QStringList names;
    for (const char *name : {"textBox", "sizeList", "fontList", "replacementBox", "progressBox"}) {
        QVERIFY(h->control(name));
        names.append(accessibleName(h->control(name)));
    }
    QFETCH(QString, textBox);
    QFETCH(QString, sizeList);
    QFETCH(QString, fontList);
    QFETCH(QString, replacementBox);
    QFETCH(QString, progressBox);
    QCOMPARE(names, (QStringList{textBox, sizeList, fontList, replacementBox, progressBox}));

    // Not the groups' titles, which a screen reader speaks already.
    QVERIFY(!names.contains(h->caption("fontFrame")));
    QVERIFY(!names.contains(h->caption("glyphFrame")));
    // The prompt is the box's text, not its name, and stays as it was.
    QCOMPARE(h->caption("textBox"), prompt);
    QVERIFY(prompt != textBox);
}

void TestWindowAccessibility::progressBarReadsItsPercentage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("value");

    QTest::newRow("a run starts") << 0 << 0 << 0 << "0%";
    QTest::newRow("over half") << 55 << 100 << 55 << "55%";
    QTest::newRow("done") << 276375 << 276375 << 100 << "100%";
}

void TestWindowAccessibility::progressBarReadsItsPercentage()
{
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(int, percent);
    QFETCH(QString, value);

    auto h = makeHarness();
    QVERIFY(h);
    auto *box = qobject_cast<ProgressBox *>(h->control("progressBox"));
    QVERIFY(box);
    box->showProgress(count, total, percent);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QAccessibleValueInterface *values = accessible->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), percent);
    QCOMPARE(values->minimumValue().toInt(), 0);
    QCOMPARE(values->maximumValue().toInt(), 100);
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
