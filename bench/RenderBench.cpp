// Render speed of the chart component against an independent floor, in one process.
//
// The floor (RenderFloor.h) draws the same chart straight with QPainter: one drawLine per
// segment, one drawPolygon per marker, the axes, grid and labels, written without any code of
// the component. Each benchmark runs rounds; in each round a batch of renders and a batch of
// floor drawings are timed one after the other, the order alternating from round to round, so
// that a change of load on the machine falls on both. A render counts until its pixels are in
// the picture (Picture()). Times are the thread's CPU time; the ratio of each round is kept and
// the median and range over the rounds are printed.
#include "DraventoGraph.h"
#include "OffscreenByDefault.h"
#include "RenderFloor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Dravento::GraphData;
using Dravento::GraphDialogs;
using Dravento::TDraventoGraph;

namespace {

constexpr int kRounds = 21;

std::unique_ptr<QTemporaryDir> gSchemeDir;

// A full colour-scheme file: every slot named, as a designer's file would be.
QString SchemeFile()
{
    if (!gSchemeDir) {
        gSchemeDir = std::make_unique<QTemporaryDir>();
        QFile file(gSchemeDir->filePath(QStringLiteral("RAVUZOZ.INI")));
        if (file.open(QIODevice::WriteOnly)) {
            QByteArray text = "[Scheme1]\r\n";
            const char* names[] = {"clNavy", "clPurple", "clTeal", "clRed", "clBlue", "$00336699", "16744448"};
            for (int slot = -2; slot <= 100; ++slot)
                text += QByteArray::number(slot) + '=' + (slot < 1 ? QByteArray(slot == 0 ? "clBlack" : "clWhite")
                                                                   : QByteArray(names[slot % 7])) + "\r\n";
            file.write(text);
        }
    }
    return gSchemeDir->filePath(QStringLiteral("RAVUZOZ.INI"));
}

std::unique_ptr<QTemporaryDir> gProgramDir;

// The scheme file's name in a folder laid out as an installed program's, without the file:
// the case of every user who has none.
QString NoSchemeFile()
{
    if (!gProgramDir) {
        gProgramDir = std::make_unique<QTemporaryDir>();
        for (const char* name : {"kelmora", "libkelmoradll.so", "libdraventograph.so", "libdraventograph.so.2",
                                 "libdraventograph.so.2.0.0", "libdraventotext.so", "libdraventotext.so.2",
                                 "libdraventotext.so.2.0.0", "Kelmora.html", "kelmora.png", "kelmora.ini"}) {
            QFile file(gProgramDir->filePath(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
        }
        // Installed long ago, as such a folder is.
        const struct timeval yearAgo[2] = {{::time(nullptr) - 365 * 86400, 0}, {::time(nullptr) - 365 * 86400, 0}};
        ::utimes(QFile::encodeName(gProgramDir->path()).constData(), yearAgo);
    }
    return gProgramDir->filePath(QStringLiteral("RAVUZOZ.INI"));
}

// Dialogs that never open: the benchmarks draw supported types only.
class SilentDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString&) override {}
};

enum class Data { WeightCurve, Full100x100 };

double SampleValue(Data which, int s, int p)
{
    static const double weights[] = {75.5, 74.8, 74.0, 73.1, 72.9, 72.0, 71.4, 70.8, 70.1};
    if (which == Data::WeightCurve)
        return s == 1 ? 64.0 : s == 3 ? 79.0 : weights[p - 1];
    return 50.0 + 40.0 * std::sin(s * 0.3 + p * 0.1);
}

int SeriesOf(Data which) { return which == Data::WeightCurve ? 3 : 100; }
int PointsOf(Data which) { return which == Data::WeightCurve ? 9 : 100; }

// What the main window does to show a curve: fill, scale, draw as lines with markers.
void FeedCurve(TDraventoGraph& graph, Data which)
{
    graph.ClearGraph();
    for (int s = 1; s <= SeriesOf(which); ++s)
        for (int p = 1; p <= PointsOf(which); ++p)
            graph.SetValue(s, p, SampleValue(which, s, p));
    graph.SetHeader(QStringLiteral("Jean Dupont"));
    graph.SetShowLegend(false);
    graph.AutoScale();
    graph.DrawPresetLineGraph();
}

// A control of 329 x 241 as the main window sets it up, holding `which` drawn as type 7.
std::unique_ptr<TDraventoGraph> MakeGraph(Data which, const QString& schemeFile, SilentDialogs& dialogs)
{
    auto graph = std::make_unique<TDraventoGraph>();
    graph->SetDialogs(&dialogs);
    graph->SetSchemeFileName(schemeFile);
    graph->SetDefaultYLegends(10);
    graph->SetAxisLineWidth(2);
    graph->SetHeaderFontSize(10);
    graph->SetAxisFontSize(6);
    graph->resize(329, 241);
    graph->ResizeGraph();
    FeedCurve(*graph, which);
    return graph;
}

// The same chart as plain numbers for the floor.
FloorChart FloorOf(const TDraventoGraph& graph, Data which)
{
    static const QColor colors[] = {QColor(0, 255, 0), QColor(0, 0, 255),   QColor(255, 0, 0),
                                    QColor(0, 128, 0), QColor(128, 0, 0),   QColor(128, 128, 0),
                                    QColor(192, 192, 192), QColor(0, 128, 128), QColor(0, 0, 0),
                                    QColor(0, 255, 255)};
    const GraphData& d = graph.Data();
    FloorChart c;
    c.plotLeft = d.PlotLeft;
    c.plotTop = d.PlotTop;
    c.plotWidth = d.PlotWidth;
    c.plotHeight = d.PlotHeight;
    c.stepCount = d.YLegendCount;
    c.yStep = d.YStep;
    c.seriesCount = SeriesOf(which);
    c.pointCount = PointsOf(which);
    for (int s = 1; s <= c.seriesCount; ++s) {
        c.seriesColors.push_back(s <= 10 ? colors[s - 1] : QColor(136, 136, 136));
        for (int p = 1; p <= c.pointCount; ++p)
            c.values.push_back(SampleValue(which, s, p));
    }
    c.header = QStringLiteral("Jean Dupont");
    c.headerPixels = 13;
    c.labelPixels = 8;
    return c;
}

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds of CPU time per call of `work`, over `times` calls.
double TimePerCall(const std::function<void()>& work, int times)
{
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < times; ++i)
        work();
    return (ThreadCpuSeconds() - start) / times;
}

