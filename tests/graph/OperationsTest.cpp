// ClearGraph, SetValue, SetHeader, AutoScale, ResizeGraph and DrawPresetLineGraph.
#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace Dravento {

namespace {

// Y axis labels are indexed from 1, so this collects entries 1..count and never reads entry 0.
QStringList Labels(const GraphData& d, int count)
{
    QStringList labels;
    for (int k = 1; k <= count; ++k)
        labels << d.YAxisLabels[k].Text();
    return labels;
}

} // namespace

TEST(ClearGraph, EmptiesValuesTextsAndScaleButKeepsTypeAndPlot)
{
    RecordedGraph r;
    GraphData& d = WritableRecord(r.graph);
    // These fields are set before the clear so the checks below can tell which ones ClearGraph
    // resets and which it keeps.
    d.GraphType = 7;
    d.YZeroOffset = 3;
    d.PointLabels[4] = "four";
    r.graph.SetValue(2, 2, -5.0);
    r.graph.SetDefaultYLegends(12);
    // Recorded calls are dropped here so the empty check after ClearGraph sees only what
    // ClearGraph itself drew, which must be nothing.
    r.canvas.ClearCalls();
    r.graph.ClearGraph();
    EXPECT_TRUE(r.canvas.Calls().empty());
    EXPECT_FALSE(r.graph.HasNegative());
    EXPECT_TRUE(d.Header.IsEmpty());
    EXPECT_TRUE(d.SeriesLegends[1].IsEmpty());
    EXPECT_EQ(1, d.SeriesCount);
    EXPECT_EQ(0, d.PointCount);
    // The legend count is not reset to a constant; it takes the default given by
    // SetDefaultYLegends(12) above.
    EXPECT_EQ(12, d.YLegendCount);
    EXPECT_EQ(0, d.YZeroOffset);
    EXPECT_EQ(1.0, d.YStep);
    EXPECT_EQ(0.0, r.graph.Value(1, 1));
    EXPECT_EQ(0.0, d.PointAverages[1]);
    // The custom label "four" is replaced by the point's own index as text.
    EXPECT_EQ(QStringLiteral("4"), d.PointLabels[4].Text());
    EXPECT_EQ(7, d.GraphType);
}

TEST(SetValue, IgnoresIndicesOutsideTheArrayAndFlagsOnlyMinusOneOrLess)
{
    RecordedGraph r;
    r.graph.ClearGraph();
    // Series and point indices are valid only from 1 to 100. Each of these four calls has one
    // index at 0 or 101 and must change no cell, which the loop below checks across all 10,000
    // cells.
    r.graph.SetValue(0, 5, 1.0);
    r.graph.SetValue(101, 1, 1.0);
    r.graph.SetValue(1, 101, 1.0);
    r.graph.SetValue(1, 0, 1.0);
    for (int s = 1; s <= 100; ++s)
        for (int p = 1; p <= 100; ++p)
            ASSERT_EQ(0.0, r.graph.Value(s, p));
    r.graph.SetValue(1, 1, -0.5);
    EXPECT_FALSE(r.graph.HasNegative());
    r.graph.AutoScale();
    EXPECT_TRUE(r.graph.HasNegative());
    r.graph.ClearGraph();
    r.graph.SetValue(1, 1, -1.0);
    EXPECT_TRUE(r.graph.HasNegative());
}

TEST(SetValue, RendersOnlyWithAutoUpdateGraph)
{
    RecordedGraph r;
    r.canvas.ClearCalls();
    r.graph.SetValue(1, 1, 3.0);
    // This 80-character header is stored cut down to 70 characters. Without auto update neither
    // this call nor SetValue draws anything.
    r.graph.SetHeader(QString(80, QLatin1Char('h')));
    EXPECT_TRUE(r.canvas.Calls().empty());
    EXPECT_EQ(70, r.graph.Data().Header.Length());
    r.graph.SetAutoUpdateGraph(true);
    r.graph.SetValue(1, 1, 4.0);
    EXPECT_FALSE(r.canvas.Calls().empty());
    r.canvas.ClearCalls();
    r.graph.SetHeader(QStringLiteral("Nouveau"));
    // Once auto update is on, each change renders again, and the new header is drawn exactly once.
    EXPECT_EQ(1u, TextCalls(r.canvas, QStringLiteral("Nouveau")).size());
}

