#pragma once
// What printing and saving as SVG take from Qt Print Support and Qt Svg, in a library of the
// chart's own (graph/output) that is opened at the first print or SVG save: a program that
// shows a chart neither loads nor relocates those two modules at start-up.

#include <QSize>
#include <QString>

class QPainter;
class QPrinter;

namespace Dravento {

// Draws one page with a painter begun on the page's device, `page` pixels large.
class PageRenderer {
public:
    virtual void Render(QPainter& painter, QSize page) = 0;

protected:
    ~PageRenderer() = default;
};

// The library's entry points.
struct PageOutput {
    // One job of one page on `printer`; a render that throws aborts the job, so no half-drawn
    // page is printed. False when the job did not start or did not end well.
    bool (*print)(QPrinter& printer, PageRenderer& renderer);
    // One page of `size` pixels at 96 dots per inch into the SVG file `fileName`, titled `title`.
    bool (*saveSvg)(const QString& fileName, QSize size, const QString& title, PageRenderer& renderer);
};

// The name of the function of the library that returns its PageOutput.
inline constexpr const char* kPageOutputEntry = "DraventoPageOutput";

// The entry points, the library opened at the first call from the folder of the chart's own
// library; null when it cannot be opened, after a warning that says why, in French.
const PageOutput* LoadPageOutput();

} // namespace Dravento
