// Sequences of public calls on one chart control, read from arbitrary bytes: values (NaN,
// infinities and huge ones included), counts, scales, plot geometry, graph types, renders, value
// boxes and mouse events at any position (beyond +-2^31, NaN, infinite). Properties:
//  - nothing overflows or reads out of bounds (the sanitizers watch every call);
//  - after every render the counts lie within what the record holds and every y-axis label is
//    a number of at most 70 characters.

#include "DraventoGraph.h"
#include "FuzzCheck.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

using Dravento::GraphData;
using Dravento::GraphDialogs;
using Dravento::MaxGraphPoints;
using Dravento::MaxGraphSeries;
using Dravento::MaxYAxisLabels;
using Dravento::TDraventoGraph;

namespace {

// Answers every dialog at once: cancel the input boxes, show no message.
class SilentDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString&) override {}
};

// Reads the input's bytes in order; past the end every read gives 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    template <class T>
    T Raw()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    int Int() { return Raw<std::int32_t>(); }
    // A small index around the record's bounds, or any int.
    int Index() { return Byte() % 4 == 0 ? Int() : int(Byte()) - 20; }
    double Double() { return Raw<double>(); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void CheckRecord(const TDraventoGraph& graph)
{
    const GraphData& d = graph.Data();
    FuzzCheck(d.YLegendCount >= 1 && d.YLegendCount <= MaxYAxisLabels, "YLegendCount within 1..30", {},
              QString::number(d.YLegendCount));
    FuzzCheck(d.PointCount >= 0 && d.PointCount <= MaxGraphPoints, "PointCount within 0..100", {},
              QString::number(d.PointCount));
    FuzzCheck(d.SeriesCount >= 0 && d.SeriesCount <= MaxGraphSeries, "SeriesCount within 0..100", {},
              QString::number(d.SeriesCount));
    for (int k = 1; k <= MaxYAxisLabels; ++k) {
        const QString& label = d.YAxisLabels[k];
        if (label.isEmpty() || label.size() >= 70 || label.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
            label.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            FuzzFail(QStringLiteral("y-axis label %1 a number shorter than 70 characters").arg(k), {}, label);
    }
}

void SendMouse(TDraventoGraph& graph, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, at, Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&graph, &event);
}

std::unique_ptr<SilentDialogs> dialogs;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    dialogs = std::make_unique<SilentDialogs>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TDraventoGraph graph;
    graph.SetDialogs(dialogs.get());
    graph.resize(200, 150);
    Reader in(data, size);
    for (int calls = 0; !in.AtEnd() && calls < 64; ++calls) {
        switch (in.Byte() % 20) {
        case 0:
            graph.SetValue(in.Index(), in.Index(), in.Double());
            break;
        case 1:
            graph.SetScale(in.Double(), in.Int());
            break;
        case 2:
            graph.SetYLegendCount(in.Int());
            break;
        case 3:
            graph.SetPointCount(in.Int());
            break;
        case 4:
            graph.SetSeriesCount(in.Int());
            break;
        case 5:
            graph.SetGraphType(in.Index());
            break;
        case 6: {
            const int left = in.Int(), top = in.Int(), width = in.Int(), height = in.Int();
            graph.SetPlotRect(left, top, width, height);
            break;
        }
        case 7:
            graph.SetMarkerSize(in.Int());
            break;
        case 8:
            graph.SetDefaultGraphType(in.Index());
            break;
        case 9:
            graph.SetDefaultYLegends(in.Index());
            break;
        case 10:
            graph.SetLegendWidth(in.Int());
            break;
        case 11:
            graph.AutoScale();
            CheckRecord(graph);
            break;
        case 12:
            graph.DrawGraph();
            CheckRecord(graph);
            break;
        case 13:
            graph.DrawPresetLineGraph();
            CheckRecord(graph);
            break;
        case 14:
            graph.ResizeGraph();
            CheckRecord(graph);
            break;
        case 15: {
            const int x = in.Int(), y = in.Int(), point = in.Index(), series = in.Index();
            graph.ShowValueInfo(x, y, point, series);
            break;
        }
        case 16: {
            const double x = in.Double(), y = in.Double();
            SendMouse(graph, QEvent::MouseButtonPress, QPointF(x, y));
            break;
        }
        case 17: {
            const double x = in.Double(), y = in.Double();
            SendMouse(graph, QEvent::MouseButtonRelease, QPointF(x, y));
            break;
        }
        case 18:
            graph.ClearGraph();
            break;
        case 19:
            graph.SetShowLegend(in.Byte() % 2 == 0);
            break;
        }
    }
    return 0;
}