struct Summary {
    double renderUs = 0, floorUs = 0, ratio = 0, ratioMin = 0, ratioMax = 0;
};
std::map<std::string, Summary> gResults;
std::vector<std::string> gOrder;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Rounds of `measured` against `floor`; each round times a batch of each, in alternating order.
void CompareWithFloor(benchmark::State& state, const std::string& name, const std::function<void()>& measured,
                      const std::function<void()>& floor)
{
    measured();
    floor();
    // Batches of about 10 ms of the measured work.
    const double once = TimePerCall(measured, 3);
    const int batch = std::clamp(int(0.010 / std::max(once, 1e-7)), 1, 2000);
    std::vector<double> renderTimes, floorTimes, ratios;
    bool measuredFirst = true;
    for (auto _ : state) {
        double r, f;
        if (measuredFirst) {
            r = TimePerCall(measured, batch);
            f = TimePerCall(floor, batch);
        } else {
            f = TimePerCall(floor, batch);
            r = TimePerCall(measured, batch);
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(r);
        renderTimes.push_back(r * 1e6);
        floorTimes.push_back(f * 1e6);
        ratios.push_back(r / f);
    }
    Summary summary{Median(renderTimes), Median(floorTimes), Median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end())};
    state.counters["floor_us"] = summary.floorUs;
    state.counters["ratio"] = summary.ratio;
    state.counters["batch"] = batch;
    if (!gResults.count(name))
        gOrder.push_back(name);
    gResults[name] = summary;
}

// The measured calls are kept out of line so that a profiler can count them alone:
//   valgrind --tool=callgrind --toggle-collect='*RenderOnce*' bench/bench_render --benchmark_filter=...

// One render until its pixels are in the picture.
[[gnu::noinline]] void RenderOnce(TDraventoGraph& graph)
{
    graph.DrawGraph();
    benchmark::DoNotOptimize(graph.Picture().constBits());
}

// A whole curve update, as the main window runs it, until its pixels are in the picture.
[[gnu::noinline]] void CurveUpdateOnce(TDraventoGraph& graph, Data which)
{
    FeedCurve(graph, which);
    benchmark::DoNotOptimize(graph.Picture().constBits());
}

[[gnu::noinline]] void FloorOnce(QImage& image, const FloorChart& chart)
{
    DrawFloorChart(image, chart);
    benchmark::DoNotOptimize(image.constBits());
}

enum class Work { Render, CurveUpdate };

void BM_AgainstFloor(benchmark::State& state, const char* name, Work work, Data which, bool withScheme)
{
    SilentDialogs dialogs;
    auto graph = MakeGraph(which, withScheme ? SchemeFile() : NoSchemeFile(), dialogs);
    const FloorChart chart = FloorOf(*graph, which);
    QImage floorImage(graph->Picture().size(), QImage::Format_RGB32);
    TDraventoGraph& g = *graph;
    const std::function<void()> measured = work == Work::Render ? std::function<void()>([&g] { RenderOnce(g); })
                                                                : std::function<void()>([&g, which] { CurveUpdateOnce(g, which); });
    CompareWithFloor(state, name, measured, [&] { FloorOnce(floorImage, chart); });
}

BENCHMARK_CAPTURE(BM_AgainstFloor, render_100x100_type7, "render_100x100_type7", Work::Render, Data::Full100x100, false)
    ->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AgainstFloor, render_100x100_scheme_file, "render_100x100_scheme_file", Work::Render,
                  Data::Full100x100, true)
    ->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AgainstFloor, render_3x9_weight_curve, "render_3x9_weight_curve", Work::Render,
                  Data::WeightCurve, false)
    ->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AgainstFloor, curve_update_3x9, "curve_update_3x9", Work::CurveUpdate, Data::WeightCurve, false)
    ->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-32s %10s %10s\n", "ratio range over rounds", "lowest", "highest");
    for (const std::string& name : gOrder)
        std::printf("%-32s %10.2f %10.2f\n", name.c_str(), gResults[name].ratioMin, gResults[name].ratioMax);
    std::printf("\n%-32s %12s %12s %8s\n", "render (median CPU us per call)", "measured", "floor", "ratio");
    for (const std::string& name : gOrder)
        std::printf("%-32s %12.1f %12.1f %8.2f\n", name.c_str(), gResults[name].renderUs, gResults[name].floorUs,
                    gResults[name].ratio);
    benchmark::Shutdown();
    return 0;
}
