// A run of the engine against the floor: the least any implementation of the
// same scan must do with the same renderer (clear, draw each chunk, read once
// every pixel the drawing may have touched in the cells scanned), so no run
// can come out below it. Prints the ratios, a dots banner's against the
// automatic one of the same pixels, the peak memory of the wide case and the
// longest wait of the event loop during the tall case.
#include "filesave/banner_file.h"
#include "engine/banner_layout.h"
#include "desktop/banner_location.h"
#include "engine/banner_settings.h"
#include "cli/banner_sinks.h"
#include "engine/character_bounds.h"
#include "engine/settings_rules.h"
#include "render/font_substitutes.h"
#include "render/image_renderer.h"
#include "engine/make_banner.h"
#include "gui/progress_box.h"
#include "gui/run_progress.h"
#include "engine/text_characters.h"
#include "gui/window_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <iconv.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

using namespace orvendal;

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    const char *name;
    QString text;
    QString font;
    double points;
    bool bold;
    bool horizontal;
    GlyphMode glyphs = GlyphMode::Auto;
    // The case whose banner this one's is set against, by name.
    const char *against = nullptr;
};

// 25 characters, each one grapheme; checked in main.
const QString kTwentyFive = QStringLiteral("日本語バナー作成テスト用の文字列二十五文字ちょうど");

const Case kCases[] = {
    {"small", QStringLiteral("口"), kDefaultGothic, 20, false, true},
    {"wide", kTwentyFive, QStringLiteral("IPAGothic"), 200, true, true},
    {"tall", kTwentyFive, QStringLiteral("IPAGothic"), 200, true, false},
    // The same pixels read as Braille dots: only the glyph of a cell differs.
    {"small-dots", QStringLiteral("口"), kDefaultGothic, 20, false, true, GlyphMode::Dots, "small"},
    {"wide-dots", kTwentyFive, QStringLiteral("IPAGothic"), 200, true, true, GlyphMode::Dots, "wide"},
};

BannerSettings settingsFor(const Case &c)
{
    BannerSettings settings;
    settings.text = c.text;
    settings.fontName = c.font;
    settings.fontSize = c.points;
    settings.bold = c.bold;
    settings.horizontal = c.horizontal;
    settings.glyphMode = c.glyphs;
    return settings;
}

// Where the window's runs write their banner: in memory by default, so the
// figures are the program's own and not the disk's; `--banner-dir=DIR` puts
// it on a disk, whose sync at the end of each run then counts too.
QString bannerDirectoryTemplate(int argc, char *argv[])
{
    QString parent = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--banner-dir=", 13) == 0)
            parent = QString::fromLocal8Bit(argv[i] + 13);
    return QDir(parent).filePath(QStringLiteral("orvendal_bench-XXXXXX"));
}

// What the benchmarks share; built once the application exists.
struct Fixture {
    QWidget window;
    ProgressBox *box = nullptr;
    bool closing = false;
    QTemporaryDir directory;
    ImageRenderer renderer;

    explicit Fixture(const QString &directoryTemplate) : directory(directoryTemplate)
    {
        // MainWindow and progressBox at 15 twips per pixel.
        window.resize(365, 331);
        box = new ProgressBox(&window);
        box->setGeometry(22, 10, 315, 18);
        window.show();
    }
};
Fixture *g_fixture = nullptr;

// The window's default.
const std::chrono::milliseconds kEventInterval = MainWindowServices().eventInterval;

constexpr const char *kProgressName = "the window's RunProgress";

// The pixels a scan must read: every one the drawing may have touched, in the
// rows of the bands held and the columns scanned. Any other is paper, or past
// the picture's edge, where a cell counts as dark without a look.
std::uint64_t readTouchedPixels(const PixelView &view, int firstRow, int endRow, int columns)
{
    const QRect read = view.touched & QRect(0, firstRow, 2 * columns, endRow - firstRow);
    std::uint64_t sum = 0;
    for (int y = read.top(); y <= read.bottom(); ++y) {
        const std::uint32_t *row = view.row(y);
        for (int x = read.left(); x <= read.right(); ++x)
            sum += row[x];
    }
    return sum;
}

