// Graph type 6: pie slices, the shadow disc and the order of the wedges.
#include "GraphTypesSupport.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// Grey is the colour the pie gives slot 100, as the hundred-point test checks.
const QColor kGrey(136, 136, 136);

// A pie context: plot at (45, 20), 300 wide and 200 high unless a test changes it.
class PieGraph : public ::testing::Test {
protected:
    // Every test starts with the plot at left 45, top 20, 300 wide and 200 high.
    PieGraph() { r.SetPlot(45, 20, 300, 200); }
    // Values go into series 1 starting at point 1, and PointCount becomes the number of values.
    // Tests that want a smaller PointCount overwrite it afterwards.
    void SetSeries(std::initializer_list<double> values)
    {
        int p = 1;
        for (const double v : values)
            r.values.At(1, p++) = v;
        r.data.PointCount = static_cast<int>(values.size());
    }
    std::vector<CanvasCall> Pies() const { return r.canvas.CallsOf(QStringLiteral("Pie")); }

    RecordedRender r;
};

} // namespace

TEST_F(PieGraph, SliceGeometryFromTwelveOClockCounterClockwise)
{
    // A Pie call takes the box corners, then a start point at twelve o'clock, then an end point
    // reached by turning counter-clockwise. The centre sits at (size - 1) / 2 from the corner: 99
    // for size 200, 100 for 201. At radius 100, 0.1 % of a turn (0.36 degrees) is about 0.6 pixel
    // across and rounds to 1, while 0.05 % is about 0.3 and rounds back onto the start radial.
    const struct {
        const char* name;
        int size;
        double percent;
        bool drawn;
        int endDx, endDy;  // end point from the centre
        int centre;        // centre from the box corner
    } rows[] = {
        {"size 200: centre 99, radius 100; a quarter ends at 9 o'clock", 200, 25.0, true, -100, 0, 99},
        {"size 201: centre 100, radius 100", 201, 25.0, true, -100, 0, 100},
        {"half: 6 o'clock", 200, 50.0, true, 0, 100, 99},
        {"three quarters: 3 o'clock", 200, 75.0, true, 100, 0, 99},
        {"whole: the end radial given as the start point", 200, 100.0, true, 0, -99, 99},
        {"whole, size 4: no sliver between two radials", 4, 100.0, true, 0, -1, 1},
        {"whole, size 60", 60, 100.0, true, 0, -29, 29},
        {"about minus a whole turn: nothing", 200, -99.99, false, 0, 0, 99},
        {"0: nothing", 200, 0.0, false, 0, 0, 99},
        {"0.05 %: the end point stays on the start radial, nothing", 200, 0.05, false, 0, 0, 99},
        {"0.1 %: one pixel off the start radial, a sliver", 200, 0.1, true, -1, -100, 99},
        {"99.96 %: on the start radial, but nearly whole: the disc", 200, 99.96, true, 0, -99, 99},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        DrawPieSlice(r.ctx, 10, 30, row.size, row.percent);
        const auto pies = Pies();
        ASSERT_EQ(row.drawn ? 1u : 0u, pies.size());
        if (!row.drawn)
            continue;
        const int cx = 10 + row.centre;
        const int cy = 30 + row.centre;
        // The start point is always the box's top edge at the centre's x; only the end point
        // depends on the percentage.
        EXPECT_EQ(std::vector<int>({10, 30, 10 + row.size, 30 + row.size, cx, 30, cx + row.endDx, cy + row.endDy}),
                  pies[0].args);
    }
}

TEST_F(PieGraph, WedgesOfOneOneTwoAreQuartersAndAHalfOverTheShadow)
{
    const struct {
        const char* name;
        int plotWidth, plotHeight;
        int left;  // the pie box's left edge
    } rows[] = {
        {"plot 300 x 200: 200 across, 50 right of PlotLeft", 300, 200, 95},
        {"plot 200 x 300: 200 across at PlotLeft", 200, 300, 45},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.data.PlotWidth = row.plotWidth;
        r.data.PlotHeight = row.plotHeight;
        SetSeries({1.0, 1.0, 2.0});
        DrawPieGraph(r.ctx, 1);
        const auto pies = Pies();
        // Four calls: the shadow, then one wedge for each of the three points.
        ASSERT_EQ(4u, pies.size());
        const int x = row.left;
        const int cx = x + 99;
        const int cy = 20 + 99;
        // The shadow: a whole disc 2 pixels right and down, in black; a whole turn ends on its
        // start point, so that no radius shows.
        EXPECT_EQ(std::vector<int>({x + 2, 22, x + 202, 222, cx + 2, 22, cx + 2, 22}), pies[0].args);
        EXPECT_EQ(kBlack, pies[0].state.brushColor);
        // From the largest share down: points 1..3 whole (slot 3), 1..2 half (slot 2), 1 a quarter.
        EXPECT_EQ(std::vector<int>({x, 20, x + 200, 220, cx, 20, cx, 20}), pies[1].args);
        EXPECT_EQ(kRed, pies[1].state.brushColor);
        EXPECT_EQ(std::vector<int>({x, 20, x + 200, 220, cx, 20, cx, cy + 100}), pies[2].args);
        EXPECT_EQ(kBlue, pies[2].state.brushColor);
        EXPECT_EQ(std::vector<int>({x, 20, x + 200, 220, cx, 20, cx - 100, cy}), pies[3].args);
        EXPECT_EQ(kLime, pies[3].state.brushColor);
        // The outline of the shadow and of every wedge is a black pen one pixel wide.
        for (const CanvasCall& pie : pies) {
            EXPECT_EQ(kBlack, pie.state.penColor);
            EXPECT_EQ(1, pie.state.penWidth);
        }
    }
}

