// Graph types 1, 2, 4, 5, 6 and 9 and the legends on the real picture: the colours stand
// where the geometry puts them.
#include "GraphTypesSupport.h"
#include "QtCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Dravento {

namespace {

int Round(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// A 500 x 320 control with the legend, holding `points` points of the given series values.
class TypesOnPicture : public ::testing::Test {
protected:
    TypesOnPicture()
    {
        graph.resize(500, 320);
        graph.ResizeGraph();
    }
    void Draw(int type, const std::vector<std::vector<double>>& series, int points)
    {
        graph.ClearGraph();
        for (std::size_t s = 0; s < series.size(); ++s)
            for (int p = 1; p <= points; ++p)
                graph.SetValue(static_cast<int>(s) + 1, p, series[s][static_cast<std::size_t>(p - 1) % series[s].size()]);
        GraphData& d = WritableRecord(graph);
        d.GraphType = type;
        d.PointCount = points;
        d.SeriesCount = static_cast<int>(series.size());
        d.YStep = 1.0;
        d.YLegendCount = 10;
        graph.ComputeAverages();
        graph.DrawGraph();
        f = ComputeRenderFrame(d);
    }
    QColor At(int x, int y) const { return PixelAt(graph.Picture(), x, y); }
    int SlotLeft(int p) const { return f.PointX(p) - Round(f.XSpacing / 2.0); }
    // A box (right and bottom outside): filled with `fill`, outlined in black, nothing of it right of it.
    void ExpectBox(int x1, int y1, int x2, int y2, const QColor& fill) const
    {
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        const int midY = (top + bottom) / 2;
        EXPECT_EQ(fill, At((left + right) / 2, midY)) << "inside " << left << ".." << right << ", " << top << ".." << bottom;
        EXPECT_EQ(kBlack, At(left, midY)) << "left edge " << left;
        EXPECT_EQ(kBlack, At(right - 1, midY)) << "right edge " << right - 1;
        EXPECT_NE(fill, At(right, midY)) << "right of " << right;
    }
    // Row height and colour box width of the legend font, measured as the control measures.
    std::pair<int, int> LegendMetrics() const
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        QtCanvas canvas(&probe);
        canvas.SetFont(QStringLiteral("Arial"), graph.LegendFontSize(), kNavy);
        return {canvas.TextHeight(QStringLiteral("Mg")), canvas.TextWidth(QStringLiteral("12"))};
    }
    // The legend column's shadow and white box at height y.
    void ExpectLegendBoxAt(int y) const
    {
        const int right = graph.Data().PlotLeft + graph.Data().PlotWidth;
        EXPECT_EQ(kBlack, At(right + graph.LegendWidth() + 4, y));
        EXPECT_EQ(kWhite, At(right + graph.LegendWidth() - 2, y));
    }

    TDraventoGraph graph;
    RenderFrame f;
};

} // namespace

TEST_F(TypesOnPicture, GroupedBarsAndTheirLegend)
{
    Draw(1, {{4.0}, {6.0}}, 3);
    const int width = Round(f.XSpacing / 2.5);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        ExpectBox(SlotLeft(p), f.BarBase, SlotLeft(p) + width, f.ValueY(4.0), kLime);
        ExpectBox(SlotLeft(p) + width, f.BarBase, SlotLeft(p) + 2 * width, f.ValueY(6.0), kBlue);
    }
    // The series legend: colour boxes of series 1 and 2 in the rows of the white box.
    const auto [textHeight, digits] = LegendMetrics();
    const int rh = Round(textHeight * 1.1);
    const int boxX = graph.Data().PlotLeft + graph.Data().PlotWidth + 7 + (digits - 2) / 2;
    const int top = graph.Data().PlotTop;
    EXPECT_EQ(kLime, At(boxX, top + 7 + (rh - 2) / 2));
    EXPECT_EQ(kBlue, At(boxX, top + rh + 7 + (rh - 2) / 2));
    ExpectLegendBoxAt(top + 7 + rh);
}

TEST_F(TypesOnPicture, AverageLineLiesOverTheBars)
{
    Draw(4, {{4.0}, {6.0}}, 3);
    const int y = f.ValueY(5.0);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        // The point's x lies in series 2's bar; the line, 3 wide, crosses it in black.
        EXPECT_EQ(kBlue, At(f.PointX(p), y - 4));
        EXPECT_EQ(kBlack, At(f.PointX(p), y - 1));
        EXPECT_EQ(kBlack, At(f.PointX(p), y));
        EXPECT_EQ(kBlue, At(f.PointX(p), y + 4));
    }
    EXPECT_EQ(kBlack, At(f.PointX(2), y + 1));
}

TEST_F(TypesOnPicture, StackedBarsWithANegativeValueGoingDown)
{
    Draw(2, {{3.0}, {2.0}, {-1.0}}, 3);
    const int s = f.YSpacing;
    const int z = f.ZeroLineY;
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const int left = SlotLeft(p), right = SlotLeft(p + 1) - f.BarGap;
        ExpectBox(left, z, right, z - 3 * s, kLime);
        // Series 3 goes down from the top of the stack, over the upper part of series 2.
        ExpectBox(left, z - 5 * s, right, z - 4 * s, kRed);
        EXPECT_EQ(kBlue, At((left + right) / 2, z - 3 * s - s / 2));
        EXPECT_NE(kRed, At((left + right) / 2, z - 5 * s - 2));
    }
}

