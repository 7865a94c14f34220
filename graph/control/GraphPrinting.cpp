// Printing: the graph rendered anew on one printer page, laid out for the page, with the
// screen's layout and the picture left as they were.
#include "GraphPrinting.h"

#include "DraventoGraph.h"
#include "ActiveCanvasOverride.h"
#include "DraventoGraphPrivate.h"
#include "GraphRound.h"
#include "QtCanvas.h"

#include <utility>

namespace Dravento {

namespace {

// Holds the screen's plot rectangle and legend width and puts them back at the end of the
// print, also when the job or the render fails, so screen drawing never goes on in page
// coordinates.
class ScreenLayoutKeeper {
public:
    explicit ScreenLayoutKeeper(TDraventoGraph& graph)
        : graph_(graph),
          saved_{graph.Data().PlotLeft, graph.Data().PlotTop, graph.Data().PlotWidth, graph.Data().PlotHeight,
                 graph.LegendWidth()}
    {
    }
    ~ScreenLayoutKeeper() { Apply(graph_, saved_); }
    ScreenLayoutKeeper(const ScreenLayoutKeeper&) = delete;
    ScreenLayoutKeeper& operator=(const ScreenLayoutKeeper&) = delete;

    static void Apply(TDraventoGraph& graph, const PrintLayout& layout)
    {
        graph.SetPlotRect(layout.PlotLeft, layout.PlotTop, layout.PlotWidth, layout.PlotHeight);
        graph.SetLegendWidth(layout.LegendWidth);
    }

private:
    TDraventoGraph& graph_;
    PrintLayout saved_;
};

} // namespace

PrintLayout ComputePrintLayout(int legendWidth, int plotWidth, int pageWidth, int pageHeight)
{
    PrintLayout page;
    const long double screenWidth = static_cast<long double>(legendWidth) + plotWidth;
    // Without a width to share (a legend drag can bring the sum to 0) the legend gets none.
    page.LegendWidth = screenWidth == 0 ? 0 : RoundToInt(static_cast<long double>(pageWidth) * legendWidth / screenWidth);
    page.PlotLeft = RoundToInt(0.08L * pageWidth);
    page.PlotTop = RoundToInt(0.1L * pageHeight);
    page.PlotWidth = RoundToInt(pageWidth - 1.2L * page.LegendWidth) - page.PlotLeft;
    page.PlotHeight = RoundToInt(0.75L * pageHeight);
    if (page.PlotWidth < page.PlotHeight)
        page.PlotHeight = page.PlotWidth;
    return page;
}

void PageRender::Render(QPainter& painter, QSize page)
{
    QtCanvas canvas(&painter);
    PrintGraphOn(graph_, canvas, page);
}

void PrintGraphOn(TDraventoGraph& graph, Canvas& page, QSize pageSize)
{
    TDraventoGraphPrivate& d = TDraventoGraphPrivate::Of(graph);
    {
        const ScreenLayoutKeeper keeper(graph);
        ScreenLayoutKeeper::Apply(
            graph, ComputePrintLayout(d.properties.FLegendWidth, d.record.FData.PlotWidth, pageSize.width(), pageSize.height()));
        // Declared after the keeper, so FPrinting is false again before the screen layout returns.
        const ActiveCanvasOverride printing(graph, page);
        graph.DrawGraph();
    }
    if (std::exchange(d.printer.FResizeAfterPrint, false))
        graph.ResizeGraph();
}

bool TDraventoGraph::PrintGraph(QPrinter& printer)
{
    const PageOutput* output = LoadPageOutput();
    if (!output)
        return false;
    PageRender page(*this);
    return output->print(printer, page);
}

} // namespace Dravento
