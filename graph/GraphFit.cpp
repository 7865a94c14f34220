// The opt-in fit to the control's size: a resize runs ResizeGraph and the last rendering
// operation again, as an owner that follows the control's size would.
#include "DraventoGraph.h"
#include "DraventoGraphPrivate.h"

#include <QResizeEvent>

void TDraventoGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!d_->fitToWidget_)
        return;
    const TDraventoGraphPrivate::Render last = d_->lastRender_;
    ResizeGraph();
    if (d_->FPrinting)
        return;  // ResizeGraph runs, with its render, once the print is over
    switch (last) {
    case TDraventoGraphPrivate::Render::AutoScale:
        AutoScale();
        break;
    case TDraventoGraphPrivate::Render::PresetLineGraph:
        DrawPresetLineGraph();
        break;
    case TDraventoGraphPrivate::Render::Graph:
        break;  // ResizeGraph's own render was that one
    }
}
