// A text wrapped into rows of banners for a width: given, or the terminal's.

#include "command_fixtures.h"
#include "engine/display_width.h"
#include "fake_renderer.h"

#include <QProcessEnvironment>
#include <QTest>

#include <memory>

using namespace orvendal;
using namespace orvendal::testing;

// Checks how a text is broken into rows that fit a number of columns. The expected output is built
// by running the command without a width once for each expected row and joining the results; the
// wrapped run must give the same bytes, and its printed lines are then measured. Qt Test calls
// each slot once for every row of its _data twin. terminalWidth() compares with a run under an
// explicit -w instead, so it leans on width() for the wrapping itself. The last slot runs in
// process with a FakeRenderer, where the test decides how wide a character is drawn.
class TestCommandRows : public QObject {
    Q_OBJECT

private slots:
    void width_data();
    void width();
    void terminalWidth_data();
    void terminalWidth();
    void rowsHoldWhatIsDrawn_data();
    void rowsHoldWhatIsDrawn();
};

void TestCommandRows::width_data()
{
    QTest::addColumn<QStringList>("options"); // everything but the width and the text
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("input"); // the texts, when not the last option
    QTest::addColumn<QStringList>("rows");

    // 20 points: k characters take floor(13.3 k) + 1 columns; 80 hold 5, 120 hold 8.
    const QStringList twenty{"--size", "20"};
    QTest::newRow("Japanese: five characters a row, broken between any two")
        << twenty + QStringList{"日本語のテキスト"} << 80 << QByteArray() << QStringList{"日本語のテ", "キスト"};
    // Five characters would fit, but the sixth is 。 and would then open the second row. The break
    // moves back by one, so 文 goes down with it and the first row holds four.
    QTest::newRow("Japanese: no row starts with 。")
        << twenty + QStringList{"日本語の文。です"} << 80 << QByteArray() << QStringList{"日本語の", "文。です"};
    // Eight characters fit in 120 columns: "one two" has seven, "one two six" would have eleven.
    // The space at the break is in neither row.
    QTest::newRow("Latin words break at spaces")
        << twenty + QStringList{"one two six ten"} << 120 << QByteArray() << QStringList{"one two", "six ten"};
    QTest::newRow("a Latin word longer than a row breaks between characters")
        << twenty + QStringList{"Orvendal"} << 80 << QByteArray() << QStringList{"Orven", "dal"};
    QTest::newRow("a mix: at the space, and between the scripts")
        << twenty + QStringList{"日本語 and English"} << 120 << QByteArray() << QStringList{"日本語 and", "English"};
    // A cell is now two columns wide: two characters take about 54 columns, three about 82, which
    // is past 80.
    QTest::newRow("a full-width replacement: half as many a row")
        << twenty + QStringList{"--char", "＠", "日本語"} << 80 << QByteArray() << QStringList{"日本", "語"};
    QTest::newRow("Braille dots: one column a cell, as many a row as the automatic set")
        << twenty + QStringList{"--braille", "日本語のテキスト"} << 80 << QByteArray()
        << QStringList{"日本語のテ", "キスト"};
    QTest::newRow("Braille dots told ideographic blanks: half as many a row")
        << twenty + QStringList{"--braille", "--blanks", "wide", "日本語"} << 80 << QByteArray()
        << QStringList{"日本", "語"};
    QTest::newRow("bold: one character is wider, several are not")
        << twenty + QStringList{"--bold", "日本語のテキスト"} << 80 << QByteArray() << QStringList{"日本語のテ", "キスト"};
    // At 192 dpi 20 points are 53.3 pixels, about 26.7 columns a character: two take 54 columns,
    // three would take 81.
    QTest::newRow("a higher resolution: fewer a row")
        << twenty + QStringList{"--dpi", "192", "日本語"} << 80 << QByteArray() << QStringList{"日本", "語"};
    // 口 would still fit after キスト, as four characters take 54 columns; its own row shows that a
    // line end in the input stays a break.
    QTest::newRow("each piped line wrapped on its own")
        << twenty << 80 << QByteArray("日本語のテキスト\n口\n") << QStringList{"日本語のテ", "キスト", "口"};
    QTest::newRow("a text that fits is unchanged")
        << twenty + QStringList{"日本"} << 80 << QByteArray() << QStringList{"日本"};
    // One character takes floor(13.3) + 1 = 14 columns, exactly the width. The characters stand
    // below one another, so their number does not count.
    QTest::newRow("vertical writing: only that a character fits")
        << twenty + QStringList{"--vertical", "日本語"} << 14 << QByteArray() << QStringList{"日本語"};
    // Drawn as its parts, the sequence is nearly two ems: two of them in one row would be 49 columns.
    QTest::newRow("an emoji sequence drawn past its em: a row holds what is drawn")
        << twenty + QStringList{"🐻‍❄️🐻‍❄️"} << 40 << QByteArray() << QStringList{"🐻‍❄️", "🐻‍❄️"};
}

