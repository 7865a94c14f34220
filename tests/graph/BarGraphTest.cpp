// Graph types 1, 2, 4 and 5: grouped, stacked, averaged and percentage bars.
#include "GraphTypesSupport.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// A bar context: points at 45 + p * XSpacing, zero line and bar base at y 220, 20 pixels a step.
class BarGraphs : public ::testing::Test {
protected:
    // With YStep 1.0 and YSpacing 20 each unit of value is 20 pixels above the zero line at 220;
    // tests that need a computed frame replace ctx.frame from the record.
    BarGraphs()
    {
        r.data.PlotLeft = 45;
        r.data.PlotTop = 20;
        RenderFrame& f = r.ctx.frame;
        f.PlotLeft = 45;
        f.PlotTop = 20;
        f.XSpacing = 30;
        f.YSpacing = 20;
        f.ZeroLineY = f.BarBase = 220;
        f.YStep = 1.0;
        f.BarGap = 3;
    }
    // Stores the values of point p, series 1 first.
    void SetPoint(int p, std::initializer_list<double> values)
    {
        // Series are numbered from 1; SeriesCount becomes the list's length on every call while
        // PointCount only grows, so SetPoint(3, ...) after SetPoint(1, ...) leaves 3 points.
        int s = 1;
        for (const double v : values)
            r.values.At(s++, p) = v;
        r.data.SeriesCount = static_cast<int>(values.size());
        r.data.PointCount = std::max(r.data.PointCount, p);
    }

    RecordedRender r;
};

} // namespace

TEST_F(BarGraphs, GroupedBarsStandSideBySideFromTheSlotsLeftEdge)
{
    const struct {
        const char* name;
        int xSpacing, seriesCount;
        std::vector<std::pair<int, int>> edges;  // left and right of each series' bar, from the point's x
    } rows[] = {
        {"one series, spacing 30: Round(30 / 1.1) = 27", 30, 1, {{-15, 12}}},
        {"three series, spacing 35: width 10, slot 18 left", 35, 3, {{-18, -8}, {-8, 2}, {2, 12}}},
        {"two series, spacing 30: Round(30 / 2.5) = 12", 30, 2, {{-15, -3}, {-3, 9}}},
    };
    // Three series at spacing 35: point 1 sits at x 80, so series 1's bar runs from 62 to 72 with
    // its top at 220 - 20 * 2 = 180.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.data.PointCount = 0;
        r.ctx.frame.XSpacing = row.xSpacing;
        for (int p = 1; p <= 3; ++p)
            for (int s = 1; s <= row.seriesCount; ++s)
                r.values.At(s, p) = p == 3 ? 0.0 : s + p;  // point 3: boxes of no height
        r.data.SeriesCount = row.seriesCount;
        r.data.PointCount = 3;
        DrawGroupedBarGraph(r.ctx, false);
        const auto boxes = Boxes(r.canvas);
        ASSERT_EQ(static_cast<std::size_t>(3 * row.seriesCount), boxes.size());
        for (int s = 1; s <= row.seriesCount; ++s)
            for (int p = 1; p <= 3; ++p) {
                // Grouped boxes come series by series, every point of series 1 first, so series s
                // at point p is box (s - 1) * 3 + p - 1.
                const Box& box = boxes[static_cast<std::size_t>((s - 1) * 3 + p - 1)];
                const int x = 45 + p * row.xSpacing;
                const auto [left, right] = row.edges[static_cast<std::size_t>(s - 1)];
                // Value s + p rises 20 pixels a unit; point 3's value 0 gives a box whose top
                // equals its base 220.
                const int top = p == 3 ? 220 : 220 - 20 * (s + p);
                EXPECT_EQ(std::vector<int>({x + left, 220, x + right, top}), box.edges) << "series " << s << " point " << p;
                EXPECT_EQ(kSeriesColors[s - 1], box.brush);
                EXPECT_EQ(kBlack, box.pen);
            }
    }
}

TEST_F(BarGraphs, AverageLineIsThickAndBlackOverTheBars)
{
    SetPoint(1, {1.0, 3.0});
    SetPoint(2, {3.0, 5.0});
    SetPoint(3, {2.0, 0.0});
    r.data.PointAverages[1] = 2.0;
    r.data.PointAverages[2] = 4.0;
    r.data.PointAverages[3] = 1.0;
    r.canvas.SetPenColor(kRed);
    DrawGroupedBarGraph(r.ctx, true);
    const auto& calls = r.canvas.Calls();
    // lastBox holds the index of the latest Rectangle; each LineTo must come after it, so the
    // average line is drawn over every bar.
    std::size_t lastBox = 0;
    std::vector<CanvasCall> lines;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == QStringLiteral("Rectangle"))
            lastBox = i;
        if (calls[i].op == QStringLiteral("LineTo")) {
            EXPECT_GT(i, lastBox);
            lines.push_back(calls[i]);
        }
    }
    // Three averages give two segments: point 1 at x 75 with 2 is at y 220 - 40 = 180, point 2 at
    // 105 with 4 at 140, point 3 at 135 with 1 at 200.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::vector<int>({75, 180, 105, 140}), lines[0].args);
    EXPECT_EQ(std::vector<int>({105, 140, 135, 200}), lines[1].args);
    for (const CanvasCall& line : lines) {
        EXPECT_EQ(3, line.state.penWidth);
        EXPECT_EQ(kBlack, line.state.penColor);
    }
    // After the draw the pen is back at width 1 and black, not the red pen set before it.
    EXPECT_EQ(1, r.canvas.State().penWidth);
    EXPECT_EQ(kBlack, r.canvas.State().penColor);
}

