// Graph types 3, 7 and 8: thick lines per series and diamond markers.
#include "GraphTestSupport.h"
#include "RenderFrame.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// Three series of `points` points drawn as `type`; axis lines 2 wide, thick lines 4 wide.
class LineGraphs : public ::testing::Test, protected RecordedGraph {
protected:
    // Series 1 is flat at 60, series 2 rises as 70 + p, and series 3 is flat at 80. The calls are
    // cleared before AutoScale, so the recorded calls are the ones of the render it causes. The
    // frame is computed afterwards so that it matches the scale that render used.
    void Draw(int type, int points)
    {
        graph.SetAxisLineWidth(2);
        graph.SetThickLineWidth(4);
        graph.SetDefaultYLegends(10);
        graph.ClearGraph();
        for (int p = 1; p <= points; ++p) {
            graph.SetValue(1, p, 60.0);
            graph.SetValue(2, p, 70.0 + p);
            graph.SetValue(3, p, 80.0);
        }
        graph.SetDefaultGraphType(type);
        canvas.ClearCalls();
        graph.AutoScale();
        frame = ComputeRenderFrame(graph.Data());
    }
    // Indices in the call list of the thick lines and of the markers.
    std::vector<std::size_t> Indices(bool markers) const
    {
        std::vector<std::size_t> found;
        const auto& calls = canvas.Calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Markers are the only Polygon calls. Series segments are LineTo calls with pen width
            // 4.
            if (markers ? calls[i].op == QStringLiteral("Polygon")
                        : calls[i].op == QStringLiteral("LineTo") && calls[i].state.penWidth == 4)
                found.push_back(i);
        }
        return found;
    }

    RenderFrame frame;
};

} // namespace

TEST_F(LineGraphs, LinesJoinThePointsOfEachSeriesInItsColour)
{
    Draw(3, 9);
    const auto lines = Indices(false);
    // Nine points give 8 segments per series. The segments come in series order, and segment i
    // runs from point p - 1 to point p.
    ASSERT_EQ(3u * 8u, lines.size());
    EXPECT_TRUE(Indices(true).empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int s = static_cast<int>(i / 8) + 1;
        const int p = static_cast<int>(i % 8) + 2;
        // Line i belongs to series i / 8 + 1 and ends at point i % 8 + 2. For example, i = 9 is
        // series 2, from point 2 to point 3.
        const CanvasCall& line = canvas.Calls()[lines[i]];
        EXPECT_EQ(kSeriesColors[s - 1], line.state.penColor) << "series " << s;
        EXPECT_EQ(std::vector<int>({frame.PointX(p - 1), frame.ValueY(graph.Value(s, p - 1)), frame.PointX(p),
                                    frame.ValueY(graph.Value(s, p))}),
                  line.args);
    }
    // Every thick line is followed by pen width 1, and the pen ends in slot 0.
    EXPECT_EQ(1, canvas.State().penWidth);
    EXPECT_EQ(QColor(0, 0, 0), canvas.State().penColor);
}

TEST_F(LineGraphs, MarkersAreWhiteDiamondsDrawnAfterEveryLine)
{
    Draw(7, 9);
    const auto lines = Indices(false);
    const auto markers = Indices(true);
    // Type 7 draws the same 24 segments plus one marker for each of the 27 points of the 3 series.
    // Every marker comes after the last segment, so no line covers a marker.
    ASSERT_EQ(24u, lines.size());
    ASSERT_EQ(27u, markers.size());
    EXPECT_LT(lines.back(), markers.front());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const int s = static_cast<int>(i / 9) + 1;
        const int p = static_cast<int>(i % 9) + 1;
        const CanvasCall& marker = canvas.Calls()[markers[i]];
        const int x = frame.PointX(p);
        const int y = frame.ValueY(graph.Value(s, p));
        // The diamond's corners lie 3 pixels above, right of, below and left of the point, in that
        // order.
        EXPECT_EQ(std::vector<int>({x, y - 3, x + 3, y, x, y + 3, x - 3, y}), marker.args);
        EXPECT_EQ(kSeriesColors[s - 1], marker.state.penColor);
        EXPECT_EQ(QColor(255, 255, 255), marker.state.brushColor);
        EXPECT_EQ(1, marker.state.penWidth);
    }
}

TEST_F(LineGraphs, OnePointDrawsNoSegmentButOneMarkerPerSeries)
{
    // With one point there is no segment to draw, but each series still gets its marker.
    Draw(7, 1);
    EXPECT_TRUE(Indices(false).empty());
    EXPECT_EQ(3u, Indices(true).size());
}

TEST_F(LineGraphs, MarkerTypeDrawsMarkersOnly)
{
    // Type 8 draws 5 points x 3 series = 15 markers and no thick line.
    Draw(8, 5);
    EXPECT_TRUE(Indices(false).empty());
    EXPECT_EQ(15u, Indices(true).size());
    EXPECT_EQ(QColor(0, 0, 0), canvas.State().penColor);
}

TEST_F(LineGraphs, ZeroValuesLieOnTheZeroLine)
{
    // The scale is set directly: zero sits 2 steps of 5 above the bottom line, and there are 10
    // legend lines.
    GraphData& d = WritableRecord(graph);
    graph.ClearGraph();
    graph.SetValue(1, 1, 10.0);
    graph.SetValue(1, 2, 0.0);
    graph.SetValue(1, 3, -10.0);
    d.GraphType = 8;
    d.PointCount = 3;
    d.SeriesCount = 1;
    d.YZeroOffset = 2;
    d.YStep = 5.0;
    d.YLegendCount = 10;
    graph.DrawGraph();
    const RenderFrame f = ComputeRenderFrame(d);
    const auto markers = canvas.CallsOf(QStringLiteral("Polygon"));
    ASSERT_EQ(3u, markers.size());
    // args[3] is the y of the diamond's right corner, the point's own y. The value 0 lands on
    // ZeroLineY.
    EXPECT_EQ(f.ZeroLineY, markers[1].args[3]);
    // -2 steps: the bottom value line, step 1.
    EXPECT_EQ(d.PlotTop + 10 * f.YSpacing, markers[2].args[3]);
}

} // namespace Dravento
