// What the user is told of a run that could not draw its text, and of which
// runs nothing: those the front ends tell in their own words.

#include "engine/drawing_failure_message.h"

#include <QTest>

using namespace orvendal;

// Each data row pairs the fields of one run's result with the exact text drawingFailureMessage()
// must give for it. Qt Test calls message_data() once to build the rows, then message() once a
// row, which copies the row into a RunResult and compares. An empty expected text stands for no
// message at all, so an optional that holds an empty string fails as well.
class TestDrawingFailureMessage : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
};

void TestDrawingFailureMessage::message_data()
{
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<int>("character");
    QTest::addColumn<qint64>("darkCells");
    QTest::addColumn<QString>("message"); // empty: none

    QTest::newRow("the first character too wide")
        << RunOutcome::CharacterTooWide << 1 << qint64(0)
        << "文字列の1文字目は幅が広すぎます！１文字に描ける幅は8文字分までです．";
    // The place goes into the text as it is, counted from one: character 25 must read 25文字目.
    QTest::newRow("the 25th character too wide: its own place")
        << RunOutcome::CharacterTooWide << 25 << qint64(0)
        << "文字列の25文字目は幅が広すぎます！１文字に描ける幅は8文字分までです．";
    const QString memory = "文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．";
    QTest::newRow("no picture") << RunOutcome::NoPicture << 0 << qint64(0) << memory;
    // Same text with 0 or 40 dark cells: how far the run got must not change the message.
    QTest::newRow("no picture after some cells were drawn") << RunOutcome::NoPicture << 0 << qint64(40) << memory;
    QTest::newRow("a completed run") << RunOutcome::Completed << 0 << qint64(40) << "";
    QTest::newRow("a completed run that drew nothing: the blank banner's own words")
        << RunOutcome::Completed << 0 << qint64(0) << "";
    QTest::newRow("a refused line: the file's words") << RunOutcome::SinkFailed << 0 << qint64(40) << "";
    QTest::newRow("a stop: nobody is told") << RunOutcome::Stopped << 0 << qint64(40) << "";
}

void TestDrawingFailureMessage::message()
{
    QFETCH(RunOutcome, outcome);
    QFETCH(int, character);
    QFETCH(qint64, darkCells);
    QFETCH(QString, message);
    RunResult result;
    result.outcome = outcome;
    result.character = character;
    result.darkCells = darkCells;
    const std::optional<QString> told = drawingFailureMessage(result);
    // A mismatch returns from the test here, so the text is compared only where one was expected.
    QCOMPARE(told.has_value(), !message.isEmpty());
    if (told)
        QCOMPARE(*told, message);
}

QTEST_GUILESS_MAIN(TestDrawingFailureMessage)
#include "tst_drawing_failure_message.moc"
