/*
 * Base setters of the canvas: each only records its argument in the shared state. SetState applies
 * a whole state through the virtual setters.
 */
#include "Canvas.h"

namespace Dravento {

void Canvas::SetFont(const QString& name, int pointSize, const QColor& color)
{
    state_.fontName = name;
    state_.fontSize = pointSize;
    state_.fontColor = color;
}

void Canvas::SetFontColor(const QColor& color)
{
    state_.fontColor = color;
}

void Canvas::SetBrushColor(const QColor& color)
{
    state_.brushColor = color;
}

void Canvas::SetPenColor(const QColor& color)
{
    state_.penColor = color;
}

void Canvas::SetPenWidth(int width)
{
    state_.penWidth = width;
}

void Canvas::SetPenStyle(PenStyle style)
{
    state_.penStyle = style;
}

void Canvas::MoveTo(int x, int y)
{
    state_.penPos = QPoint(x, y);
}

void Canvas::SetState(const CanvasState& state)
{
    // Goes through the virtual setters, so an overriding canvas sees each change as if it were
    // made one by one.
    SetFont(state.fontName, state.fontSize, state.fontColor);
    SetBrushColor(state.brushColor);
    SetPenColor(state.penColor);
    SetPenWidth(state.penWidth);
    SetPenStyle(state.penStyle);
    MoveTo(state.penPos.x(), state.penPos.y());
}

} // namespace Dravento
