/*
 * Forwards each drawing call to two canvases, always the first and then the second. The setters
 * also pass through the base class, so this canvas's own state follows every font, colour, pen and
 * position change. Measuring asks only the first canvas. The state starts as the first canvas's,
 * and CopyStateToSecond later reads the first's state again and gives it to the second.
 */
#include "MirrorCanvas.h"

namespace Dravento {

MirrorCanvas::MirrorCanvas(Canvas& first, Canvas& second) : first_(first), second_(second)
{
    // Starts in step with the first canvas; the second keeps its own state until
    // CopyStateToSecond.
    state_ = first_.State();
}

void MirrorCanvas::SetFont(const QString& name, int pointSize, const QColor& color)
{
    Canvas::SetFont(name, pointSize, color);
    first_.SetFont(name, pointSize, color);
    second_.SetFont(name, pointSize, color);
}

void MirrorCanvas::SetFontColor(const QColor& color)
{
    Canvas::SetFontColor(color);
    first_.SetFontColor(color);
    second_.SetFontColor(color);
}

void MirrorCanvas::SetBrushColor(const QColor& color)
{
    Canvas::SetBrushColor(color);
    first_.SetBrushColor(color);
    second_.SetBrushColor(color);
}

void MirrorCanvas::SetPenColor(const QColor& color)
{
    Canvas::SetPenColor(color);
    first_.SetPenColor(color);
    second_.SetPenColor(color);
}

void MirrorCanvas::SetPenWidth(int width)
{
    Canvas::SetPenWidth(width);
    first_.SetPenWidth(width);
    second_.SetPenWidth(width);
}

void MirrorCanvas::SetPenStyle(PenStyle style)
{
    Canvas::SetPenStyle(style);
    first_.SetPenStyle(style);
    second_.SetPenStyle(style);
}

void MirrorCanvas::MoveTo(int x, int y)
{
    Canvas::MoveTo(x, y);
    first_.MoveTo(x, y);
    second_.MoveTo(x, y);
}

void MirrorCanvas::LineTo(int x, int y)
{
    // Only the pen position is recorded here; the drawing itself is left to the two targets.
    state_.penPos = QPoint(x, y);
    first_.LineTo(x, y);
    second_.LineTo(x, y);
}

int MirrorCanvas::TextWidth(const QString& text)
{
    // Measured on the first alone, so where the two canvases would measure differently, the layout
    // follows the first.
    return first_.TextWidth(text);
}

int MirrorCanvas::TextHeight(const QString& text)
{
    return first_.TextHeight(text);
}

void MirrorCanvas::TextOut(int x, int y, const QString& text)
{
    // Shape and text calls change no state here, so they go straight to the targets.
    first_.TextOut(x, y, text);
    second_.TextOut(x, y, text);
}

void MirrorCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    first_.Rectangle(x1, y1, x2, y2);
    second_.Rectangle(x1, y1, x2, y2);
}

void MirrorCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    first_.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
    second_.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void MirrorCanvas::Polygon(std::span<const QPoint> points)
{
    first_.Polygon(points);
    second_.Polygon(points);
}

void MirrorCanvas::Finish()
{
    first_.Finish();
    second_.Finish();
}

void MirrorCanvas::CopyStateToSecond()
{
    // Reads the first canvas's state again, so settings it has taken up since construction reach
    // the second too.
    state_ = first_.State();
    second_.SetState(state_);
}

} // namespace Dravento