TEST_F(PieGraph, WhichWedgesAreDrawn)
{
    const struct {
        const char* name;
        std::vector<double> values;
        int pointCount;
        std::vector<QColor> wedges;  // brush of each slice after the shadow
        int firstEndDy;              // end point of the first slice from the centre, vertically
                                     // (a whole turn ends on its start point, 99 above)
    } rows[] = {
        {"all 0: the shadow only", {0.0, 0.0, 0.0}, 3, {}, 0},
        {"0, 5, 5: halves in slots 3 and 2, none for slot 1", {0.0, 5.0, 5.0}, 3, {kRed, kBlue}, -99},
        {"a value beyond PointCount counts in the total and leaves its share uncovered",
         {1.0, 1.0, 2.0},
         2,
         {kBlue, kLime},
         100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        for (std::size_t p = 0; p < row.values.size(); ++p)
            r.values.At(1, static_cast<int>(p) + 1) = row.values[p];
        r.data.PointCount = row.pointCount;
        DrawPieGraph(r.ctx, 1);
        const auto pies = Pies();
        ASSERT_EQ(1 + row.wedges.size(), pies.size());
        for (std::size_t i = 0; i < row.wedges.size(); ++i)
            EXPECT_EQ(row.wedges[i], pies[i + 1].state.brushColor) << "slice " << i + 1;
        if (!row.wedges.empty()) {
            // Argument 7 is the y of the slice's end point; the centre is at 20 + 99.
            EXPECT_EQ(20 + 99 + row.firstEndDy, pies[1].args[7]);
        }
    }
}

TEST_F(PieGraph, AHundredPointsEachKeepTheirWedge)
{
    for (int p = 1; p <= 100; ++p)
        r.values.At(1, p) = 1.0;
    r.data.PointCount = 100;
    DrawPieGraph(r.ctx, 1);
    const auto pies = Pies();
    ASSERT_EQ(1u + 100u, pies.size());
    // The first slice is the whole disc in point 100's slot, so that point 100 keeps its wedge.
    EXPECT_EQ(kGrey, pies[1].state.brushColor);
    EXPECT_EQ(pies[1].args[4], pies[1].args[6]);
    EXPECT_EQ(pies[1].args[5], pies[1].args[7]);
    EXPECT_EQ(kLime, pies.back().state.brushColor);
}

TEST_F(PieGraph, EraseHeaderAndLegendComeBeforeThePie)
{
    SetSeries({1.0, 2.0});
    r.data.Header = "Camembert";
    DrawPieGraph(r.ctx, 1);
    const auto& calls = r.canvas.Calls();
    ASSERT_FALSE(calls.empty());
    // Each index starts at calls.size(), meaning not found yet, and keeps the earliest call that
    // matches.
    std::size_t drawing = calls.size(), erase = calls.size(), header = calls.size(), legend = calls.size(),
                pie = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const CanvasCall& call = calls[i];
        if (call.op == QStringLiteral("Rectangle") || call.op == QStringLiteral("TextOut") || call.op == QStringLiteral("Pie"))
            drawing = std::min(drawing, i);
        // The erase is the rectangle from the canvas origin. The legend box starts at PlotLeft +
        // PlotWidth + 6 = 351.
        if (call.op == QStringLiteral("Rectangle") && call.args[0] == 0 && call.args[1] == 0)
            erase = std::min(erase, i);
        if (call.op == QStringLiteral("TextOut") && call.text == QStringLiteral("Camembert"))
            header = std::min(header, i);
        if (call.op == QStringLiteral("Rectangle") && call.args[0] == 45 + 300 + 6)
            legend = std::min(legend, i);
        if (call.op == QStringLiteral("Pie"))
            pie = std::min(pie, i);
    }
    // The erase must be the very first drawing call; pie < calls.size() proves at least one Pie
    // call was found.
    EXPECT_EQ(drawing, erase);
    EXPECT_LT(erase, header);
    EXPECT_LT(header, legend);
    EXPECT_LT(legend, pie);
    EXPECT_LT(pie, calls.size());
}

TEST_F(PieGraph, SharesOfAllValuesBeyondPointCountStayUncovered)
{
    // Six values of 1 with PointCount 3: points 1 to 3 take a sixth each, the other half of the
    // disc shows the shadow.
    SetSeries({1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    r.data.PointCount = 3;
    DrawPieGraph(r.ctx, 1);
    const auto pies = Pies();

    RecordedRender expected;
    // The slices are drawn alone at the box origin with the same running percentages. The 100 %
    // entry at index 0 only lines the indices up with pies, whose index 0 is the shadow, so the
    // loop starts at 1.
    for (const double percent : {100.0, 50.0, 100.0 / 3.0, 100.0 / 6.0})
        DrawPieSlice(expected.ctx, 0, 0, 200, percent);
    const auto slices = expected.canvas.CallsOf(QStringLiteral("Pie"));
    ASSERT_EQ(4u, pies.size());
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The same sector, 95 right and 20 down.
        std::vector<int> moved = slices[i].args;
        for (std::size_t k = 0; k < moved.size(); k += 2) {
            moved[k] += 95;
            moved[k + 1] += 20;
        }
        EXPECT_EQ(moved, pies[i].args);
        // Slice i belongs to slot 4 - i, so its brush is kSeriesColors[3 - i].
        EXPECT_EQ(kSeriesColors[3 - i], pies[i].state.brushColor);
    }
}

} // namespace Dravento
