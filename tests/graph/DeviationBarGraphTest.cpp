// Graph type 9: the centred value axis, the frame, the point numbers and the deviation bars.
#include "GraphTypesSupport.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// A deviation context: plot from (45, 20), PlotWidth 155 and PlotHeight 220 as coordinates,
// YLegendCount 10: ValueSpacing Round(110 / 11) = 10, ZeroX 45 + 5 * 10 = 95.
class DeviationBars : public ::testing::Test {
protected:
    DeviationBars()
    {
        r.SetPlot(45, 20, 155, 220);
        GraphData& d = r.data;
        d.GraphType = 9;
        d.YLegendCount = 10;
        d.YStep = 1.0;
        d.PointCount = 2;
        d.SeriesCount = 2;
    }
    // The axis-font texts drawn below the rows, in order.
    std::vector<CanvasCall> ValueLabels(int bottom) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : r.canvas.CallsOf(QStringLiteral("TextOut")))
            if (call.args[1] == bottom + 3 && call.state.fontSize == 9)
                found.push_back(call);
        return found;
    }
    std::vector<CanvasCall> DottedLines() const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : r.canvas.CallsOf(QStringLiteral("LineTo")))
            if (call.state.penStyle == PenStyle::Dot)
                found.push_back(call);
        return found;
    }

    RecordedRender r;
};

} // namespace

TEST_F(DeviationBars, ValueAxisIsCentredOnZero)
{
    const struct {
        const char* name;
        int yLegendCount;
        double yStep;
        int valueSpacing;
        int firstStep;  // steps from ZeroX of the first label
        QStringList labels;
    } rows[] = {
        {"10 steps of 2", 10, 2.0, 10, -5, {"-10", "-8", "-6", "-4", "-2", "0", "2", "4", "6", "8", "10"}},
        {"5 steps: zero offset 2 during the call", 5, 1.0, 18, -2, {"-2", "-1", "0", "1", "2", "3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.data.YLegendCount = row.yLegendCount;
        r.data.YStep = row.yStep;
        r.data.YZeroOffset = 7;
        DrawDeviationBarGraph(r.ctx);
        // Rows Round((220 - 20) / 2) = 100 high: the bottom lies at 220.
        const int zeroX = 45 + (row.yLegendCount / 2) * row.valueSpacing;
        const auto labels = ValueLabels(220);
        const auto dotted = DottedLines();
        ASSERT_EQ(row.labels.size(), static_cast<qsizetype>(labels.size()));
        ASSERT_EQ(labels.size(), dotted.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const int x = zeroX + (row.firstStep + static_cast<int>(i)) * row.valueSpacing;
            EXPECT_EQ(row.labels[static_cast<qsizetype>(i)], labels[i].text);
            EXPECT_EQ(x, labels[i].args[0]) << labels[i].text.toStdString();
            EXPECT_EQ(std::vector<int>({x, 20, x, 220}), dotted[i].args);
        }
        EXPECT_EQ(7, r.data.YZeroOffset);
        EXPECT_EQ(row.labels[0], r.data.YAxisLabels[1].Text());
    }
}

TEST_F(DeviationBars, FourAndEightDeviateTwentyPixelsEachSide)
{
    r.data.PointCount = 1;
    r.values.At(1, 1) = 4.0;
    r.values.At(2, 1) = 8.0;
    r.data.PointAverages[1] = 6.0;
    DrawDeviationBarGraph(r.ctx);
    const auto boxes = BoxesAfterLastErase(r.canvas);
    ASSERT_GE(boxes.size(), 2u);
    // One row of 200 pixels, bands Round(200 / 2.5) = 80 one under the other.
    const Box& one = boxes[boxes.size() - 2];
    const Box& two = boxes.back();
    EXPECT_EQ(std::vector<int>({95, 20, 75, 100}), one.edges);
    EXPECT_EQ(kLime, one.brush);
    EXPECT_EQ(std::vector<int>({95, 100, 115, 180}), two.edges);
    EXPECT_EQ(kBlue, two.brush);
}

TEST_F(DeviationBars, FrameLinesPointNumbersAndOneSeries)
{
    r.data.PointCount = 0;  // stored back as 1: one row from PlotTop down to the y value PlotHeight
    r.data.SeriesCount = 1;
    r.values.At(1, 1) = 3.0;
    r.data.PointAverages[1] = 3.0;
    DrawDeviationBarGraph(r.ctx);
    EXPECT_EQ(1, r.data.PointCount);
    std::vector<std::vector<int>> axisLines;
    for (const CanvasCall& line : r.canvas.CallsOf(QStringLiteral("LineTo")))
        if (line.state.penWidth == 3)
            axisLines.push_back(line.args);
    EXPECT_EQ(std::vector<std::vector<int>>({{45, 20, 155, 20}, {45, 221, 155, 221}, {95, 20, 95, 221}}), axisLines);
    // The point number ends 2 left of PlotLeft, centred on its row: 20 + 200 div 2 - Round(12 / 2).
    std::vector<std::vector<int>> pointNumbers;
    for (const CanvasCall& call : TextCalls(r.canvas, QStringLiteral("1")))
        if (call.state.fontSize == 7)
            pointNumbers.push_back(call.args);
    EXPECT_EQ(std::vector<std::vector<int>>({{45 - 2 - 6, 20 + 100 - 6}}), pointNumbers);
    // A lone series equals its average: a box of no width on ZeroX, Round(200 / 1.1) = 182 high.
    const auto boxes = BoxesAfterLastErase(r.canvas);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::vector<int>({95, 20, 95, 202}), boxes.back().edges);
}

TEST(DeviationBarDispatch, TypeNineErasesTheFrameAndKeepsTheZeroOffset)
{
    RecordedGraph r;
    WritableRecord(r.graph).GraphType = 9;
    WritableRecord(r.graph).YZeroOffset = 3;
    r.graph.DrawGraph();
    EXPECT_TRUE(r.dialogs.messages.isEmpty());
    EXPECT_EQ(3, r.graph.Data().YZeroOffset);
    // After its own erase: legends and the sample's 4 series of 25 bars.
    int lime = 0;
    for (const Box& box : BoxesAfterLastErase(r.canvas))
        lime += box.brush == kLime;
    EXPECT_EQ(25 + 1, lime);
    // The centred labels stay: 20 steps, the first 10 steps left of zero.
    EXPECT_EQ(QString::number(-10 * r.graph.Data().YStep), r.graph.Data().YAxisLabels[1].Text());
}

} // namespace Dravento