TEST(AutoScale, DerivesCountsStepAndLabelsFromTheValues)
{
    // Each row fills the graph, runs AutoScale and lists what it must derive. In every row label k
    // reads (k - 1 - yZeroOffset) * yStep. For "minus 10 and 50", with step 7 and offset 1, label
    // 1 is -7 and label 30 is 28 * 7 = 196; for "weights 60 to 80", label 30 is 29 * 9 = 261.
    struct Row {
        const char* name;
        std::function<void(TDraventoGraph&)> fill;
        int defaultGraphType;
        int pointCount, seriesCount;
        double yStep;
        int yLegendCount, yZeroOffset, graphType;
        bool hasNegative;
        QStringList firstLabels;
        QString label30;
    };
    // Rows: "all zero" finds no points or series and falls back to step 1 with one legend. The
    // negative row switches graph type 1 to type 3 and raises the zero offset to 1.
    const Row rows[] = {
        {"all zero", [](TDraventoGraph&) {}, 1, 0, 0, 1.0, 1, 0, 1, false, {"0", "1", "2"}, "29"},
        {"weights 60 to 80",
         [](TDraventoGraph& g) {
             for (int p = 1; p <= 9; ++p) {
                 g.SetValue(1, p, 60.0);
                 g.SetValue(2, p, 70.0 + p / 10.0);
                 g.SetValue(3, p, 80.0);
             }
         },
         1, 9, 3, 9.0, 10, 0, 1, false, {"0", "9", "18"}, "261"},
        {"maximum 4",
         [](TDraventoGraph& g) {
             g.SetValue(1, 1, 1.0);
             g.SetValue(2, 2, 2.0);
             g.SetValue(3, 3, 4.0);
         },
         1, 3, 3, 1.0, 12, 0, 1, false, {"0", "1", "2"}, "29"},
        {"minus 10 and 50",
         [](TDraventoGraph& g) {
             g.SetValue(1, 1, -10.0);
             g.SetValue(1, 2, 50.0);
         },
         1, 2, 1, 7.0, 10, 1, 3, true, {"-7", "0", "7", "14"}, "196"},
        {"stacked bars", [](TDraventoGraph& g) {
             g.SetValue(1, 1, 50.0);
             g.SetValue(2, 1, 45.0);
         },
         2, 1, 2, 5.0, 10, 0, 2, false, {"0", "5"}, "145"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordedGraph r;
        // The default legend count must be set before ClearGraph, because ClearGraph copies it
        // into YLegendCount.
        r.graph.SetDefaultYLegends(10);
        r.graph.SetDefaultGraphType(row.defaultGraphType);
        r.graph.ClearGraph();
        row.fill(r.graph);
        r.graph.AutoScale();
        const GraphData& d = r.graph.Data();
        EXPECT_EQ(row.pointCount, d.PointCount);
        EXPECT_EQ(row.seriesCount, d.SeriesCount);
        EXPECT_EQ(row.yStep, d.YStep);
        EXPECT_EQ(row.yLegendCount, d.YLegendCount);
        EXPECT_EQ(row.yZeroOffset, d.YZeroOffset);
        EXPECT_EQ(row.graphType, d.GraphType);
        EXPECT_EQ(row.hasNegative, r.graph.HasNegative());
        // Only as many leading labels as the row lists are compared; label 30 is checked on its
        // own on the next line.
        EXPECT_EQ(row.firstLabels, Labels(d, static_cast<int>(row.firstLabels.size())));
        EXPECT_EQ(row.label30, d.YAxisLabels[30].Text());
    }
}

TEST(AutoScale, ComputesTheAveragesOverSeriesCountAndRenders)
{
    RecordedGraph r;
    r.graph.ClearGraph();
    r.graph.SetValue(1, 1, 4.0);
    r.graph.SetValue(2, 1, 8.0);
    r.graph.SetValue(2, 3, 3.0);
    r.canvas.ClearCalls();
    r.graph.AutoScale();
    // Each average divides by the series count, 2, even where one series is zero. Point 1 is (4 +
    // 8) / 2 = 6, point 2 is 0, and point 3 is (0 + 3) / 2 = 1.5.
    EXPECT_EQ(6.0, r.graph.Data().PointAverages[1]);
    EXPECT_EQ(0.0, r.graph.Data().PointAverages[2]);
    EXPECT_EQ(1.5, r.graph.Data().PointAverages[3]);
    EXPECT_FALSE(r.canvas.Calls().empty());
}

TEST(AutoScale, TreatsDefaultYLegendsBelowOneAsOne)
{
    RecordedGraph r;
    // A default of 0 counts as 1, so a maximum of 10 is covered by one legend with a step of 11.
    r.graph.SetDefaultYLegends(0);
    r.graph.ClearGraph();
    r.graph.SetValue(1, 1, 10.0);
    r.graph.AutoScale();
    EXPECT_EQ(11.0, r.graph.Data().YStep);
    EXPECT_EQ(1, r.graph.Data().YLegendCount);
}

TEST(ResizeGraph, FitsPictureAndPlotToTheControl)
{
    // With a 329 x 241 control the plot is 306 wide without the legend and 112 with it, so the
    // legend takes 194 pixels. When the control is too small, both plot sides come out as 10.
    const struct {
        const char* name;
        QSize size;
        bool showLegend;
        int plotWidth, plotHeight;
    } rows[] = {
        {"with legend", {329, 241}, true, 112, 161},
        {"without legend", {329, 241}, false, 306, 161},
        {"narrower than legend and margins", {150, 60}, true, 10, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordedGraph r;
        r.graph.resize(row.size);
        r.graph.SetShowLegend(row.showLegend);
        // PlotTop is pinned to 40 so the bottom edge, 40 plus the expected height, is a known
        // number even after the render moves the top.
        WritableRecord(r.graph).PlotTop = 40;
        r.canvas.ClearCalls();
        r.graph.ResizeGraph();
        EXPECT_EQ(row.size, r.graph.Picture().size());
        EXPECT_EQ(row.plotWidth, r.graph.Data().PlotWidth);
        // The render then re-fits the top to the header font and keeps the bottom edge.
        EXPECT_EQ(40 + row.plotHeight, r.graph.Data().PlotTop + r.graph.Data().PlotHeight);
        EXPECT_FALSE(r.canvas.Calls().empty());
    }
}

TEST(DrawPresetLineGraph, RedrawsAsLinesWithTheScaleOfTheLastRender)
{
    RecordedGraph r;
    r.graph.SetDefaultYLegends(10);
    r.graph.ClearGraph();
    r.graph.SetValue(1, 1, 60.0);
    r.graph.SetValue(1, 2, 80.0);
    r.graph.AutoScale();
    const GraphData before = r.graph.Data();
    // The preset switches to line graph type 7 and keeps the step, legend count and zero offset
    // that AutoScale set.
    r.graph.DrawPresetLineGraph();
    EXPECT_EQ(7, r.graph.Data().GraphType);
    EXPECT_EQ(before.YStep, r.graph.Data().YStep);
    EXPECT_EQ(before.YLegendCount, r.graph.Data().YLegendCount);
    EXPECT_EQ(before.YZeroOffset, r.graph.Data().YZeroOffset);

    // After a percentage-bar render replaced the scale, it comes back.
    WritableRecord(r.graph).GraphType = 5;
    WritableRecord(r.graph).YZeroOffset = 1;
    r.graph.DrawGraph();
    EXPECT_EQ(10.0, r.graph.Data().YStep);
    EXPECT_EQ(0, r.graph.Data().YZeroOffset);
    EXPECT_EQ(QStringLiteral("100"), r.graph.Data().YAxisLabels[11].Text());
    r.graph.DrawPresetLineGraph();
    EXPECT_EQ(before.YStep, r.graph.Data().YStep);
    EXPECT_EQ(before.YLegendCount, r.graph.Data().YLegendCount);
    // The preset then restores the step and legend count from before, and the offset written just
    // before the type 5 render, not the 0 that render showed.
    EXPECT_EQ(1, r.graph.Data().YZeroOffset);
}

} // namespace Dravento
