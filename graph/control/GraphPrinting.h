#pragma once
// The layout of the printed page, and the render on a page.

#include "PageOutput.h"

#include <QSize>

namespace Dravento {

class Canvas;
class TDraventoGraph;

// The plot rectangle and legend width of a printed page, in printer pixels.
struct PrintLayout {
    int PlotLeft = 0;
    int PlotTop = 0;
    int PlotWidth = 0;
    int PlotHeight = 0;
    int LegendWidth = 0;
};

// The layout on a page of pageWidth x pageHeight printer pixels: the legend keeps its screen
// share of the plot-plus-legend width, the plot starts 8 % from the left and 10 % from the top,
// and is never taller than wide. Screen widths that add up to 0 give the legend no share.
PrintLayout ComputePrintLayout(int legendWidth, int plotWidth, int pageWidth, int pageHeight);

// Renders `graph` laid out for a page of `pageSize` pixels on `page`, with FPrinting true;
// afterwards the screen layout is back, even when the render throws. Printing and saving as
// vectors draw through it.
void PrintGraphOn(TDraventoGraph& graph, Canvas& page, QSize pageSize);

// The graph rendered on a page through PrintGraphOn, on a QtCanvas over the page's painter.
class PageRender : public PageRenderer {
public:
    explicit PageRender(TDraventoGraph& graph) : graph_(graph) {}
    void Render(QPainter& painter, QSize page) override;

private:
    TDraventoGraph& graph_;
};

} // namespace Dravento
