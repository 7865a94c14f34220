#pragma once
// The picture's canvas as the renders see it: it keeps their drawing calls and hands them to
// the picture's QtCanvas only when somebody looks at the picture.
//
// Most renders are replaced before anybody sees them: AutoScale's bars that the next
// DrawPresetLineGraph redraws, the renders of a chart on a tab not shown yet. A render begins
// by filling the whole picture, opaque; whatever was kept before such a fill can never show,
// so it is dropped there. Texts are measured at once, with the QtCanvas's own fonts, so a
// render lays out and changes the graph's data exactly as when it draws at once; the pixels
// follow, the same calls in the same order from the same starting state, at the next look.
//
// A render may go further and keep its drawing itself (DrawLater): its calls are made, and its
// texts measured, only when somebody looks at the picture or draws on the canvas. A kept
// drawing that begins by covering the whole picture replaces the drawings kept before it: a
// render's pixels and the canvas state it leaves owe nothing to the state before it but the
// one-pixel solid pen that every drawing step leaves behind.

#include "Canvas.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QImage;

namespace Dravento {

class QtCanvas;

class DeferredCanvas : public Canvas {
public:
    // Keeps calls for `target`, which draws on `picture`; both outlive this canvas.
    DeferredCanvas(QtCanvas& target, const QImage& picture);

    void SetFont(const QString& name, int pointSize, const QColor& color) override;
    void SetFontColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;
    void SetPenColor(const QColor& color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(std::span<const QPoint> points) override;
    // The end of a drawing operation: the calls stay kept until the next look.
    void Finish() override {}

    // Keeps `drawing`, which makes its calls on this canvas, until the picture is looked at or
    // the canvas is used. The drawing begins by painting the rectangle from (0, 0) to `erased`
    // in `erasedColor`, outline and inside.
    void DrawLater(std::function<void()> drawing, QSize erased, const QColor& erasedColor);
    // Makes the calls of the kept drawings now, so that the canvas state is theirs.
    void RunLater();
    // Height of the cell of font `name` of `pointSize` points, whatever font is selected.
    int FontHeight(const QString& name, int pointSize);
    // True while calls or drawings wait for the picture.
    bool Pending() const { return !calls_.empty() || !later_.empty(); }
    // Draws every kept call on the picture, then ends the target's drawing.
    void Draw();
    // Forgets the kept calls and drawings: the picture they were meant for was replaced.
    void Discard();

private:
    enum class Op : std::uint8_t { Font, FontColor, Brush, Pen, PenWidth, PenStyle, MoveTo, LineTo, Text, Rect, Pie, Polygon };
    struct Call {
        Op op;
        std::int32_t a[8];
    };
    void Keep(Op op, std::initializer_list<std::int32_t> args);
    std::int32_t KeepColor(const QColor& color);
    std::int32_t KeepText(const QString& text);
    // True when the rectangle from (x1, y1) to (x2, y2), outlined in `pen` with a one-pixel
    // solid pen and filled in `brush`, hides the whole picture.
    bool CoversPicture(int x1, int y1, int x2, int y2, const QColor& pen, const QColor& brush) const;
    void DropHiddenCalls(int x1, int y1, int x2, int y2);

    QtCanvas& target_;
    const QImage& picture_;
    CanvasState start_;             // the canvas state before the first kept call
    std::vector<Call> calls_;
    std::vector<QColor> colors_;    // colours of the kept calls, by number
    std::vector<QString> texts_;    // texts and font names of the kept calls, by number
    std::vector<QPoint> points_;    // polygon corners of the kept calls
    std::vector<std::function<void()>> later_;  // kept drawings, oldest first
};

} // namespace Dravento