void TestCommandRows::width()
{
    QFETCH(QStringList, options);
    QFETCH(int, width);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, rows);

    const CommandOutcome outcome = runCommand(QStringList{"-w", QString::number(width)} + options,
                                              headlessEnvironment(), QString(), input);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // Each row is the banner its own characters give without a width.
    QStringList withoutText = options;
    // With piped input the options end in "20", the value of --size, and must stay whole; only a
    // text given as the last argument is taken off.
    if (input.isEmpty())
        withoutText.removeLast();
    QByteArray expected;
    for (const QString &row : rows) {
        const CommandOutcome alone = Run(withoutText + QStringList{row});
        QCOMPARE(alone.exitCode, 0);
        // Joined with nothing in between, so a separator printed between two rows would fail the
        // comparison.
        expected += alone.out;
    }
    QCOMPARE(outcome.out, expected);
    // The comparison above cannot notice a row that is too wide, as the same row run alone is just
    // as wide.
    for (const QString &line : printedLines(outcome.out))
        QVERIFY2(displayWidth(line) <= width, qPrintable(line));
}

void TestCommandRows::terminalWidth_data()
{
    QTest::addColumn<QString>("columnsVariable"); // empty: not set
    QTest::addColumn<int>("terminalColumns");     // of standard input; 0: a pipe
    QTest::addColumn<int>("width");

    QTest::newRow("COLUMNS, without a terminal") << "120" << 0 << 120;
    QTest::newRow("80, without a terminal or COLUMNS") << QString() << 0 << 80;
    QTest::newRow("80, when COLUMNS is not a number") << "wide" << 0 << 80;
    QTest::newRow("the terminal's own width before COLUMNS") << "120" << 40 << 40;
}

void TestCommandRows::terminalWidth()
{
    QFETCH(QString, columnsVariable);
    QFETCH(int, terminalColumns);
    QFETCH(int, width);

    QProcessEnvironment environment = headlessEnvironment();
    // Taken out first, so that the rows with an empty variable run without COLUMNS whatever the
    // environment held.
    environment.remove("COLUMNS");
    if (!columnsVariable.isEmpty())
        environment.insert("COLUMNS", columnsVariable);
    const Terminal terminal(terminalColumns);
    if (!terminal.isOpen())
        QSKIP("no pseudo-terminal can be opened here");
    // Eleven characters, enough to tell the widths apart: a row holds at most two of them at 40
    // columns, five at 80 and eight at 120.
    const QStringList arguments{"--size", "20", "日本語のテキストを書く"};
    const CommandOutcome outcome = runCommand(QStringList{"-t"} + arguments, environment, QString(), QByteArray(),
                                              terminalColumns > 0 ? terminal.asStandardInput() : nullptr);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, Run(QStringList{"-w", QString::number(width)} + arguments).out);
}

void TestCommandRows::rowsHoldWhatIsDrawn_data()
{
    QTest::addColumn<QStringList>("options"); // before the width and the text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("rows");

    // 20 points at 96 dpi: k characters an em wide take floor(13.3 k) + 1
    // columns, and "W" draws 40 pixels, 20 columns, 1.5 ems. Counted in ems,
    // three would fit 45 columns (41); drawn they take 60.
    const QStringList twenty{"--size", "20"};
    QTest::newRow("characters drawn past their em: fewer a row")
        << twenty << "WWWWW" << 45 << QStringList{"WW", "WW", "W"};
    QTest::newRow("a character drawn past its em among narrow ones")
        << twenty << "iiWii" << 45 << QStringList{"iiW", "ii"};
    // Two of 20 columns make 40: a row may fill the width to its last column.
    QTest::newRow("exactly as wide as drawn") << twenty << "WW" << 40 << QStringList{"WW"};
    QTest::newRow("vertical writing: each drawn block fits alone")
        << twenty + QStringList{"--vertical"} << "WWW" << 20 << QStringList{"WWW"};
}

void TestCommandRows::rowsHoldWhatIsDrawn()
{
    QFETCH(QStringList, options);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, rows);
    // Drawn by ASCII art, not a font: "i" an em's column, "W" 40 pixels.
    const auto renderer = [] {
        auto art = std::make_unique<FakeRenderer>();
        art->setArt(QStringLiteral("i"), {QStringLiteral("#")});
        // Four lines of 40 pixels. Two pixels share a column, so "W" covers 20 columns where its
        // em has 13.3.
        art->setArt(QStringLiteral("W"), {QString(40, u'#'), QString(40, u'#'), QString(40, u'#'), QString(40, u'#')});
        return art;
    };

    // runInProcess() is handed a bare pointer, so the renderer is held here until the run is over.
    // Each run below gets a new one, so no row depends on what an earlier run drew.
    const auto widthRenderer = renderer();
    const CommandOutcome outcome = runInProcess(
        parsed(options + QStringList{"-w", QString::number(width), text}, false), QByteArray(), widthRenderer.get());
    // Compared before the exit code: a failed QCOMPARE leaves the slot, and the message says more
    // than the number.
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QByteArray expected;
    for (const QString &row : rows) {
        const auto alone = renderer();
        expected += runInProcess(parsed(options + QStringList{row}, false), QByteArray(), alone.get()).out;
    }
    QCOMPARE(outcome.out, expected);
    for (const QString &line : printedLines(outcome.out))
        QVERIFY2(displayWidth(line) <= width, qPrintable(line));
}

QTEST_MAIN(TestCommandRows)
#include "tst_command_rows.moc"