// Draws each chunk a part at a time as a run does, and reads what it must.
[[gnu::noinline]] std::uint64_t floorRun(ImageRenderer &renderer, const BannerSettings &settings)
{
    const QStringList characters = splitCharacters(settings.text);
    const BannerLayout layout = bannerLayoutFor(settings, int(characters.size()), renderer.resolution());
    renderer.preparePicture(layout.picturePixels(renderer.resolution()), layout.scanPixels());
    std::uint64_t sum = 0;
    for (qsizetype k = 0; k < characters.size(); k += layout.chunkLength) {
        const QString chunk = characters.mid(k, layout.chunkLength).join(QString());
        for (int band = 0; band <= layout.lastBand;) {
            const PixelView view = renderer.draw(chunk, 4 * band);
            int end = band + 1;
            while (end <= layout.lastBand && view.holdsBand(4 * end))
                ++end;
            sum += readTouchedPixels(view, 4 * band, 4 * end, layout.columnsHolding(view.inkReach));
            band = end;
        }
    }
    return sum;
}

double peakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double g_baselineRssMiB = 0;
double g_wideRssMiB = 0;

void BM_Floor(benchmark::State &state, const Case *c)
{
    const BannerSettings settings = settingsFor(*c);
    g_fixture->renderer.setFont(fontRequestFor(settings));
    for (auto _ : state)
        benchmark::DoNotOptimize(floorRun(g_fixture->renderer, settings));
}

// The window's run: the banner file and the window's progress sink on a live event loop.
void BM_Run(benchmark::State &state, const Case *c)
{
    const BannerSettings settings = settingsFor(*c);
    const QString path = bannerFilePath(g_fixture->directory.path());
    for (auto _ : state) {
        RunProgress progress(*g_fixture->box, &g_fixture->closing, kEventInterval);
        const BannerFileOutcome outcome = writeBannerFile(path, settings, g_fixture->renderer, progress);
        if (outcome.run.outcome != RunOutcome::Completed || !outcome.ok()) {
            state.SkipWithError("the run did not complete");
            break;
        }
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
    if (std::strcmp(c->name, "wide") == 0)
        g_wideRssMiB = peakRssMiB();
}

// orvendal-banner's run: no bar, no events, UTF-8 lines to a stream.
void BM_Headless(benchmark::State &state, const Case *c)
{
    const BannerSettings settings = settingsFor(*c);
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> devNull(std::fopen("/dev/null", "wb"), std::fclose);
    for (auto _ : state) {
        StreamLineSink lines(devNull.get());
        SilentProgress progress;
        if (makeBanner(settings, g_fixture->renderer, lines, progress).outcome != RunOutcome::Completed) {
            state.SkipWithError("the run did not complete");
            break;
        }
    }
}

// Each delivery of its posted event is one chance of the event loop to serve
// a waiting event (a repaint, a close request); it posts the next at once.
class LoopProbe final : public QObject {
public:
    static inline const QEvent::Type kType = QEvent::Type(QEvent::registerEventType());

    void start()
    {
        m_last = Clock::now();
        m_longest = {};
        m_turns = 0;
        QCoreApplication::postEvent(this, new QEvent(kType));
    }
    void finish()
    {
        note();
        QCoreApplication::removePostedEvents(this, kType);
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(m_longest).count(); }
    long turns() const { return m_turns; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != kType)
            return QObject::event(event);
        note();
        ++m_turns;
        QCoreApplication::postEvent(this, new QEvent(kType));
        return true;
    }

private:
    void note()
    {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, Clock::duration(now - m_last));
        m_last = now;
    }

    Clock::time_point m_last;
    Clock::duration m_longest{};
    long m_turns = 0;
};

// A run shorter than the window's event interval lets no event through:
// its whole length is then the longest wait.
struct LoopGap {
    bool completed = false;
    double longestMs = 0;
    long turns = 0;
};
constexpr int kGapRuns = 5;
// Odd, for a median; run.sh interleaves the repetitions of all cases at random,
// so a slow stretch of a shared machine does not fall on one case alone. Many
// short repetitions rather than a few long ones: on a shared machine whose
// speed comes and goes, a median of many is what repeats from run to run.
constexpr int kRepetitions = 25;
constexpr double kSecondsPerRepetition = 0.2;

// From the run's start to its end, untimed by the benchmark.
LoopGap longestLoopGap(const Case &c)
{
    const BannerSettings settings = settingsFor(c);
    LoopProbe probe;
    RunProgress progress(*g_fixture->box, &g_fixture->closing, kEventInterval);
    probe.start();
    const BannerFileOutcome outcome =
        writeBannerFile(bannerFilePath(g_fixture->directory.path()), settings, g_fixture->renderer, progress);
    probe.finish();
    if (outcome.run.outcome != RunOutcome::Completed || !outcome.ok())
        return {};
    return {true, probe.longestMs(), probe.turns()};
}

