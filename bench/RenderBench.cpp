// Render speed of the chart component against a floor: the same primitives drawn straight
// with QPainter, replayed from a recording of the same render, in the same run.
#include "DraventoGraph.h"
#include "QtCanvas.h"
#include "RecordingCanvas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

std::unique_ptr<QTemporaryDir> gSchemeDir;

QString SchemeFile()
{
    if (!gSchemeDir) {
        gSchemeDir = std::make_unique<QTemporaryDir>();
        QFile file(gSchemeDir->filePath(QStringLiteral("RAVUZOZ.INI")));
        if (file.open(QIODevice::WriteOnly)) {
            // A full scheme: every slot named, as a designer's file would be.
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

QString NoSchemeFile()
{
    return QDir::temp().filePath(QStringLiteral("kelmora-bench-no-such-dir/RAVUZOZ.INI"));
}

// Dialogs that never open: the benchmarks draw supported types only.
class SilentDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString&) override {}
};

enum class Graph { WeightCurve, Full100x100 };

// A control of 329 x 241 holding `which`, drawn as type 7.
std::unique_ptr<TDraventoGraph> MakeGraph(Graph which, const QString& schemeFile, SilentDialogs& dialogs)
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
    graph->ClearGraph();
    if (which == Graph::WeightCurve) {
        const double weights[] = {75.5, 74.8, 74.0, 73.1, 72.9, 72.0, 71.4, 70.8, 70.1};
        for (int p = 1; p <= 9; ++p) {
            graph->SetValue(1, p, 64.0);
            graph->SetValue(2, p, weights[p - 1]);
            graph->SetValue(3, p, 79.0);
        }
    } else {
        for (int s = 1; s <= 100; ++s)
            for (int p = 1; p <= 100; ++p)
                graph->SetValue(s, p, 50.0 + 40.0 * std::sin(s * 0.3 + p * 0.1));
    }
    graph->SetHeader(QStringLiteral("Jean Dupont"));
    graph->SetShowLegend(false);
    graph->AutoScale();
    graph->DrawPresetLineGraph();
    return graph;
}

// Records a render with the text metrics of the real canvas, so the replay draws the same pixels.
class MeasuredRecorder : public RecordingCanvas {
public:
    explicit MeasuredRecorder(QImage* device) : measure_(device) {}
    void SetFont(const QString& name, int pointSize, const QColor& color) override
    {
        RecordingCanvas::SetFont(name, pointSize, color);
        measure_.SetFont(name, pointSize, color);
    }
    int TextWidth(const QString& text) override { return measure_.TextWidth(text); }
    int TextHeight(const QString& text) override { return measure_.TextHeight(text); }

private:
    QtCanvas measure_;
};

