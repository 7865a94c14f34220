#pragma once
// The drawing primitives of the chart component: font roles, thick and axis lines,
// text placement, boxes, pies, polygons and colour slots, on one canvas.

#include "Canvas.h"
#include "ColorScheme.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <initializer_list>
#include <span>

namespace Dravento {

// Name, size in points and colour of one font role.
struct GraphFontRole {
    QString name;
    int size = 8;
    QColor color;
};

// The component's settings that the primitives use.
struct GraphStyle {
    GraphFontRole header;
    GraphFontRole legend;
    GraphFontRole axis;
    int thickLineWidth = 3;
    int axisLineWidth = 3;
    int colorScheme = 1;
};

// The primitives, bound for one top-level drawing operation (a render, a value box) to the
// active canvas and to one reading of the colour-scheme file.
class GraphPrimitives {
public:
    GraphPrimitives(Canvas& canvas, GraphStyle style, ColorSchemeSnapshot scheme);

    // The canvas drawn on: the printer's while printing, else the picture's.
    Canvas& ActiveCanvas() { return canvas_; }
    // The fonts, colours and line widths of this drawing.
    const GraphStyle& Style() const { return style_; }

    // Brush white, font of the header role.
    void SelectHeaderFont();
    // Brush white, font of the legend role.
    void SelectLegendFont();
    // Brush white, font of the axis role.
    void SelectAxisFont();
    // Moves the pen position.
    void PenMoveTo(int x, int y);
    // Line with the current pen.
    void PenLineTo(int x, int y);
    // Line of pen width ThickLineWidth; leaves the pen width at 1.
    void ThickLineTo(int x, int y);
    // Line of pen width AxisLineWidth; leaves the pen width at 1.
    void AxisLineTo(int x, int y);
    // Width in pixels of text in the current font.
    int TextWidthOf(const QString& text);
    // Height in pixels of text in the current font.
    int TextHeightOf(const QString& text);
    // Text with its top-left corner at (x, y + 1).
    void DrawText(int x, int y, const QString& text);
    // Text with its top at y + 1, starting at x - Round(width / 2).
    void DrawCenteredText(int x, int y, const QString& text);
    // Text ending at x, its top at y - Round(height / 2).
    void DrawRightText(int x, int y, const QString& text);
    // Rectangle in the colour of `slot`, outlined with the current pen.
    void FillBox(int slot, int x1, int y1, int x2, int y2);
    // Pie sector from the radial through (x3, y3) counter-clockwise to the one through (x4, y4).
    void DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Closed filled polygon.
    void DrawPolygon(std::span<const QPoint> points);
    void DrawPolygon(std::initializer_list<QPoint> points) { DrawPolygon(std::span(points.begin(), points.size())); }
    // Dotted line, then the solid pen again.
    void DrawDottedLine(int x1, int y1, int x2, int y2);
    // The colour scheme in force (ColorScheme).
    int GetColorScheme() const { return style_.colorScheme; }
    // The colour of `slot` in `scheme`: the scheme file's entry, else the slot's default.
    QColor SchemeColor(int scheme, int slot) const { return scheme_.Color(scheme, slot); }
    void SetFontColorSlot(int slot);
    void SetBrushColorSlot(int slot);
    void SetPenColorSlot(int slot);
    void SetDotPen();
    void SetSolidPen();

private:
    void SelectFont(const GraphFontRole& role);

    Canvas& canvas_;
    GraphStyle style_;
    ColorSchemeSnapshot scheme_;
};

} // namespace Dravento