// Keeps the median and the best repetition of every benchmark for the summary.
// The best is the steadier figure on a shared machine: interference only adds time.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so a log or a README quote stays plain.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && !run.error_occurred)
                m_ms[run.run_name.function_name + "/" + run.aggregate_name] = run.GetAdjustedRealTime();
    }
    // All benchmarks report in milliseconds.
    double ms(const std::string &name, const char *statistic) const
    {
        const auto found = m_ms.find(name + "/" + statistic);
        return found == m_ms.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_ms;
};

void printSummary(const SummaryReporter &reporter, const LoopGap &gap)
{
    std::printf("\nProgress sink of the run: %s\n", kProgressName);
    std::printf("milliseconds, median (best) of the repetitions\n");
    std::printf("%-10s %17s %17s %13s %17s %13s\n", "case", "floor", "run", "run/floor", "headless",
                "headless/fl");
    for (const Case &c : kCases) {
        const std::string name = c.name;
        const auto cell = [&](const std::string &what, const char *statistic) {
            return reporter.ms(what + "/" + name, statistic);
        };
        const double floor = cell("floor", "median"), floorBest = cell("floor", "min");
        if (floor <= 0)
            continue;
        const double run = cell("run", "median"), runBest = cell("run", "min");
        const double headless = cell("headless", "median"), headlessBest = cell("headless", "min");
        std::printf("%-10s %8.3f (%6.3f) %8.3f (%6.3f) %5.2f (%5.2f) %8.3f (%6.3f) %5.2f (%5.2f)\n",
                    c.name, floor, floorBest, run, runBest, run / floor, runBest / floorBest, headless,
                    headlessBest, headless / floor, headlessBest / floorBest);
    }
    for (const Case &c : kCases) {
        // Only the pairs the run measured, as a filter may leave some out.
        if (!c.against || reporter.ms(std::string("headless/") + c.against, "median") <= 0
            || reporter.ms(std::string("headless/") + c.name, "median") <= 0)
            continue;
        const auto ratio = [&](const char *what, const char *statistic) {
            const double against = reporter.ms(std::string(what) + "/" + c.against, statistic);
            return against > 0 ? reporter.ms(std::string(what) + "/" + c.name, statistic) / against : 0;
        };
        std::printf("%s against %s: run %.3f (%.3f), headless %.3f (%.3f)\n", c.name, c.against,
                    ratio("run", "median"), ratio("run", "min"), ratio("headless", "median"),
                    ratio("headless", "min"));
    }
    std::printf("peak RSS: %.1f MiB at start, %.1f MiB after the wide case\n", g_baselineRssMiB,
                g_wideRssMiB);
    if (gap.completed)
        std::printf("tall run: longest wait of the event loop %.2f ms (worst of %d runs, %ld turns in the last)\n",
                    gap.longestMs, kGapRuns, gap.turns);
}

// One of each kind, with the fonts and the event loop warmed up, what a
// profiler should see; instruction counts repeat where timings on a shared
// machine do not:
//   valgrind --tool=callgrind --toggle-collect='*profiledCall*' orvendal_bench --once=floor/tall
using Kind = bool (*)(const Case &);

bool floorOnce(const Case &c)
{
    const BannerSettings settings = settingsFor(c);
    g_fixture->renderer.setFont(fontRequestFor(settings));
    return floorRun(g_fixture->renderer, settings) != 0;
}

bool runOnce(const Case &c)
{
    return longestLoopGap(c).completed;
}

bool headlessOnce(const Case &c)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> devNull(std::fopen("/dev/null", "wb"), std::fclose);
    StreamLineSink lines(devNull.get());
    SilentProgress progress;
    return makeBanner(settingsFor(c), g_fixture->renderer, lines, progress).outcome == RunOutcome::Completed;
}

[[gnu::noinline]] bool profiledCall(Kind kind, const Case &c)
{
    return kind(c);
}

// `--once=KIND/CASE` (KIND floor, run or headless): a warm-up and one profiled
// call of that kind, nothing else. 0 when it ran, 1 when it failed, -1 when not asked.
int runOnceAsked(int argc, char *argv[])
{
    const std::pair<const char *, Kind> kinds[] = {{"floor", floorOnce}, {"run", runOnce}, {"headless", headlessOnce}};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--once=", 7) != 0)
            continue;
        for (const auto &[name, kind] : kinds)
            for (const Case &c : kCases)
                if (std::string(argv[i] + 7) == std::string(name) + "/" + c.name)
                    return kind(c) && profiledCall(kind, c) ? 0 : 1;
    }
    return -1;
}

