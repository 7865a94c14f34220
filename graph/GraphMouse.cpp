// The control's own mouse handling: header editing above and below the plot, the value box
// inside it, and the legend-width drag on its right edge.
#include "DraventoGraph.h"
#include "DraventoGraphPrivate.h"
#include "DrawingSession.h"
#include "GraphRound.h"
#include "HitTest.h"
#include "SizingCursor.h"
#include "ValueInfoBox.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The input box of one header text; the text changes only when the user confirms.
void EditGraphText(GraphDialogs& dialogs, GraphText& text)
{
    QString value = text;
    if (dialogs.InputQuery(QStringLiteral("DraventoGraph"), text.Text() + QStringLiteral("->"), value))
        text = value;
}

} // namespace

void TDraventoGraph::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = EventPoint(*event);
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TDraventoGraph::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = EventPoint(*event);
    MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TDraventoGraph::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit OnMouseDown(button, shift, x, y);
    if (d_->FMouseEdit) {
        if (y < d_->FData.PlotTop)
            EditHeader();
        if (y > static_cast<long long>(d_->FData.PlotTop) + d_->FData.PlotHeight)
            EditXAxisHeader();
    }
    if (!d_->FMouseInfo)
        return;
    d_->FLegendDragging = false;
    d_->FMouseDownX = x;

    const GraphData& d = d_->FData;
    const long long plotRight = static_cast<long long>(d.PlotLeft) + d.PlotWidth;
    const bool inPlot = d.PlotTop < y && y < static_cast<long long>(d.PlotTop) + d.PlotHeight && d.PlotLeft < x &&
                        x < plotRight + 10;
    if (!inPlot)
        return;
    if (x > plotRight - 5) {
        d_->FLegendDragging = true;
        d_->sizingCursor_->Set();
        return;
    }
    if (d.GraphType == GraphTypePie || d.GraphType == GraphTypeDeviationBars)
        return;
    const ValueHit hit = HitTestValue(d, x, d_->FInfoSeries);
    d_->FInfoPoint = hit.point;
    d_->FInfoSeries = hit.series;
    ShowValueInfo(x, y, d_->FInfoPoint, d_->FInfoSeries);
}

void TDraventoGraph::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    d_->sizingCursor_->Release();
    emit OnMouseUp(button, shift, x, y);
    if (d_->FLegendDragging) {
        // A release left of the press widens the legend, as far as the plot keeps the width
        // of 10 that ResizeGraph also leaves it: a narrower or negative plot is drawn mirrored.
        long long moved = static_cast<long long>(d_->FMouseDownX) - x;
        moved = std::min(moved, std::max(0LL, d_->FData.PlotWidth - 10LL));
        d_->FLegendWidth = SaturatedInt(static_cast<long long>(d_->FLegendWidth) + moved);
        d_->FData.PlotWidth = SaturatedInt(static_cast<long long>(d_->FData.PlotWidth) - moved);
        DrawGraph();
    }
    if (d_->FInfoShown) {
        DrawGraph();  // erases the value box
        d_->FInfoShown = false;
    }
    d_->FLegendDragging = false;
}

void TDraventoGraph::EditHeader()
{
    EditGraphText(Dialogs(), d_->FData.Header);
    DrawGraph();
}

void TDraventoGraph::EditXAxisHeader()
{
    EditGraphText(Dialogs(), d_->FData.XAxisHeader);
    DrawGraph();
}

void TDraventoGraph::ShowValueInfo(int x, int y, int point, int series)
{
    DrawingSession session(*this);  // one reading of the scheme file for the whole box
    DrawValueInfoBox(session.Draw(), d_->FData, d_->FValues, x, y, point, series);
    d_->FInfoShown = true;
}
