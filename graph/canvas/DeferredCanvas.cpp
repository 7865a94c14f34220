/*
 * Records drawing calls as compact entries, with colours, texts and polygon corners held in side
 * tables by index, and replays them on the target QtCanvas from the state saved before the first
 * entry. Drawings kept whole by DrawLater run before any other canvas call, so their calls are
 * recorded ahead of it. Texts are measured on the target at once in the recorded font. An opaque
 * rectangle over the whole picture drops everything recorded before it.
 */
#include "DeferredCanvas.h"

#include "QtCanvas.h"

#include <QImage>

#include <algorithm>

namespace Dravento {

namespace {

// Beyond this many kept calls (a render that never fills the whole picture, repeated while
// nobody looks), they are drawn at once, so the memory they take stays bounded.
constexpr std::size_t kMostKeptCalls = 1 << 18;
// Beyond this many kept drawings that do not cover the picture, they are run: each holds a copy
// of the graph's record and values.
constexpr std::size_t kMostKeptDrawings = 16;

} // namespace

DeferredCanvas::DeferredCanvas(QtCanvas& target, const QImage& picture) : target_(target), picture_(picture) {}

void DeferredCanvas::DrawLater(std::function<void()> drawing, QSize erased, const QColor& erasedColor)
{
    // Every drawing step leaves the pen one pixel wide and solid, so the erasing rectangle is
    // drawn with such a pen.
    if (CoversPicture(0, 0, erased.width(), erased.height(), erasedColor, erasedColor))
        later_.clear();
    else if (later_.size() >= kMostKeptDrawings)
        RunLater();
    later_.push_back(std::move(drawing));
}

void DeferredCanvas::RunLater()
{
    // Taken out first: the drawings make their calls on this canvas.
    std::vector<std::function<void()>> drawings;
    // Swapping empties later_ first, so the calls the drawings make, each of which begins with
    // RunLater, find nothing to run again.
    drawings.swap(later_);
    for (const std::function<void()>& drawing : drawings)
        drawing();
}

int DeferredCanvas::FontHeight(const QString& name, int pointSize)
{
    return target_.TextHeightIn(name, pointSize);
}

void DeferredCanvas::Keep(Op op, std::initializer_list<std::int32_t> args)
{
    // Each setter records its call before changing state_, so this is the state the replay must
    // start from.
    if (calls_.empty())
        start_ = state_;
    Call call{op, {}};
    // Unused argument slots stay zero.
    std::copy(args.begin(), args.end(), call.a);
    calls_.push_back(call);
    // Past the limit, the entries are replayed on the picture at once and cleared.
    if (calls_.size() >= kMostKeptCalls)
        Draw();
}

std::int32_t DeferredCanvas::KeepColor(const QColor& color)
{
    // Only a repeat of the last colour is shared: red, red, blue get indices 0, 0, 1.
    if (colors_.empty() || colors_.back() != color)
        colors_.push_back(color);
    return std::int32_t(colors_.size() - 1);
}

std::int32_t DeferredCanvas::KeepText(const QString& text)
{
    texts_.push_back(text);
    return std::int32_t(texts_.size() - 1);
}

void DeferredCanvas::SetFont(const QString& name, int pointSize, const QColor& color)
{
    // Kept drawings run first so that their calls precede this one, and the call is recorded
    // before Canvas::SetFont changes the state.
    RunLater();
    Keep(Op::Font, {KeepText(name), pointSize, KeepColor(color)});
    Canvas::SetFont(name, pointSize, color);
}

void DeferredCanvas::SetFontColor(const QColor& color)
{
    RunLater();
    Keep(Op::FontColor, {KeepColor(color)});
    Canvas::SetFontColor(color);
}

void DeferredCanvas::SetBrushColor(const QColor& color)
{
    RunLater();
    Keep(Op::Brush, {KeepColor(color)});
    Canvas::SetBrushColor(color);
}

void DeferredCanvas::SetPenColor(const QColor& color)
{
    RunLater();
    Keep(Op::Pen, {KeepColor(color)});
    Canvas::SetPenColor(color);
}

void DeferredCanvas::SetPenWidth(int width)
{
    RunLater();
    Keep(Op::PenWidth, {width});
    Canvas::SetPenWidth(width);
}

void DeferredCanvas::SetPenStyle(PenStyle style)
{
    RunLater();
    Keep(Op::PenStyle, {style == PenStyle::Dot ? 1 : 0});
    Canvas::SetPenStyle(style);
}

void DeferredCanvas::MoveTo(int x, int y)
{
    RunLater();
    Keep(Op::MoveTo, {x, y});
    Canvas::MoveTo(x, y);
}

void DeferredCanvas::LineTo(int x, int y)
{
    RunLater();
    Keep(Op::LineTo, {x, y});
    // The base class has no LineTo, so the pen position is updated here to match what the replay
    // will leave.
    state_.penPos = QPoint(x, y);
}

int DeferredCanvas::TextWidth(const QString& text)
{
    RunLater();
    // Measured on the target in the recorded font, not the target's current one, which lags behind
    // until the replay.
    return target_.TextWidthIn(state_.fontName, state_.fontSize, text);
}

int DeferredCanvas::TextHeight(const QString&)
{
    RunLater();
    // The text is ignored: the height is the font's cell height.
    return target_.TextHeightIn(state_.fontName, state_.fontSize);
}

void DeferredCanvas::TextOut(int x, int y, const QString& text)
{
    RunLater();
    Keep(Op::Text, {x, y, KeepText(text)});
}

bool DeferredCanvas::CoversPicture(int x1, int y1, int x2, int y2, const QColor& pen, const QColor& brush) const
{
    // The rectangle's frame and inside are filled, in the pen and brush colours, when the pen is
    // solid and one pixel wide; its right and bottom coordinates lie outside.
    return std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= picture_.width() &&
           std::max(y1, y2) >= picture_.height() && Opaque(pen) && Opaque(brush);
}

void DeferredCanvas::DropHiddenCalls(int x1, int y1, int x2, int y2)
{
    // CoversPicture assumes a one-pixel solid outline, so any other pen keeps everything.
    if (state_.penWidth > 1 || state_.penStyle != PenStyle::Solid ||
        !CoversPicture(x1, y1, x2, y2, state_.penColor, state_.brushColor))
        return;
    // The side tables are cleared with the entries, since only entries refer to them; start_ is
    // taken again by the Keep of this rectangle.
    calls_.clear();
    colors_.clear();
    texts_.clear();
    points_.clear();
}

void DeferredCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    RunLater();
    DropHiddenCalls(x1, y1, x2, y2);
    Keep(Op::Rect, {x1, y1, x2, y2});
}

void DeferredCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    RunLater();
    Keep(Op::Pie, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void DeferredCanvas::Polygon(std::span<const QPoint> points)
{
    RunLater();
    const auto first = std::int32_t(points_.size());
    points_.insert(points_.end(), points.begin(), points.end());
    // Corners are appended and referred to by first index and count: a 4-corner polygon followed
    // by a 3-corner one record {0, 4} and {4, 3}.
    Keep(Op::Polygon, {first, std::int32_t(points.size())});
}

void DeferredCanvas::Draw()
{
    RunLater();
    if (calls_.empty())
        return;
    QtCanvas& t = target_;
    // The replay starts from the state saved before the first entry, whatever state the target was
    // left in.
    t.SetState(start_);
    for (const Call& call : calls_) {
        const std::int32_t* a = call.a;
        switch (call.op) {
        case Op::Font:
            t.SetFont(texts_[std::size_t(a[0])], a[1], colors_[std::size_t(a[2])]);
            break;
        case Op::FontColor:
            t.SetFontColor(colors_[std::size_t(a[0])]);
            break;
        case Op::Brush:
            t.SetBrushColor(colors_[std::size_t(a[0])]);
            break;
        case Op::Pen:
            t.SetPenColor(colors_[std::size_t(a[0])]);
            break;
        case Op::PenWidth:
            t.SetPenWidth(a[0]);
            break;
        case Op::PenStyle:
            t.SetPenStyle(a[0] ? PenStyle::Dot : PenStyle::Solid);
            break;
        case Op::MoveTo:
            t.MoveTo(a[0], a[1]);
            break;
        case Op::LineTo:
            t.LineTo(a[0], a[1]);
            break;
        case Op::Text:
            t.TextOut(a[0], a[1], texts_[std::size_t(a[2])]);
            break;
        case Op::Rect:
            t.Rectangle(a[0], a[1], a[2], a[3]);
            break;
        case Op::Pie:
            t.Pie(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            break;
        case Op::Polygon:
            t.Polygon(std::span<const QPoint>(points_.data() + a[0], std::size_t(a[1])));
            break;
        }
    }
    t.Finish();
    Discard();
}

void DeferredCanvas::Discard()
{
    // start_ is not reset: the next Keep on an empty list takes it afresh.
    later_.clear();
    calls_.clear();
    colors_.clear();
    texts_.clear();
    points_.clear();
}

} // namespace Dravento