// JIS X 0208's first level, the 2,965 commonest kanji, in its own order.
QStringList commonKanji()
{
    QStringList kanji;
    const iconv_t fromEucJp = iconv_open("UTF-8", "EUC-JP");
    if (fromEucJp == iconv_t(-1))
        return kanji;
    for (int row = 0xB0; row <= 0xCF; ++row) {
        for (int cell = 0xA1; cell <= (row == 0xCF ? 0xD3 : 0xFE); ++cell) {
            char euc[2] = {char(row), char(cell)};
            char utf8[8] = {};
            char *in = euc, *out = utf8;
            std::size_t inLeft = 2, outLeft = sizeof utf8;
            if (iconv(fromEucJp, &in, &inLeft, &out, &outLeft) != std::size_t(-1))
                kanji.append(QString::fromUtf8(utf8, out - utf8));
        }
    }
    iconv_close(fromEucJp);
    return kanji;
}

// What bench/run.sh streams through whole processes: 1,500 lines of seven
// kanji drawn at random from the commonest, the same lines on every machine.
void printStreamLines()
{
    const QStringList kanji = commonKanji();
    std::minstd_rand random(20261220);
    for (int line = 0; line < 1500 && !kanji.isEmpty(); ++line) {
        QString text;
        for (int k = 0; k < 7; ++k)
            text += kanji[qsizetype(random() % std::uint32_t(kanji.size()))];
        std::puts(text.toUtf8().constData());
    }
}

// The widest text the command takes: 25 characters of as many code points as
// a character may carry, seven emoji that no font joins, held together by
// ZWJ, and tags; each draws about seven ems wide.
void printWidestText()
{
    QString character;
    for (const char32_t fruit : std::u32string_view(U"\U0001F34E\U0001F34C\U0001F347\U0001F349\U0001F353\U0001F352\U0001F351"))
        character += (character.isEmpty() ? QString() : QString(QChar(0x200D))) + QString::fromUcs4(&fruit, 1);
    for (char32_t tag = 0xE0061; character.toUcs4().size() < kMaxCodePointsPerCharacter; ++tag)
        character += QString::fromUcs4(&tag, 1);
    std::puts(character.repeated(kMaxTextCharacters).toUtf8().constData());
}

// `--print=stream-lines` or `--print=widest-text`: that text on standard
// output, nothing else. True when asked.
bool printAsked(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print=stream-lines") == 0)
            printStreamLines();
        else if (std::strcmp(argv[i], "--print=widest-text") == 0)
            printWidestText();
        else
            continue;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (printAsked(argc, argv))
        return std::fflush(stdout) == 0 ? 0 : 1;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    if (countCharacters(kTwentyFive) != 25) {
        std::fputs("the long text is not 25 characters\n", stderr);
        return 1;
    }
    Fixture fixture(bannerDirectoryTemplate(argc, argv));
    if (!fixture.directory.isValid()) {
        std::fputs("cannot make the banner's directory\n", stderr);
        return 1;
    }
    std::printf("banners written in %s\n", qPrintable(QFileInfo(fixture.directory.path()).absolutePath()));
    g_fixture = &fixture;
    QCoreApplication::processEvents(); // the window's first paint is start-up, not a run

    if (const int once = runOnceAsked(argc, argv); once >= 0)
        return once;

    g_baselineRssMiB = peakRssMiB();
    const auto configure = [](benchmark::internal::Benchmark *benchmark) {
        benchmark->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(kRepetitions)
            ->MinTime(kSecondsPerRepetition)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", [](const std::vector<double> &values) {
                return *std::min_element(values.begin(), values.end());
            });
    };
    for (const Case &c : kCases) {
        const std::string name = c.name;
        configure(benchmark::RegisterBenchmark(("floor/" + name).c_str(), BM_Floor, &c));
        configure(benchmark::RegisterBenchmark(("run/" + name).c_str(), BM_Run, &c));
        configure(benchmark::RegisterBenchmark(("headless/" + name).c_str(), BM_Headless, &c));
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    LoopGap gap;
    for (int i = 0; i < kGapRuns; ++i) {
        const LoopGap one = longestLoopGap(kCases[2]);
        gap = {one.completed, std::max(gap.longestMs, one.longestMs), one.turns};
    }
    printSummary(reporter, gap);
    benchmark::Shutdown();
    return 0;
}
