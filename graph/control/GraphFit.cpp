// The opt-in fit to the control's size: a resize runs ResizeGraph and the last rendering
// operation again, as an owner that follows the control's size would.
#include "DraventoGraph.h"
#include "DraventoGraphPrivate.h"

#include <QResizeEvent>

namespace Dravento {

void TDraventoGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!d_->properties.fitToWidget)
        return;
    const GraphRecord::Render last = d_->record.lastRender;
    ResizeGraph();
    if (d_->printer.FPrinting)
        return;  // ResizeGraph runs, with its render, once the print is over
    switch (last) {
    case GraphRecord::Render::AutoScale:
        AutoScale();
        break;
    case GraphRecord::Render::PresetLineGraph:
        DrawPresetLineGraph();
        break;
    case GraphRecord::Render::Graph:
        break;  // ResizeGraph's own render was that one
    }
}

} // namespace Dravento