// The floor: the recorded calls as plain QPainter operations, with fonts, pens and text
// cells prepared beforehand.
class Replay {
public:
    Replay(const std::vector<CanvasCall>& calls, QImage& image) : calls_(calls)
    {
        for (const CanvasCall& call : calls_)
            if (call.op == QStringLiteral("SetFont") && !fonts_.count(call.state.fontSize)) {
                QFont font(call.state.fontName);
                font.setPixelSize(QtCanvas::FontPixelSize(call.state.fontSize, image.logicalDpiY()));
                font.setStyleStrategy(QFont::NoAntialias);
                fonts_.emplace(call.state.fontSize, font);
            }
    }
    void Draw(QImage& image) const
    {
        QPainter p(&image);
        QFontMetrics metrics(p.font());
        for (const CanvasCall& call : calls_) {
            const CanvasState& st = call.state;
            const auto& a = call.args;
            if (call.op == QStringLiteral("SetFont")) {
                p.setFont(fonts_.at(st.fontSize));
                metrics = QFontMetrics(p.font(), &image);
            } else if (call.op == QStringLiteral("LineTo")) {
                QPen pen(st.penColor, std::max(1, st.penWidth));
                if (st.penWidth > 1) {
                    pen.setCapStyle(Qt::RoundCap);
                    pen.setJoinStyle(Qt::RoundJoin);
                } else {
                    pen.setCosmetic(true);
                    pen.setCapStyle(Qt::FlatCap);
                }
                if (st.penStyle == PenStyle::Dot) {
                    pen.setDashPattern({3, 3});
                    p.setBackgroundMode(Qt::OpaqueMode);
                    p.setBackground(st.brushColor);
                } else {
                    p.setBackgroundMode(Qt::TransparentMode);
                }
                p.setPen(pen);
                p.drawLine(a[0], a[1], a[2], a[3]);
            } else if (call.op == QStringLiteral("TextOut")) {
                p.fillRect(QRect(a[0], a[1], metrics.horizontalAdvance(call.text), metrics.height()), st.brushColor);
                p.setPen(st.fontColor);
                p.drawText(a[0], a[1] + metrics.ascent(), call.text);
            } else if (call.op == QStringLiteral("Rectangle")) {
                const QRect box = QRect(QPoint(a[0], a[1]), QPoint(a[2], a[3])).normalized().adjusted(0, 0, -1, -1);
                p.fillRect(box, st.penColor);
                p.fillRect(box.adjusted(1, 1, -1, -1), st.brushColor);
            } else if (call.op == QStringLiteral("Polygon")) {
                p.setPen(QPen(st.penColor, 1));
                p.setBrush(st.brushColor);
                const QPoint points[4] = {{a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]}, {a[6], a[7]}};
                p.drawPolygon(points, 4);
            }
        }
    }

private:
    std::vector<CanvasCall> calls_;
    std::map<int, QFont> fonts_;
};

void BM_Render(benchmark::State& state, Graph which, bool withScheme)
{
    SilentDialogs dialogs;
    auto graph = MakeGraph(which, withScheme ? SchemeFile() : NoSchemeFile(), dialogs);
    for (auto _ : state)
        graph->DrawGraph();
    benchmark::DoNotOptimize(graph->Picture().constBits());
}

void BM_Floor(benchmark::State& state, Graph which)
{
    SilentDialogs dialogs;
    auto graph = MakeGraph(which, NoSchemeFile(), dialogs);
    QImage image(329, 241, QImage::Format_RGB32);
    MeasuredRecorder recorder(&image);
    graph->SetPictureCanvas(&recorder);
    graph->DrawGraph();
    const Replay replay(recorder.Calls(), image);
    state.counters["calls"] = static_cast<double>(recorder.Calls().size());
    for (auto _ : state)
        replay.Draw(image);
    benchmark::DoNotOptimize(image.constBits());
}

// Render and floor alternate, repeated, so that both meet the same machine load.
BENCHMARK_CAPTURE(BM_Render, WeightCurve, Graph::WeightCurve, false)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Render, WeightCurve_SchemeFile, Graph::WeightCurve, true)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Floor, WeightCurve, Graph::WeightCurve)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Render, Full100x100, Graph::Full100x100, false)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Render, Full100x100_SchemeFile, Graph::Full100x100, true)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Floor, Full100x100, Graph::Full100x100)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Console output as usual, plus the CPU time of every repetition kept for the ratio table
// (CPU time, as the machine may be shared with other work).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                samples[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    // Median CPU time per benchmark.
    std::map<std::string, double> Medians() const
    {
        std::map<std::string, double> medians;
        for (auto [name, values] : samples) {
            std::sort(values.begin(), values.end());
            medians[name] = values[values.size() / 2];
        }
        return medians;
    }
    std::map<std::string, std::vector<double>> samples;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::map<std::string, double> times = reporter.Medians();
    std::printf("\n%-40s %12s %12s %8s\n", "render (median CPU time)", "render (us)", "floor (us)", "ratio");
    for (const char* graph : {"WeightCurve", "Full100x100"}) {
        const auto floor = times.find(std::string("BM_Floor/") + graph);
        for (const char* variant : {"", "_SchemeFile"}) {
            const auto render = times.find(std::string("BM_Render/") + graph + variant);
            if (render == times.end() || floor == times.end())
                continue;
            std::printf("%-40s %12.1f %12.1f %8.2f\n", render->first.c_str(), render->second, floor->second,
                        render->second / floor->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
