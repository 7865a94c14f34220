// The nine graph types of TDraventoGraph on one window, fed through the public API only:
// ClearGraph, SetValue, the headers and legends, DefaultGraphType and AutoScale. Each control
// fits itself to its size (FitToWidget).
//
//   graph_gallery                    shows the window
//   graph_gallery --pictures FOLDER  saves each graph type into FOLDER as PNG, SVG and PDF and quits
//   graph_gallery --version          prints the version of the headers and quits
#include <DraventoGraph/DraventoGraph.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdio>
#include <memory>

using Dravento::TDraventoGraph;

namespace {

struct GalleryEntry {
    int type;
    const char* file;
    const char* header;
};

constexpr std::array<GalleryEntry, 9> kEntries{{
    {Dravento::GraphTypeBars, "1-bars", "Bars"},
    {Dravento::GraphTypeStackedBars, "2-stacked-bars", "Stacked bars"},
    {Dravento::GraphTypeLines, "3-lines", "Lines"},
    {Dravento::GraphTypeBarsWithAverage, "4-bars-with-average", "Bars with their average"},
    {Dravento::GraphTypePercentBars, "5-percent-bars", "Shares of each point"},
    {Dravento::GraphTypePie, "6-pie", "Pie of series 1"},
    {Dravento::GraphTypeLinesWithMarkers, "7-lines-with-markers", "Lines with markers"},
    {Dravento::GraphTypeMarkers, "8-markers", "Markers"},
    {Dravento::GraphTypeDeviationBars, "9-deviation-bars", "Deviation from the average"},
}};

// Three series over six months.
const std::array<std::array<double, 6>, 3> kSales{{
    {12, 15, 11, 18, 21, 17},
    {8, 9, 13, 12, 10, 14},
    {5, 7, 6, 9, 12, 11},
}};
const std::array<const char*, 6> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
const std::array<const char*, 3> kSeries{"North", "South", "West"};

// A control of `size` drawing `entry` with the sample data.
std::unique_ptr<TDraventoGraph> MakeGraph(const GalleryEntry& entry, QSize size, QWidget* parent = nullptr)
{
    auto graph = std::make_unique<TDraventoGraph>(parent);
    graph->resize(size);
    graph->SetLegendWidth(90);
    graph->SetDefaultYLegends(8);
    graph->ClearGraph();
    for (int s = 0; s < int(kSales.size()); ++s) {
        graph->SetSeriesLegend(s + 1, QString::fromLatin1(kSeries[std::size_t(s)]));
        for (int p = 0; p < int(kMonths.size()); ++p)
            graph->SetValue(s + 1, p + 1, kSales[std::size_t(s)][std::size_t(p)]);
    }
    for (int p = 0; p < int(kMonths.size()); ++p)
        graph->SetPointLabel(p + 1, QString::fromLatin1(kMonths[std::size_t(p)]));
    graph->SetHeader(QString::fromLatin1(entry.header));
    graph->SetXAxisHeader(QStringLiteral("Month"));
    graph->SetDefaultGraphType(entry.type);
    graph->ResizeGraph();
    graph->AutoScale();
    return graph;
}

int WritePictures(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const GalleryEntry& entry : kEntries) {
        const auto graph = MakeGraph(entry, QSize(420, 260));
        for (const char* suffix : {".png", ".svg", ".pdf"}) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(entry.file) + QLatin1String(suffix));
            if (!graph->SaveGraph(path, QSize(840, 520))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("DraventoGraph %s\n", DRAVENTOGRAPH_VERSION_STRING);
        return 0;
    }
    const qsizetype pictures = args.indexOf(QStringLiteral("--pictures"));
    if (pictures >= 0) {
        if (pictures + 1 >= args.size()) {
            std::fprintf(stderr, "usage: graph_gallery [--pictures FOLDER]\n");
            return 2;
        }
        return WritePictures(args[pictures + 1]);
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("TDraventoGraph gallery"));
    auto* grid = new QGridLayout(&window);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        TDraventoGraph* graph = MakeGraph(kEntries[i], QSize(420, 260), &window).release();  // the window owns it
        graph->setMinimumSize(300, 190);
        graph->SetFitToWidget(true);
        grid->addWidget(graph, int(i / 3), int(i % 3));
    }
    window.resize(1300, 820);
    window.show();
    return app.exec();
}
