// Saving the chart to a file: PNG as the picture shows it, SVG and PDF rendered anew as vectors
// through the printing path, on a page of the size the caller gives.
#include "DraventoGraph.h"

#include "GraphPrinting.h"
#include "QtCanvas.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace Dravento {

namespace {

// Resolution of the vector files: one of their pixels is one pixel of a 96 dpi screen.
constexpr int kVectorDpi = 96;

// Renders `graph` on the page that `painter` has begun, of `page` pixels.
bool RenderPage(TDraventoGraph& graph, QPainter& painter, QSize page)
{
    {
        QtCanvas canvas(&painter);
        PrintGraphOn(graph, canvas, page);
    }
    return painter.end();
}

bool SaveSvg(TDraventoGraph& graph, const QString& fileName, QSize size)
{
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kVectorDpi);
    svg.setTitle(graph.Data().Header);
    QPainter painter;
    return painter.begin(&svg) && RenderPage(graph, painter, size);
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
    return painter.begin(&pdf) && RenderPage(graph, painter, QSize(pdf.width(), pdf.height()));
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
