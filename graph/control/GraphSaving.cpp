// Saving the chart to a file: PNG as the picture shows it, SVG and PDF rendered anew as vectors
// through the printing path, on a page of the size the caller gives. SVG is written by the
// library that printing opens (PageOutput.h); PDF by Qt Gui's own writer.
#include "DraventoGraph.h"

#include "GraphPrinting.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace Dravento {

namespace {

// Resolution of the vector files: one of their pixels is one pixel of a 96 dpi screen.
constexpr int kVectorDpi = 96;

bool SaveSvg(TDraventoGraph& graph, const QString& fileName, QSize size)
{
    const PageOutput* output = LoadPageOutput();
    if (!output)
        return false;
    PageRender page(graph);
    return output->saveSvg(fileName, size, graph.Data().Header, page);
}

bool SavePdf(TDraventoGraph& graph, const QString& fileName, QSize size)
{
    QPdfWriter pdf(fileName);
    pdf.setResolution(kVectorDpi);
    pdf.setTitle(graph.Data().Header);
    const QSizeF points = QSizeF(size) * 72.0 / kVectorDpi;
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    PageRender(graph).Render(painter, QSize(pdf.width(), pdf.height()));
    return painter.end();
}

} // namespace

bool TDraventoGraph::SaveGraph(const QString& fileName, QSize size)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Picture().save(fileName, "PNG");
    if (size.isEmpty())
        return false;
    if (suffix == QLatin1String("svg"))
        return SaveSvg(*this, fileName, size);
    if (suffix == QLatin1String("pdf"))
        return SavePdf(*this, fileName, size);
    return false;
}

} // namespace Dravento
