#pragma once
// A canvas that hands every call to two canvases: the control's picture and the same
// picture at the screen's density. Texts are measured on the first, so that the layout
// stays the one of the logical picture.

#include "Canvas.h"

namespace Dravento {

class MirrorCanvas : public Canvas {
public:
    // Both canvases outlive this one.
    MirrorCanvas(Canvas& first, Canvas& second);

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
    void Finish() override;

    // Gives both canvases this canvas's state, for a second canvas that starts afresh.
    void CopyStateToSecond();

private:
    Canvas& first_;
    Canvas& second_;
};

} // namespace Dravento
