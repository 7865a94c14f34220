// The control's own mouse handling: header editing above and below the plot, the value box
// inside it, and the legend-width drag on its right edge.
#include "GraphMouse.h"

#include "DraventoGraph.h"
#include "RenderFrame.h"

#include <QApplication>
#include <QMouseEvent>

#include <optional>

namespace {

// The input box of one header text; the text changes only when the user confirms.
void EditGraphText(GraphDialogs& dialogs, GraphText& text)
{
    QString value = text;
    if (dialogs.InputQuery(QStringLiteral("DraventoGraph"), text.Text() + QStringLiteral("->"), value))
        text = value;
}

// The series under the press on a grouped-bar graph, from the distance to the left end of the
// point's slot; nullopt when the bar width rounds to 0.
std::optional<int> GroupedBarSeries(const GraphData& d, int x, int spacing, int point)
{
    const long long offset =
        RoundToInt(spacing / 2.0L) + static_cast<long long>(x) - (d.PlotLeft + static_cast<long long>(spacing) * point);
    // With one series the left part of the slot (offset / bar up to 0.4) stands for all series.
    const long double bias = d.SeriesCount == 1 ? 0.1L : 0.5L;
    const int bar = RoundToInt(spacing / (d.SeriesCount + bias));
    if (bar == 0)
        return std::nullopt;
    return RoundToInt(static_cast<long double>(offset) / bar + bias);
}

} // namespace

ValueHit HitTestValue(const GraphData& d, int x, int previousSeries)
{
    ValueHit hit{0, previousSeries};
    const int spacing = ComputeRenderFrame(d).XSpacing;
    if (spacing != 0) {
        hit.point = RoundToInt(static_cast<long double>(x - static_cast<long long>(d.PlotLeft)) / spacing);
        switch (d.GraphType) {
        case 1:
        case 4:
            if (const std::optional<int> series = GroupedBarSeries(d, x, spacing, hit.point))
                hit.series = *series;
            else
                hit.point = 0;
            break;
        case 2:
        case 3:
        case 5:
            hit.series = 0;
            break;
        default:
            break;  // the series of the previous press stays
        }
    }
    if (hit.point > d.PointCount || hit.point < 0)
        hit.point = 0;
    // A negative series can only come from a plot narrower than its left margin; it means none.
    if (hit.series > d.SeriesCount || hit.series < 0)
        hit.series = 0;
    return hit;
}

SizingCursor::~SizingCursor()
{
    Release();
}

void SizingCursor::Set()
{
    if (set_)
        return;
    QApplication::setOverrideCursor(Qt::SizeHorCursor);
    set_ = true;
}

void SizingCursor::Release()
{
    if (!set_)
        return;
    QApplication::restoreOverrideCursor();
    set_ = false;
}

void TDraventoGraph::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TDraventoGraph::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TDraventoGraph::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit OnMouseDown(button, shift, x, y);
    if (FMouseEdit) {
        if (y < FData.PlotTop)
            EditHeader();
        if (y > static_cast<long long>(FData.PlotTop) + FData.PlotHeight)
            EditXAxisHeader();
    }
    if (!FMouseInfo)
        return;
    FLegendDragging = false;
    FMouseDownX = x;

    const GraphData& d = FData;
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
    if (d.GraphType == 6 || d.GraphType == 9)
        return;
    const ValueHit hit = HitTestValue(d, x, FInfoSeries);
    FInfoPoint = hit.point;
    FInfoSeries = hit.series;
    ShowValueInfo(x, y, FInfoPoint, FInfoSeries);
}

void TDraventoGraph::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    sizingCursor_.Release();
    emit OnMouseUp(button, shift, x, y);
    if (FLegendDragging) {
        // A release left of the press widens the legend; neither width is bounded here.
        const int moved = FMouseDownX - x;
        FLegendWidth += moved;
        FData.PlotWidth -= moved;
        DrawGraph();
    }
    if (FInfoShown) {
        DrawGraph();  // erases the value box
        FInfoShown = false;
    }
    FLegendDragging = false;
}

void TDraventoGraph::EditHeader()
{
    EditGraphText(Dialogs(), FData.Header);
    DrawGraph();
}

void TDraventoGraph::EditXAxisHeader()
{
    EditGraphText(Dialogs(), FData.XAxisHeader);
    DrawGraph();
}