TEST_F(BarGraphs, StackedBarsLeaveTheGapAndANegativeValueGoesDown)
{
    const struct {
        const char* name;
        int plotWidth, barGap;
    } rows[] = {
        {"plot 200 wide: 1 free pixel", 200, 1},
        {"plot 201 wide: 3 free pixels", 201, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.data.PlotWidth = row.plotWidth;
        r.data.PlotHeight = 220;
        r.data.PointCount = 4;
        r.data.YLegendCount = 10;
        r.ctx.frame = ComputeRenderFrame(r.data);  // XSpacing Round(155 / 5) or Round(156 / 5): 31
        ASSERT_EQ(row.barGap, r.ctx.frame.BarGap);
        ASSERT_EQ(31, r.ctx.frame.XSpacing);
        // Point 2 holds 2, -1 and 3: series 1 rises from 220 to 180, series 2 goes down from that
        // top to 200, series 3 rises from 200 to 140, each box starting where the last ended.
        SetPoint(2, {2.0, -1.0, 3.0});
        DrawStackedBarGraph(r.ctx);
        const auto boxes = Boxes(r.canvas);
        // Four points of three series give 12 boxes, here point by point, so point 2's boxes are 3
        // to 5.
        ASSERT_EQ(12u, boxes.size());
        // Point 2's slot runs from 45 + 62 - Round(15.5) = 91 to point 3's slot at 122.
        const int right = 122 - row.barGap;
        EXPECT_EQ(std::vector<int>({91, 220, right, 180}), boxes[3].edges);
        EXPECT_EQ(std::vector<int>({91, 180, right, 200}), boxes[4].edges);
        EXPECT_EQ(std::vector<int>({91, 200, right, 140}), boxes[5].edges);
        EXPECT_EQ(kLime, boxes[3].brush);
        EXPECT_EQ(kBlue, boxes[4].brush);
        EXPECT_EQ(kRed, boxes[5].brush);
    }
}

TEST_F(BarGraphs, PercentageBarsReachPlotTopWithTheLastSeries)
{
    // Ten steps of 20 pixels from the zero line at 220 up to PlotTop 20, 10 % a step.
    r.ctx.frame.YStep = 10.0;
    const struct {
        const char* name;
        std::vector<double> values;
        std::vector<std::vector<int>> edges;
        QColor lastColor;
    } rows[] = {
        {"1 and 3: Round(25 / 10 * 20) = 50, then the rest", {1.0, 3.0}, {{60, 220, 87, 170}, {60, 170, 87, 20}}, kBlue},
        {"one series: a full bar", {7.0}, {{60, 220, 87, 20}}, kLime},
        {"total 0: a full bar in the last series' colour",
         {0.0, 0.0, 0.0},
         {{60, 220, 87, 220}, {60, 220, 87, 220}, {60, 220, 87, 20}},
         kRed},
        {"thirds: 67 and 67, the last takes the 66 left",
         {1.0, 1.0, 1.0},
         {{60, 220, 87, 153}, {60, 153, 87, 86}, {60, 86, 87, 20}},
         kRed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.data.PointCount = 1;
        r.data.SeriesCount = static_cast<int>(row.values.size());
        for (std::size_t s = 0; s < row.values.size(); ++s)
            r.values.At(static_cast<int>(s) + 1, 1) = row.values[s];
        // Point 1 at spacing 30 sits at x 75, so every box runs from 60 to 87.
        DrawPercentBarGraph(r.ctx);
        const auto boxes = Boxes(r.canvas);
        ASSERT_EQ(row.edges.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(row.edges[i], boxes[i].edges) << "series " << i + 1;
        // Series 1, 2 and 3 are drawn in lime, blue and red, so the last box shows which series
        // closed the bar.
        EXPECT_EQ(row.lastColor, boxes.back().brush);
    }
}

TEST(BarGraphDispatch, EachBarTypeDrawsItsBarsAfterTheFrame)
{
    // The sample graph: 25 points of 4 series; series 1 gets one bar a point and a legend box.
    for (const int type : {1, 2, 4, 5}) {
        SCOPED_TRACE(type);
        RecordedGraph r;
        // The type is written straight into the record, past SetGraphType, before the render.
        WritableRecord(r.graph).GraphType = type;
        r.graph.DrawGraph();
        int lime = 0;
        for (const Box& box : Boxes(r.canvas))
            lime += box.brush == kLime;
        EXPECT_EQ(25 + 1, lime);
        // No dialog message was raised by any bar type's render.
        EXPECT_TRUE(r.dialogs.messages.isEmpty());
    }
}

} // namespace Dravento
