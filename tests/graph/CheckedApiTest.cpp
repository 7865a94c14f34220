// The control's checked operations: indexes and values outside what the record holds are
// ignored, reads outside it give the defaults.
#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CheckedApi, WritesOutsideTheRecordAreIgnored)
{
    RecordedGraph r;
    TDraventoGraph& g = r.graph;
    const GraphData before = g.Data();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int index : {0, -1, 101, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        g.SetSeriesLegend(index, QStringLiteral("x"));
        g.SetPointLabel(index, QStringLiteral("x"));
        g.SetValue(index, 1, 5.0);
        g.SetValue(1, index, 5.0);
    }
    for (const int count : {-1, 101, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        g.SetPointCount(count);
        g.SetSeriesCount(count);
    }
    g.SetYLegendCount(0);
    g.SetYLegendCount(31);
    g.SetScale(0.0, 7);
    g.SetScale(nan, 7);
    g.SetScale(std::numeric_limits<double>::infinity(), 7);
    g.SetValue(1, 1, nan);

    const GraphData& after = g.Data();
    EXPECT_EQ(before.PointCount, after.PointCount);
    EXPECT_EQ(before.SeriesCount, after.SeriesCount);
    EXPECT_EQ(before.YLegendCount, after.YLegendCount);
    EXPECT_EQ(before.YStep, after.YStep);
    EXPECT_EQ(before.YZeroOffset, after.YZeroOffset);
    for (int i = 1; i <= MaxGraphPoints; ++i) {
        EXPECT_EQ(before.SeriesLegends[i], after.SeriesLegends[i]) << i;
        EXPECT_EQ(before.PointLabels[i], after.PointLabels[i]) << i;
    }
    EXPECT_EQ(before.YAxisLabels[MaxYAxisLabels], after.YAxisLabels[MaxYAxisLabels]);
    EXPECT_DOUBLE_EQ(3.65, g.Value(1, 1));
}

TEST(CheckedApi, ReadsOutsideTheRecordGiveTheDefaults)
{
    TDraventoGraph graph;
    const GraphData& d = graph.Data();
    EXPECT_TRUE(d.PointLabels[0].IsEmpty());
    EXPECT_TRUE(d.SeriesLegends[101].IsEmpty());
    EXPECT_TRUE(d.YAxisLabels[31].IsEmpty());
    EXPECT_EQ(0.0, d.PointAverages[-5]);
    EXPECT_EQ(0.0, graph.Value(0, 1));
    EXPECT_EQ(0.0, graph.Value(1, 101));
}

TEST(CheckedApi, WritesInsideTheRecordAreStored)
{
    RecordedGraph r;
    TDraventoGraph& g = r.graph;
    g.SetSeriesLegend(100, QStringLiteral("dernière"));
    g.SetPointLabel(1, QString(80, QLatin1Char('p')));
    g.SetXAxisHeader(QStringLiteral("Semaines"));
    g.SetYAxisHeader(QStringLiteral("kg"));
    g.SetPointCount(100);
    g.SetSeriesCount(0);
    g.SetYLegendCount(30);
    g.SetGraphType(GraphTypePie);
    g.SetScale(2.5, -3);
    g.SetPlotRect(1, 2, 3, 4);
    g.SetMarkerSize(6);
    const GraphData& d = g.Data();
    EXPECT_EQ(QStringLiteral("dernière"), d.SeriesLegends[100].Text());
    EXPECT_EQ(70, d.PointLabels[1].Length());
    EXPECT_EQ(QStringLiteral("Semaines"), d.XAxisHeader.Text());
    EXPECT_EQ(QStringLiteral("kg"), d.YAxisHeader.Text());
    EXPECT_EQ(std::vector<int>({100, 0, 30, GraphTypePie, -3, 1, 2, 3, 4, 6}),
              std::vector<int>({d.PointCount, d.SeriesCount, d.YLegendCount, d.GraphType, d.YZeroOffset, d.PlotLeft,
                                d.PlotTop, d.PlotWidth, d.PlotHeight, d.MarkerSize}));
    EXPECT_EQ(2.5, d.YStep);
}

TEST(CheckedApi, InfinitiesAreStoredAsTheLargestFiniteValues)
{
    TDraventoGraph graph;
    graph.SetValue(1, 1, std::numeric_limits<double>::infinity());
    graph.SetValue(1, 2, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::numeric_limits<double>::max(), graph.Value(1, 1));
    EXPECT_EQ(-std::numeric_limits<double>::max(), graph.Value(1, 2));
}

TEST(CheckedApi, ClearGraphTakesAtLeastOneStepFromDefaultYLegends)
{
    TDraventoGraph graph;
    for (const auto& [defaultYLegends, stored] : {std::pair{-5, 1}, {0, 1}, {10, 10}}) {
        graph.SetDefaultYLegends(defaultYLegends);
        graph.ClearGraph();
        EXPECT_EQ(stored, graph.Data().YLegendCount) << defaultYLegends;
    }
}
