/*
 * Thin wrappers that forward each drawing call to the one Canvas, adding text-alignment offsets,
 * pen-width and pen-style resets, and colour lookup of slots through the scheme snapshot for the
 * style's colorScheme. Every font selection also turns the brush white, so a box drawn afterwards
 * needs FillBox or SetBrushColorSlot to get its colour. The thick, axis and dotted line helpers
 * restore pen width 1 and the solid pen afterwards, so callers can rely on those defaults.
 */
#include "GraphPrimitives.h"

#include "GraphRound.h"

namespace Dravento {

GraphPrimitives::GraphPrimitives(Canvas& canvas, GraphStyle style, ColorSchemeSnapshot scheme)
    : canvas_(canvas), style_(std::move(style)), scheme_(std::move(scheme))
{
}

void GraphPrimitives::SelectFont(const GraphFontRole& role)
{
    // The brush goes white on every font selection, whatever slot it was in before.
    canvas_.SetBrushColor(QColor(255, 255, 255));
    canvas_.SetFont(role.name, role.size, role.color);
}

void GraphPrimitives::SelectHeaderFont()
{
    SelectFont(style_.header);
}

void GraphPrimitives::SelectLegendFont()
{
    SelectFont(style_.legend);
}

void GraphPrimitives::SelectAxisFont()
{
    SelectFont(style_.axis);
}

void GraphPrimitives::PenMoveTo(int x, int y)
{
    canvas_.MoveTo(x, y);
}

void GraphPrimitives::PenLineTo(int x, int y)
{
    canvas_.LineTo(x, y);
}

void GraphPrimitives::ThickLineTo(int x, int y)
{
    // The width goes back to 1 afterwards, not to whatever width was set before the call.
    canvas_.SetPenWidth(style_.thickLineWidth);
    canvas_.LineTo(x, y);
    canvas_.SetPenWidth(1);
}

void GraphPrimitives::AxisLineTo(int x, int y)
{
    canvas_.SetPenWidth(style_.axisLineWidth);
    canvas_.LineTo(x, y);
    canvas_.SetPenWidth(1);
}

int GraphPrimitives::TextWidthOf(const QString& text)
{
    return canvas_.TextWidth(text);
}

int GraphPrimitives::TextHeightOf(const QString& text)
{
    return canvas_.TextHeight(text);
}

void GraphPrimitives::DrawText(int x, int y, const QString& text)
{
    // DrawText and DrawCenteredText share this one-pixel downward shift; DrawRightText does not.
    canvas_.TextOut(x, y + 1, text);
}

void GraphPrimitives::DrawCenteredText(int x, int y, const QString& text)
{
    // Example: text 24 pixels wide at x = 100 starts at 88.
    canvas_.TextOut(x - RoundToInt(canvas_.TextWidth(text) / 2.0L), y + 1, text);
}

void GraphPrimitives::DrawRightText(int x, int y, const QString& text)
{
    // Vertically centred on y rather than hanging from it, which suits the y-axis labels beside
    // their grid lines.
    canvas_.TextOut(x - canvas_.TextWidth(text), y - RoundToInt(canvas_.TextHeight(text) / 2.0L), text);
}

void GraphPrimitives::FillBox(int slot, int x1, int y1, int x2, int y2)
{
    // The brush stays in the slot's colour after the box, so later fills inherit it until changed.
    SetBrushColorSlot(slot);
    canvas_.Rectangle(x1, y1, x2, y2);
}

void GraphPrimitives::DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    canvas_.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void GraphPrimitives::DrawPolygon(std::span<const QPoint> points)
{
    canvas_.Polygon(points);
}

void GraphPrimitives::DrawDottedLine(int x1, int y1, int x2, int y2)
{
    // The dotted style lasts only for this one segment.
    SetDotPen();
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
    SetSolidPen();
}

void GraphPrimitives::SetFontColorSlot(int slot)
{
    // The colour is looked up in the snapshot on every call, using the scheme number held in the
    // style.
    canvas_.SetFontColor(SchemeColor(GetColorScheme(), slot));
}

void GraphPrimitives::SetBrushColorSlot(int slot)
{
    canvas_.SetBrushColor(SchemeColor(GetColorScheme(), slot));
}

void GraphPrimitives::SetPenColorSlot(int slot)
{
    canvas_.SetPenColor(SchemeColor(GetColorScheme(), slot));
}

void GraphPrimitives::SetDotPen()
{
    canvas_.SetPenStyle(PenStyle::Dot);
}

void GraphPrimitives::SetSolidPen()
{
    canvas_.SetPenStyle(PenStyle::Solid);
}

} // namespace Dravento
