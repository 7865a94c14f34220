// The data record, the short strings and what creation leaves in a new control.
#include "GraphTestSupport.h"
#include "ImageComparison.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace Dravento {

TEST(ShortString, CutsLongerTextsToSeventyCharacters)
{
    GraphText text = QString(71, QLatin1Char('a'));
    EXPECT_EQ(70, text.Length());
    text = QString(70, QLatin1Char('b'));
    EXPECT_EQ(QString(70, QLatin1Char('b')), text.Text());
}

TEST(ShortString, NeverKeepsHalfASurrogatePair)
{
    // 69 letters and an emoji (two UTF-16 units) would be cut between its halves.
    const GraphText text = QString(69, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(69, text.Length());
}

TEST(GraphValues, StoresSeriesBySeries)
{
    GraphValues values;
    values.At(2, 1) = 5.0;
    values.At(1, 100) = 7.0;
    EXPECT_EQ(5.0, values.At(2, 1));
    EXPECT_EQ(7.0, values.At(1, 100));
    EXPECT_FALSE(GraphValues::InRange(0, 5));
    EXPECT_FALSE(GraphValues::InRange(1, 101));
}

TEST(Creation, HoldsTheScaledSampleGraph)
{
    TDraventoGraph graph;
    const GraphData& d = graph.Data();
    EXPECT_EQ(25, d.PointCount);
    EXPECT_EQ(4, d.SeriesCount);
    EXPECT_EQ(5.0, d.YStep);
    EXPECT_EQ(20, d.YLegendCount);
    EXPECT_EQ(1, d.GraphType);
    EXPECT_EQ(97.0, graph.Value(3, 1));
    EXPECT_EQ(QStringLiteral("0"), d.YAxisLabels[1].Text());
    EXPECT_EQ(QStringLiteral("5"), d.YAxisLabels[2].Text());
    EXPECT_EQ(QStringLiteral("145"), d.YAxisLabels[30].Text());
    EXPECT_EQ(QStringLiteral("Header"), d.Header.Text());
    EXPECT_EQ(QStringLiteral("x-axis header"), d.XAxisHeader.Text());
    EXPECT_EQ(QStringLiteral("y-axis header"), d.YAxisHeader.Text());
    EXPECT_EQ(QStringLiteral("Series Legend"), d.SeriesLegends[100].Text());
    EXPECT_EQ(QStringLiteral("100"), d.PointLabels[100].Text());
    EXPECT_EQ(3, d.MarkerSize);
    EXPECT_EQ(45, d.PlotLeft);
    // The creation render left the sample's scale for DrawPresetLineGraph.
    const SavedScale saved = graph.LastRenderScale();
    EXPECT_EQ(0, saved.YZeroOffset);
    EXPECT_EQ(5.0, saved.YStep);
    EXPECT_EQ(20, saved.YLegendCount);
    EXPECT_FALSE(graph.Printing());
    EXPECT_EQ(QStringLiteral("RAVUZOZ.INI"), graph.SchemeFileName());
    // The control is 25 x 25 and its picture was created at that size for the sample.
    EXPECT_EQ(QSize(25, 25), graph.size());
    EXPECT_EQ(QSize(25, 25), graph.Picture().size());
}

TEST(Creation, PublishesTheSixteenPropertiesWithTheirDefaults)
{
    const QColor navy(0, 0, 128);
    const struct {
        const char* name;
        QVariant value;
    } rows[] = {
        {"ColorScheme", 1},          {"DefaultGraphType", 1},   {"DefaultYLegends", 20},
        {"AutoUpdateGraph", false},  {"MouseEdit", true},       {"MouseInfo", true},
        {"ShowLegend", true},        {"LegendWidth", 150},      {"ThickLineWidth", 3},
        {"AxisLineWidth", 3},        {"HeaderFontSize", 16},    {"LegendFontSize", 7},
        {"AxisFontSize", 9},         {"HeaderFontColor", navy}, {"LegendFontColor", navy},
        {"AxisFontColor", navy},
    };
    TDraventoGraph graph;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, graph.property(row.name));
    }
    // Writing through the property system reaches the accessor and redraws nothing.
    const QImage before = graph.Picture();
    graph.setProperty("LegendWidth", 90);
    EXPECT_EQ(90, graph.LegendWidth());
    EXPECT_TRUE(SameImage(graph.Picture(), before));
}

} // namespace Dravento
