/*
 * Logs canvas calls for tests instead of drawing. Each override appends one CanvasCall holding the
 * call's name, its whole-number arguments, its text and a copy of the canvas state at that moment.
 * The setters and MoveTo run the Canvas base version first and only then record, so the logged
 * state is whatever the base call left. The drawing calls change no state. Text sizes come from
 * the fixed charWidth_ and textHeight_, never from a font.
 */
#include "RecordingCanvas.h"

namespace Dravento {

RecordingCanvas::RecordingCanvas(int charWidth, int textHeight) : charWidth_(charWidth), textHeight_(textHeight) {}

void RecordingCanvas::SetTextMetrics(int charWidth, int textHeight)
{
    charWidth_ = charWidth;
    textHeight_ = textHeight;
}

// Returns copies in recording order; an op that never occurred gives an empty vector.
std::vector<CanvasCall> RecordingCanvas::CallsOf(const QString& op) const
{
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls_)
        if (call.op == op)
            found.push_back(call);
    return found;
}

// The state is copied as it stands now, so each logged call keeps its own snapshot even after
// later setters change the canvas.
void RecordingCanvas::Record(const QString& op, std::vector<int> args, const QString& text)
{
    calls_.push_back(CanvasCall{op, std::move(args), text, state_});
}

void RecordingCanvas::SetFont(const QString& name, int pointSize, const QColor& color)
{
    Canvas::SetFont(name, pointSize, color);
    Record(QStringLiteral("SetFont"), {pointSize}, name);
}

void RecordingCanvas::SetFontColor(const QColor& color)
{
    Canvas::SetFontColor(color);
    Record(QStringLiteral("SetFontColor"));
}

void RecordingCanvas::SetBrushColor(const QColor& color)
{
    Canvas::SetBrushColor(color);
    Record(QStringLiteral("SetBrushColor"));
}

void RecordingCanvas::SetPenColor(const QColor& color)
{
    Canvas::SetPenColor(color);
    Record(QStringLiteral("SetPenColor"));
}

void RecordingCanvas::SetPenWidth(int width)
{
    Canvas::SetPenWidth(width);
    Record(QStringLiteral("SetPenWidth"), {width});
}

void RecordingCanvas::SetPenStyle(PenStyle style)
{
    Canvas::SetPenStyle(style);
    // Dot is logged as 1 and every other style as 0.
    Record(QStringLiteral("SetPenStyle"), {style == PenStyle::Dot ? 1 : 0});
}

void RecordingCanvas::MoveTo(int x, int y)
{
    Canvas::MoveTo(x, y);
    Record(QStringLiteral("MoveTo"), {x, y});
}

// Unlike MoveTo, the base LineTo is bypassed: the pen position is moved here and the call is
// logged with both ends, e.g. MoveTo(1, 2) then LineTo(5, 6) records {1, 2, 5, 6}.
void RecordingCanvas::LineTo(int x, int y)
{
    const QPoint from = state_.penPos;
    state_.penPos = QPoint(x, y);
    Record(QStringLiteral("LineTo"), {from.x(), from.y(), x, y});
}

int RecordingCanvas::TextWidth(const QString& text)
{
    // Counts UTF-16 code units: "abc" at the default width of 6 gives 18, and an empty text 0.
    return charWidth_ * static_cast<int>(text.size());
}

int RecordingCanvas::TextHeight(const QString&)
{
    return textHeight_;
}

void RecordingCanvas::TextOut(int x, int y, const QString& text)
{
    Record(QStringLiteral("TextOut"), {x, y}, text);
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Record(QStringLiteral("Rectangle"), {x1, y1, x2, y2});
}

void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Record(QStringLiteral("Pie"), {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::Polygon(std::span<const QPoint> points)
{
    // Flattened in point order, e.g. (1, 2), (3, 4) becomes {1, 2, 3, 4}.
    std::vector<int> args;
    for (const QPoint& point : points) {
        args.push_back(point.x());
        args.push_back(point.y());
    }
    Record(QStringLiteral("Polygon"), std::move(args));
}

} // namespace Dravento
