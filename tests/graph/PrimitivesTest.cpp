// The drawing primitives: line widths, text placement, boxes and colour slots.
#include "GraphTestSupport.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// The default style with axis lines wider than thick lines, so that each width tells which
// primitive drew the line.
GraphStyle Style()
{
    GraphStyle style = DefaultGraphStyle();
    // The axis width must differ from the default widths so a width of 5 can only come from
    // AxisLineTo.
    style.axisLineWidth = 5;
    return style;
}

} // namespace

TEST(Primitives, ThickAndAxisLinesLeaveThePenOnePixelWide)
{
    RecordingCanvas canvas;
    GraphPrimitives draw(canvas, Style(), {});
    // The pen is widened to 7 first. ThickLineTo draws at 3 and leaves the pen at 1, so PenLineTo,
    // which draws with the current pen, comes out 1 wide.
    canvas.SetPenWidth(7);
    draw.PenMoveTo(0, 0);
    draw.ThickLineTo(10, 0);
    draw.PenLineTo(20, 0);
    draw.AxisLineTo(30, 0);
    const auto lines = canvas.CallsOf(QStringLiteral("LineTo"));
    // PenMoveTo records no LineTo, so three calls remain.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(3, lines[0].state.penWidth);
    EXPECT_EQ(1, lines[1].state.penWidth);
    EXPECT_EQ(5, lines[2].state.penWidth);
    EXPECT_EQ(1, canvas.State().penWidth);
}

TEST(Primitives, TextPlacement)
{
    const struct {
        const char* name;
        int kind;  // 0 DrawText, 1 DrawCenteredText, 2 DrawRightText
        int charWidth, height;
        std::vector<int> expected;
    } rows[] = {
        {"plain text one pixel down", 0, 31, 12, {100, 51}},
        {"centred: 100 - Round(15.5) = 84", 1, 31, 12, {84, 51}},
        {"centred: 100 - Round(16.5) = 84", 1, 33, 12, {84, 51}},
        {"right: ends at x, centred on y (Round(6.5) = 6)", 2, 31, 13, {69, 44}},
        {"right: Round(7.5) = 8", 2, 31, 15, {69, 42}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas(row.charWidth, row.height);
        GraphPrimitives draw(canvas, Style(), {});
        if (row.kind == 0)
            draw.DrawText(100, 50, QStringLiteral("x"));
        else if (row.kind == 1)
            draw.DrawCenteredText(100, 50, QStringLiteral("x"));
        else
            draw.DrawRightText(100, 50, QStringLiteral("x"));
        EXPECT_EQ(row.expected, canvas.CallsOf(QStringLiteral("TextOut")).at(0).args);
    }
}

TEST(Primitives, FontSelectionSetsTheRoleAndAWhiteBrush)
{
    RecordingCanvas canvas;
    GraphPrimitives draw(canvas, Style(), {});
    canvas.SetBrushColor(Qt::red);
    // Selecting the legend font also sets a white brush, replacing the red, along with Arial at
    // size 7 in navy. The header font changes the size to 16.
    draw.SelectLegendFont();
    EXPECT_EQ(QColor(255, 255, 255), canvas.State().brushColor);
    EXPECT_EQ(7, canvas.State().fontSize);
    EXPECT_EQ(QStringLiteral("Arial"), canvas.State().fontName);
    EXPECT_EQ(QColor(0, 0, 128), canvas.State().fontColor);
    draw.SelectHeaderFont();
    EXPECT_EQ(16, canvas.State().fontSize);
}

TEST(Primitives, FillBoxUsesTheSlotColourAndDottedLinesRestoreTheSolidPen)
{
    RecordingCanvas canvas;
    GraphPrimitives draw(canvas, Style(), {});
    // The first argument is the colour slot, here 3, which gives red; the other four pass
    // unchanged as the rectangle's corners.
    draw.FillBox(3, 1, 2, 3, 4);
    const auto boxes = canvas.CallsOf(QStringLiteral("Rectangle"));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(QColor(255, 0, 0), boxes[0].state.brushColor);
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), boxes[0].args);
    draw.DrawDottedLine(0, 5, 50, 5);
    const auto lines = canvas.CallsOf(QStringLiteral("LineTo"));
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(PenStyle::Dot, lines[0].state.penStyle);
    EXPECT_EQ(std::vector<int>({0, 5, 50, 5}), lines[0].args);
    // Once the dotted line is drawn, the pen is back to solid, so later lines are not dotted.
    EXPECT_EQ(PenStyle::Solid, canvas.State().penStyle);
}

} // namespace Dravento
