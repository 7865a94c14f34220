// The chart's printing and SVG saving on Qt Print Support and Qt Svg: the library that the
// chart opens at the first print or SVG save (control/PageOutput.h).
#include "PageOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QSvgGenerator>

namespace Dravento {

namespace {

// Resolution of the vector files: one of their pixels is one pixel of a 96 dpi screen.
constexpr int kVectorDpi = 96;

bool Print(QPrinter& printer, PageRenderer& renderer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;  // the job did not start; nothing was drawn
    try {
        // The page is the printable area that the painter draws on, in printer pixels.
        renderer.Render(painter, QSize(printer.width(), printer.height()));
    } catch (...) {
        printer.abort();  // no half-drawn page reaches the printer
        throw;
    }
    return painter.end();
}

bool SaveSvg(const QString& fileName, QSize size, const QString& title, PageRenderer& renderer)
{
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kVectorDpi);
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    renderer.Render(painter, size);
    return painter.end();
}

constexpr PageOutput kPageOutput{Print, SaveSvg};

} // namespace

} // namespace Dravento

extern "C" __attribute__((visibility("default"))) const Dravento::PageOutput* DraventoPageOutput()
{
    return &Dravento::kPageOutput;
}
