// A hundred runs in a row in one window: every file whole, the controls back
// each time, and memory flat.
#include "main_window_harness.h"
#include "engine/text_characters.h"

#include <QRegularExpression>

using namespace orvendal;
using namespace orvendal::testing;

namespace {

// A field of /proc/self/status in kilobytes, -1 where there is none.
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression pattern(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(field)),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

class TestWindowLongSession : public QObject {
    Q_OBJECT

private slots:
    void hundredRunsInOneWindow();
};

void TestWindowLongSession::hundredRunsInOneWindow()
{
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/status");
#endif
    constexpr int kRuns = 100;
    constexpr qint64 kSlackKilobytes = 2048;

    auto h = makeHarness();
    QVERIFY(h);
    // Alternating settings so every run redoes the font and the picture size.
    const QStringList texts = {QStringLiteral("Ab日"), QStringLiteral("😀e\u0301")};
    h->setSize(20);
    const BannerLayout layouts[2][2] = {
        {layoutFor(texts[0], h->fontName(), 20, false, false, true),
         layoutFor(texts[0], h->fontName(), 20, true, false, false)},
        {layoutFor(texts[1], h->fontName(), 20, false, false, true),
         layoutFor(texts[1], h->fontName(), 20, true, false, false)},
    };

    qint64 rssAfter10 = -1;
    qint64 peakAfter10 = -1;
    for (int run = 1; run <= kRuns; ++run) {
        const int which = run % 2;
        const bool vertical = (run / 2) % 2;
        h->edit("textBox")->setText(texts[which]);
        h->choose("horizontalBox", !vertical);
        h->choose("boldBox", vertical);
        h->run();

        QCOMPARE(h->editorPaths.size(), run);
        QCOMPARE(h->enabledControls(), kInputControls);
        const BannerLayout &layout = layouts[which][vertical];
        const int blocks = vertical ? countCharacters(texts[which]) : 1;
        const QStringList lines = readFileLines(h->path);
        QCOMPARE(lines.size(), blocks * layout.bandCount() + 1); // the empty piece after the last CR LF
        if (run == 10) {
            rssAfter10 = statusKilobytes("VmRSS");
            peakAfter10 = statusKilobytes("VmHWM");
        }
    }
    QVERIFY(h->messages.isEmpty());

    const qint64 rssAfter100 = statusKilobytes("VmRSS");
    const qint64 peakAfter100 = statusKilobytes("VmHWM");
    qInfo("VmRSS after run 10: %lld kB, after run 100: %lld kB; VmHWM %lld kB and %lld kB",
          rssAfter10, rssAfter100, peakAfter10, peakAfter100);
    QVERIFY(rssAfter10 > 0 && rssAfter100 > 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine, so resident memory grows
    // by design there; LeakSanitizer checks for leaks at exit instead.
    return;
#endif
    QVERIFY2(rssAfter100 - rssAfter10 <= kSlackKilobytes, "resident memory grows with the runs");
    QVERIFY2(peakAfter100 - peakAfter10 <= kSlackKilobytes, "peak memory grows with the runs");
}

QTEST_MAIN(TestWindowLongSession)
#include "tst_window_long_session.moc"
