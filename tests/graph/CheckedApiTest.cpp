// The control's checked operations: indexes and values outside what the record holds are
// ignored, counts and scales are stored as the render uses them, reads outside the record give
// the defaults.
#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravento {

TEST(CheckedApi, WritesOutsideTheRecordAreIgnored)
{
    RecordedGraph r;
    TDraventoGraph& g = r.graph;
    // The copy is taken before any write, so every field can be compared with what the writes
    // left.
    const GraphData before = g.Data();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Indexes 0 and -1, 101, one past the 100 that the largest point and series counts are stored
    // as, and both int extremes; each is tried as series, point, legend and label index.
    for (const int index : {0, -1, 101, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        g.SetSeriesLegend(index, QStringLiteral("x"));
        g.SetPointLabel(index, QStringLiteral("x"));
        g.SetValue(index, 1, 5.0);
        g.SetValue(1, index, 5.0);
    }
    // A NaN is ignored even in a valid cell, so series 1 point 1 keeps the 3.65 it held.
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
    // Only the last Y axis label is compared.
    EXPECT_EQ(before.YAxisLabels[MaxYAxisLabels], after.YAxisLabels[MaxYAxisLabels]);
    EXPECT_DOUBLE_EQ(3.65, g.Value(1, 1));
}

// A count or scale out of range is stored as the render would use it, so that what Data() shows
// is what the next render draws, and that render leaves it as it is.
TEST(CheckedApi, CountsAndScalesOutOfRangeAreStoredAsTheRenderUsesThem)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A pointer to member lets the one loop read whichever int field the row's write should have
    // clamped.
    struct Row {
        const char* name;
        void (*write)(TDraventoGraph&);
        int GraphData::*field;
        int stored;
    };
    // Stored ranges shown by the rows: Y legends 1 to 30, points and series 0 to 100, zero offset
    // -2048 to 2048.
    const Row rows[] = {
        {"YLegendCount 45", [](TDraventoGraph& g) { g.SetYLegendCount(45); }, &GraphData::YLegendCount, 30},
        {"YLegendCount 0", [](TDraventoGraph& g) { g.SetYLegendCount(0); }, &GraphData::YLegendCount, 1},
        {"YLegendCount min", [](TDraventoGraph& g) { g.SetYLegendCount(kMin); }, &GraphData::YLegendCount, 1},
        {"PointCount 150", [](TDraventoGraph& g) { g.SetPointCount(150); }, &GraphData::PointCount, 100},
        {"PointCount -1", [](TDraventoGraph& g) { g.SetPointCount(-1); }, &GraphData::PointCount, 0},
        {"SeriesCount max", [](TDraventoGraph& g) { g.SetSeriesCount(kMax); }, &GraphData::SeriesCount, 100},
        {"SeriesCount min", [](TDraventoGraph& g) { g.SetSeriesCount(kMin); }, &GraphData::SeriesCount, 0},
        {"zero offset max", [](TDraventoGraph& g) { g.SetScale(2.0, kMax); }, &GraphData::YZeroOffset, 2048},
        {"zero offset min", [](TDraventoGraph& g) { g.SetScale(2.0, kMin); }, &GraphData::YZeroOffset, -2048},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new graph per row; the second check after DrawGraph shows the render keeps the clamped
        // value as stored.
        RecordedGraph r;
        row.write(r.graph);
        EXPECT_EQ(row.stored, r.graph.Data().*row.field);
        r.graph.DrawGraph();
        EXPECT_EQ(row.stored, r.graph.Data().*row.field) << "the render keeps what was stored";
    }

    // A zero, NaN or infinite step is stored as 1.0 while the offset 2 is kept, so the first three
    // labels read -2, -1 and 0.
    for (const double step : {0.0, nan, inf, -inf}) {
        SCOPED_TRACE(step);
        RecordedGraph r;
        r.graph.SetScale(step, 2);
        EXPECT_EQ(1.0, r.graph.Data().YStep);
        EXPECT_EQ(2, r.graph.Data().YZeroOffset);
        r.graph.DrawGraph();
        const GraphData& d = r.graph.Data();
        EXPECT_EQ(std::vector<QString>({"-2", "-1", "0"}),
                  std::vector<QString>({d.YAxisLabels[1], d.YAxisLabels[2], d.YAxisLabels[3]}));
    }
}

TEST(CheckedApi, ReadsOutsideTheRecordGiveTheDefaults)
{
    TDraventoGraph graph;
    const GraphData& d = graph.Data();
    // Indexes 0, 101, 31 and -5 lie outside the record; reading them gives empty texts and zeros.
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
    // An 80-character label is stored cut to 70 characters, as the check below shows.
    g.SetPointLabel(1, QString(80, QLatin1Char('p')));
    g.SetXAxisHeader(QStringLiteral("Semaines"));
    g.SetYAxisHeader(QStringLiteral("kg"));
    g.SetPointCount(100);
    g.SetSeriesCount(0);
    g.SetYLegendCount(30);
    // The plot rectangle is stored as left, top, width and height, read back below as 1, 2, 3, 4.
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
    // Infinities are kept as the largest finite values with their sign.
    graph.SetValue(1, 1, std::numeric_limits<double>::infinity());
    graph.SetValue(1, 2, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::numeric_limits<double>::max(), graph.Value(1, 1));
    EXPECT_EQ(-std::numeric_limits<double>::max(), graph.Value(1, 2));
}

TEST(CheckedApi, ClearGraphTakesAtLeastOneStepFromDefaultYLegends)
{
    TDraventoGraph graph;
    // -5 and 0 are both stored as 1, while 10 is kept.
    for (const auto& [defaultYLegends, stored] : {std::pair{-5, 1}, {0, 1}, {10, 10}}) {
        graph.SetDefaultYLegends(defaultYLegends);
        graph.ClearGraph();
        EXPECT_EQ(stored, graph.Data().YLegendCount) << defaultYLegends;
    }
}

// Picture() hands out the picture by value, so a kept image never stands for a later one.
TEST(CheckedApi, PictureIsACopyOfTheCurrentPicture)
{
    // Checked at compile time: Picture returns a value, not a reference.
    static_assert(!std::is_reference_v<decltype(std::declval<const TDraventoGraph&>().Picture())>);
    TDraventoGraph graph;
    graph.resize(300, 200);
    graph.ResizeGraph();
    const QImage sample = graph.Picture();
    graph.SetDefaultGraphType(GraphTypeLines);
    graph.AutoScale();
    const QImage lines = graph.Picture();
    // The picture taken before the change stays as it was, and differs from the one after.
    EXPECT_FALSE(lines == sample);
    TDraventoGraph fresh;
    fresh.resize(300, 200);
    fresh.ResizeGraph();
    fresh.SetDefaultGraphType(GraphTypeLines);
    fresh.AutoScale();
    // The lines picture equals the one of a fresh graph taken through the same steps, so the
    // earlier render leaves nothing in it.
    EXPECT_TRUE(lines == fresh.Picture());
}

} // namespace Dravento