TEST_F(TypesOnPicture, PercentageBarsFillUpToPlotTop)
{
    // Point 1: 1 and 3; point 2: total 0, a full bar in the last series' colour.
    Draw(5, {{1.0, 0.0}, {3.0, 0.0}}, 2);
    ASSERT_EQ(f.PlotTop, f.ValueY(100.0));
    const int h = Round(25.0 / 10.0 * f.YSpacing);
    ExpectBox(SlotLeft(1), f.ZeroLineY, SlotLeft(2) - f.BarGap, f.ZeroLineY - h, kLime);
    ExpectBox(SlotLeft(1), f.ZeroLineY - h, SlotLeft(2) - f.BarGap, f.PlotTop, kBlue);
    EXPECT_EQ(kBlue, At(f.PointX(1), f.PlotTop + 1));
    ExpectBox(SlotLeft(2), f.ZeroLineY, SlotLeft(3) - f.BarGap, f.PlotTop, kBlue);
}

TEST_F(TypesOnPicture, PieQuartersCounterClockwiseOverTheShadow)
{
    const struct {
        const char* name;
        int points;
        QColor upperLeft, lowerLeft, right;
    } rows[] = {
        {"1, 1, 2: a quarter, a quarter and the half on the right", 3, kLime, kBlue, kRed},
        {"point 3 beyond PointCount: its half shows the shadow", 2, kLime, kBlue, kBlack},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Draw(6, {{1.0, 1.0, 2.0}}, 3);
        WritableRecord(graph).PointCount = row.points;
        graph.DrawGraph();
        const GraphData& d = graph.Data();
        const int size = d.PlotHeight;  // wider than high
        const int x = d.PlotLeft + Round((d.PlotWidth - d.PlotHeight) / 2.0);
        const int cx = x + Round((size - 1.01) / 2.0);
        const int cy = d.PlotTop + Round((size - 1.01) / 2.0);
        const int r = Round((size - 1) / 2.0);
        const auto around = [&](double degrees) {
            const double a = degrees * M_PI / 180.0;
            return At(cx + Round(0.7 * r * std::cos(a)), cy - Round(0.7 * r * std::sin(a)));
        };
        EXPECT_EQ(row.upperLeft, around(135.0));
        EXPECT_EQ(row.upperLeft, around(95.0));
        EXPECT_EQ(row.upperLeft, around(175.0));
        EXPECT_EQ(row.lowerLeft, around(185.0));
        EXPECT_EQ(row.lowerLeft, around(265.0));
        EXPECT_EQ(row.right, around(275.0));
        EXPECT_EQ(row.right, around(0.0));
        EXPECT_EQ(row.right, around(85.0));
        // The shadow shows 2 pixels beyond the pie's bottom, the background 2 pixels further.
        EXPECT_EQ(kBlack, At(cx + 2, d.PlotTop + size));
        EXPECT_EQ(kWhite, At(cx + 2, d.PlotTop + size + 3));
        // Pie legend: the colour box of point p in slot p.
        const auto [textHeight, digits] = LegendMetrics();
        const int rh = Round(textHeight * 1.2);
        const int boxX = d.PlotLeft + d.PlotWidth + 7 + (digits - 2) / 2;
        EXPECT_EQ(kLime, At(boxX, d.PlotTop + rh + 9 + (rh - 4) / 2));
        EXPECT_EQ(kBlue, At(boxX, d.PlotTop + 2 * rh + 9 + (rh - 4) / 2));
        ExpectLegendBoxAt(d.PlotTop + 2 * rh);
    }
}

TEST_F(TypesOnPicture, DeviationBarsLeftAndRightOfZero)
{
    // Averages 6: at point 1 series 1 lies 2 steps left, series 2 2 steps right; at point 2 the reverse.
    Draw(9, {{4.0, 8.0}, {8.0, 4.0}, {6.0, 6.0}}, 2);
    const GraphData& d = graph.Data();
    const int rowHeight = Round((d.PlotHeight - d.PlotTop) / 2.0);
    const int spacing = Round((d.PlotWidth - d.PlotLeft) / 11.0);
    const int zeroX = d.PlotLeft + 5 * spacing;
    const int band = Round(rowHeight / 3.5);
    const QColor colors[] = {kLime, kBlue};
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            SCOPED_TRACE(QStringLiteral("point %1 series %2").arg(p).arg(s).toStdString());
            const int sign = (p == 1) == (s == 1) ? -1 : 1;
            const int top = d.PlotTop + (p - 1) * rowHeight + (s - 1) * band;
            ExpectBox(zeroX, top, zeroX + sign * 2 * spacing, top + band, colors[s - 1]);
        }
    // Series 3 equals the averages: nothing of red right of the zero line.
    EXPECT_NE(kRed, At(zeroX + 3, d.PlotTop + 2 * band + band / 2));
    EXPECT_EQ(0, d.YZeroOffset);
}

} // namespace Dravento
