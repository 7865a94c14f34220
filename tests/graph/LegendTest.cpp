// The legend column: point-number legend, series legend below it, pie legend.
#include "GraphTypesSupport.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// Forty characters is longer than any label limit these tests expect, so every cut shows up as a
// prefix of this string of a known length.
const QString kForty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");

// A legend context: plot right edge R = 45 + 300 = 345, PlotTop 20, legend 150 wide.
class Legends : public ::testing::Test {
protected:
    // Each test starts with the legend shown and 150 wide. The tests only fill in series and point
    // data before calling DrawLegends or DrawPieLegend.
    Legends()
    {
        r.SetPlot(45, 20, 300, 250);
        r.ctx.settings.LegendWidth = 150;
        r.ctx.settings.ShowLegend = true;
    }
    // Returns the TextOut calls in recording order, so index 0 is the first text drawn.
    std::vector<CanvasCall> Texts() const { return r.canvas.CallsOf(QStringLiteral("TextOut")); }

    RecordedRender r;
};

// Checks the text, its (x, y) position and its font colour, and that the brush was white, so the
// text was drawn on the legend's white frame.
void ExpectText(const CanvasCall& call, const QString& text, int x, int y, const QColor& color)
{
    EXPECT_EQ(text, call.text);
    EXPECT_EQ(std::vector<int>({x, y}), call.args) << call.text.toStdString();
    EXPECT_EQ(color, call.state.fontColor) << call.text.toStdString();
    EXPECT_EQ(kWhite, call.state.brushColor) << call.text.toStdString();
}

} // namespace

// The rows pin each boundary. LegendLabelChars takes 3 off every value from 4 through 34 (30 gives
// 27, 4 gives 1) and leaves 3 and 35 or more as they are. PieLegendLabelChars takes 4 off each row
// from 5 up, 35 included (35 gives 31), and keeps 3 and 4.
TEST(LegendLabelChars, ReducedOnlyInTheirRange)
{
    const struct {
        const char* name;
        int across, legend, pie;
    } rows[] = {
        {"150 / 5 = 30: 27 in the legends, 26 in the pie legend", 30, 27, 26},
        {"34 is still reduced", 34, 31, 30},
        {"35 and more are used unreduced in the legends", 35, 35, 31},
        {"4 is reduced to 1, and 3 unreduced", 4, 1, 4},
        {"3", 3, 3, 3},
        {"5 in the pie legend gives 1", 5, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.legend, LegendLabelChars(row.across));
        EXPECT_EQ(row.pie, PieLegendLabelChars(row.across));
    }
}

TEST(LegendTexts, CutToLabelCharsMeasuredInTheirFont)
{
    const struct {
        const char* name;
        int legendCharWidth, axisCharWidth;
        int seriesChars, pieChars;
    } rows[] = {
        {"width 5 in both fonts: 27 and 26", 5, 5, 27, 26},
        {"the pie legend measures in the axis font: Round(150 / 6) - 4 = 21", 5, 6, 27, 21},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The legend font and the axis font get their own character widths, so a cut length that
        // differs between rows shows which font the legend measured with.
        RecordedRender r(row.legendCharWidth, row.axisCharWidth, 12);
        r.data.PlotWidth = 300;
        // Series 3 gets the long label. PointCount 0 means no point labels, so only the series
        // legend is drawn.
        r.data.SeriesCount = 3;
        r.data.SeriesLegends[3] = kForty;
        r.data.PointCount = 0;
        DrawLegends(r.ctx);
        // The series legend writes the series number and a dot before the label, so the expected
        // text is "3." plus the cut label.
        EXPECT_EQ(1u, TextCalls(r.canvas, QStringLiteral("3.") + kForty.left(row.seriesChars)).size());

        r.data.PointCount = 1;
        r.data.PointLabels[1] = kForty;
        r.draw.SelectAxisFont();  // as the pie drawing's header leaves it
        // Clears the series legend's calls so that only the pie legend's texts are counted.
        r.canvas.ClearCalls();
        DrawPieLegend(r.ctx);
        EXPECT_EQ(1u, TextCalls(r.canvas, kForty.left(row.pieChars)).size());
    }
}

