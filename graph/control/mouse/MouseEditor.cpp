#include "MouseEditor.h"

#include "DraventoGraph.h"
#include "GraphRound.h"
#include "HitTest.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dravento {

namespace {

// A coordinate of a mouse event in whole control pixels, rounded half away from zero as
// QPointF::toPoint does, but held within the range of int; NaN counts as 0.
int EventCoordinate(qreal value)
{
    if (std::isnan(value))
        return 0;
    constexpr qreal lowest = std::numeric_limits<int>::min();
    constexpr qreal highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<qreal>(std::round(value), lowest, highest));
}

QPoint EventPoint(const QMouseEvent& event)
{
    return {EventCoordinate(event.position().x()), EventCoordinate(event.position().y())};
}

} // namespace

MouseEditor::MouseEditor(TDraventoGraph& graph) : graph_(graph)
{
    graph_.installEventFilter(this);
}

MouseEditor::~MouseEditor() = default;

bool MouseEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled control gets no mouse events, as QWidget::event drops them.
    if (watched != &graph_ || !graph_.isEnabled())
        return false;
    switch (event->type()) {
    // A double click is a press for the control, as QWidget makes it by default.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        mouse.accept();
        const QPoint at = EventPoint(mouse);
        Press(mouse.button(), mouse.modifiers(), at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        mouse.accept();
        const QPoint at = EventPoint(mouse);
        Release(mouse.button(), mouse.modifiers(), at.x(), at.y());
        return true;
    }
    default:
        return false;
    }
}

void MouseEditor::Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit graph_.OnMouseDown(button, shift, x, y);
    if (graph_.MouseEdit()) {
        if (y < graph_.Data().PlotTop)
            graph_.EditHeader();
        if (y > static_cast<long long>(graph_.Data().PlotTop) + graph_.Data().PlotHeight)
            graph_.EditXAxisHeader();
    }
    if (!graph_.MouseInfo())
        return;
    FLegendDragging = false;
    FMouseDownX = x;

    const GraphData& d = graph_.Data();
    const long long plotRight = static_cast<long long>(d.PlotLeft) + d.PlotWidth;
    const bool inPlot = d.PlotTop < y && y < static_cast<long long>(d.PlotTop) + d.PlotHeight && d.PlotLeft < x &&
                        x < plotRight + 10;
    if (!inPlot)
        return;
    if (x > plotRight - 5) {
        FLegendDragging = true;
        sizingCursor_.Set();
        return;
    }
    if (d.GraphType == GraphTypePie || d.GraphType == GraphTypeDeviationBars)
        return;
    const ValueHit hit = HitTestValue(d, x, FInfoSeries);
    FInfoPoint = hit.point;
    FInfoSeries = hit.series;
    graph_.ShowValueInfo(x, y, FInfoPoint, FInfoSeries);
}

void MouseEditor::Release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    sizingCursor_.Release();
    emit graph_.OnMouseUp(button, shift, x, y);
    if (FLegendDragging) {
        // A release left of the press widens the legend, as far as the plot keeps the width
        // of 10 that ResizeGraph also leaves it: a narrower or negative plot is drawn mirrored.
        const GraphData& d = graph_.Data();
        long long moved = static_cast<long long>(FMouseDownX) - x;
        moved = std::min(moved, std::max(0LL, d.PlotWidth - 10LL));
        graph_.SetLegendWidth(SaturatedInt(static_cast<long long>(graph_.LegendWidth()) + moved));
        graph_.SetPlotRect(d.PlotLeft, d.PlotTop, SaturatedInt(static_cast<long long>(d.PlotWidth) - moved),
                           d.PlotHeight);
        graph_.DrawGraph();
    }
    if (FInfoShown) {
        graph_.DrawGraph();  // erases the value box
        FInfoShown = false;
    }
    FLegendDragging = false;
}

} // namespace Dravento
