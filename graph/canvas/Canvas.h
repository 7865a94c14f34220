#pragma once
// The drawing surface of the chart component, with the conventions its drawing code
// was written for:
// - rectangles: the right and bottom coordinates lie just outside the painted area;
// - text: the text cell (its width by the font height) is painted in the brush colour,
//   the glyphs in the font colour, with the cell's top-left corner at the given point;
// - pies: from the radial through the start point counter-clockwise to the radial
//   through the end point; radials in the same direction give the whole ellipse;
// - lines: LineTo leaves out its last pixel at pen width 1; wider pens have round ends;
// - dotted pens: 3 pixels on, 3 off, the gaps painted in the brush colour;
// - font sizes in points of the device, all coordinates whole pixels.
// Pen, brush, font and pen position stay on the canvas between calls.

#include <QColor>
#include <QPoint>
#include <QString>

#include <span>

namespace Dravento {

enum class PenStyle { Solid, Dot };

// The state a canvas keeps between calls.
struct CanvasState {
    QString fontName = QStringLiteral("Arial");
    int fontSize = 8;  // points
    QColor fontColor = Qt::black;
    QColor brushColor = Qt::white;
    QColor penColor = Qt::black;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    QPoint penPos;
};

// Abstract drawing surface; QtCanvas draws with QPainter, RecordingCanvas records for tests.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Current state, as the last setters left it.
    const CanvasState& State() const { return state_; }
    // Takes on every setting of `state` through the setters: font, colours, pen and pen position.
    void SetState(const CanvasState& state);

    // Font name, size in points and colour.
    virtual void SetFont(const QString& name, int pointSize, const QColor& color);
    virtual void SetFontColor(const QColor& color);
    virtual void SetBrushColor(const QColor& color);
    virtual void SetPenColor(const QColor& color);
    virtual void SetPenWidth(int width);
    virtual void SetPenStyle(PenStyle style);
    // Moves the pen position without drawing.
    virtual void MoveTo(int x, int y);
    // Line from the pen position to (x, y) with the current pen; the pen position becomes (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Width in pixels of text in the current font.
    virtual int TextWidth(const QString& text) = 0;
    // Height in pixels of text in the current font (the font's cell height).
    virtual int TextHeight(const QString& text) = 0;
    // Text with the top-left corner of its cell at (x, y).
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Rectangle filled with the brush and outlined with the pen; (x2, y2) lies outside.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Pie sector of the ellipse in (x1, y1)-(x2, y2), from the radial through (x3, y3)
    // counter-clockwise to the radial through (x4, y4), filled and outlined.
    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Closed polygon through the points, filled and outlined.
    virtual void Polygon(std::span<const QPoint> points) = 0;
    // Ends a drawing session: everything drawn so far reaches the device.
    virtual void Finish() {}

protected:
    CanvasState state_;
};

} // namespace Dravento