TEST_F(Legends, SeriesLegendRowsWithColourBoxes)
{
    r.data.SeriesCount = 2;
    r.data.PointCount = 2;
    r.data.SeriesLegends[1] = "Poids";
    r.data.SeriesLegends[2] = "Minimum";
    DrawLegends(r.ctx);
    // Row height Round(12 * 1.1) = 13; "12" is 12 wide.
    const auto boxes = Boxes(r.canvas);
    // Four boxes in drawing order: a black shadow, the white frame (the shadow is the frame moved
    // 3 right and 3 down), then one colour box per series in the series colours. The colour boxes
    // are 10 wide and 11 high, and their tops are 13 apart (27, then 40).
    ASSERT_EQ(4u, boxes.size());
    EXPECT_EQ(std::vector<int>({351, 26, 501, 57}), boxes[0].edges);
    EXPECT_EQ(kBlack, boxes[0].brush);
    EXPECT_EQ(std::vector<int>({348, 23, 498, 54}), boxes[1].edges);
    EXPECT_EQ(kWhite, boxes[1].brush);
    EXPECT_EQ(std::vector<int>({352, 27, 362, 38}), boxes[2].edges);
    EXPECT_EQ(kLime, boxes[2].brush);
    EXPECT_EQ(std::vector<int>({352, 40, 362, 51}), boxes[3].edges);
    EXPECT_EQ(kBlue, boxes[3].brush);
    for (const Box& box : boxes)
        EXPECT_EQ(kBlack, box.pen);
    // The texts start at x 364, 2 right of the colour boxes, and 1 below each box's top.
    const auto texts = Texts();
    ASSERT_EQ(2u, texts.size());
    ExpectText(texts[0], QStringLiteral("1.Poids"), 364, 28, kBlack);
    ExpectText(texts[1], QStringLiteral("2.Minimum"), 364, 41, kBlack);
}

TEST_F(Legends, PointNumberLegendAboveTheSeriesLegend)
{
    r.data.SeriesCount = 2;
    r.data.PointCount = 3;
    r.data.PointLabels[1] = "Lundi matin";  // 11 characters: long-label mode
    r.data.PointLabels[2] = "2";
    r.data.PointLabels[3] = "3";
    DrawLegends(r.ctx);
    const auto boxes = Boxes(r.canvas);
    // Six boxes: the first two are the point-number legend's shadow and frame, and the next two
    // are those of the series legend.
    ASSERT_EQ(6u, boxes.size());
    // Row 1 starts a row above PlotTop.
    EXPECT_EQ(std::vector<int>({351, 17, 501, 57}), boxes[0].edges);
    EXPECT_EQ(std::vector<int>({348, 14, 498, 54}), boxes[1].edges);
    const auto texts = Texts();
    ASSERT_EQ(5u, texts.size());
    // Point-number rows are navy, start at x 352 inside the frame with no colour box, and are 13
    // apart from y 15.
    ExpectText(texts[0], QStringLiteral("1.Lundi matin"), 352, 15, kNavy);
    ExpectText(texts[1], QStringLiteral("2.2"), 352, 28, kNavy);
    ExpectText(texts[2], QStringLiteral("3.3"), 352, 41, kNavy);
    // The series legend moves down by 3 rows + 12.
    EXPECT_EQ(std::vector<int>({351, 20 + 51 + 6, 501, 20 + 26 + 51 + 11}), boxes[2].edges);
    EXPECT_EQ(std::vector<int>({348, 20 + 51 + 3, 498, 20 + 26 + 51 + 8}), boxes[3].edges);
}

TEST_F(Legends, PieLegendRowsStartARowBelowPlotTop)
{
    r.data.PointCount = 2;
    r.data.PointLabels[1] = "Lundi";
    r.data.PointLabels[2] = "Mardi";
    r.data.SeriesCount = 5;
    DrawPieLegend(r.ctx);
    // Row height Round(12 * 1.2) = 14; colour boxes 4 pixels shorter than a row.
    const auto boxes = Boxes(r.canvas);
    ASSERT_EQ(4u, boxes.size());
    EXPECT_EQ(std::vector<int>({351, 44, 501, 72}), boxes[0].edges);
    EXPECT_EQ(kBlack, boxes[0].brush);
    EXPECT_EQ(std::vector<int>({348, 41, 498, 69}), boxes[1].edges);
    EXPECT_EQ(kWhite, boxes[1].brush);
    EXPECT_EQ(std::vector<int>({352, 43, 362, 53}), boxes[2].edges);
    EXPECT_EQ(kLime, boxes[2].brush);
    EXPECT_EQ(std::vector<int>({352, 57, 362, 67}), boxes[3].edges);
    EXPECT_EQ(kBlue, boxes[3].brush);
    const auto texts = Texts();
    ASSERT_EQ(2u, texts.size());
    // Pie legend texts carry no number prefix. Each starts 1 below its colour box's top.
    ExpectText(texts[0], QStringLiteral("Lundi"), 364, 42, kBlack);
    ExpectText(texts[1], QStringLiteral("Mardi"), 364, 56, kBlack);
}

// One series hides the series legend. No series still leaves its empty shadow and frame. Long
// point labels bring the point-number legend even with one series. ShowLegend false hides
// everything.
TEST_F(Legends, WhatIsShownBySeriesCountAndShowLegend)
{
    const struct {
        const char* name;
        bool showLegend;
        bool longLabels;
        int seriesCount;
        std::size_t boxes, texts;
    } rows[] = {
        {"one series: no series legend", true, false, 1, 0, 0},
        {"no series: an empty box of shadow and white frame", true, false, 0, 2, 0},
        {"long labels and one series: the point-number legend alone", true, true, 1, 2, 2},
        {"ShowLegend false: nothing", false, false, 3, 0, 0},
        {"ShowLegend false with long labels: nothing", false, true, 3, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        r.canvas.ClearCalls();
        r.ctx.settings.ShowLegend = row.showLegend;
        r.data.SeriesCount = row.seriesCount;
        r.data.PointCount = 2;
        // "dix lettres" has 11 characters, as "Lundi matin" does in the test above, so it turns on
        // long-label mode. "2" keeps the labels short.
        r.data.PointLabels[2] = row.longLabels ? "dix lettres" : "2";
        DrawLegends(r.ctx);
        EXPECT_EQ(row.boxes, Boxes(r.canvas).size());
        EXPECT_EQ(row.texts, Texts().size());
        // Nothing was drawn by DrawLegends in this case, so the pie legend must also leave the
        // call list empty.
        if (!row.showLegend) {
            DrawPieLegend(r.ctx);
            EXPECT_TRUE(Boxes(r.canvas).empty());
            EXPECT_TRUE(Texts().empty());
        }
    }
}

TEST(SeriesLegendPlace, BelowNineLongLabelRowsOnScreenAndWhilePrinting)
{
    // Text 9 high: rows Round(9.9) = 10 apart; 9 rows + 12, and 5 more on a printed page.
    const struct {
        const char* name;
        bool printing;
        int below;
    } rows[] = {
        {"on screen: 9 * 10 + 12 + 3", false, 105},
        {"while printing", true, 110},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Text 9 high, so the rows are 10 apart. The whole graph (type 3, nine points) is drawn
        // through the control, not through the legend functions alone.
        RecordedGraph r(6, 9);
        GraphData& d = WritableRecord(r.graph);
        d.GraphType = 3;
        d.PointCount = 9;
        d.SeriesCount = 2;
        d.PointLabels[4] = "Jeudi soir";
        if (row.printing) {
            // For the scope of this object the control draws as if it were printing to the
            // recording canvas. On a printed page the series legend sits 5 pixels lower.
            ActiveCanvasOverride printing(r.graph, r.canvas);
            r.graph.DrawGraph();
        } else {
            r.graph.DrawGraph();
        }
        std::vector<Box> whiteBoxes;
        // Boxes whose left edge is 3 right of the plot are the white frames. The first belongs to
        // the point-number legend, the second to the series legend, whose top is measured from
        // PlotTop.
        for (const Box& box : Boxes(r.canvas))
            if (box.edges[0] == d.PlotLeft + d.PlotWidth + 3)
                whiteBoxes.push_back(box);
        // No message box may appear while drawing.
        EXPECT_TRUE(r.dialogs.messages.isEmpty());
        ASSERT_EQ(2u, whiteBoxes.size());
        EXPECT_EQ(row.below, whiteBoxes[1].edges[1] - d.PlotTop);
    }
}

} // namespace Dravento
