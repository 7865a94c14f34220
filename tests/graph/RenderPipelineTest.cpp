// DrawGraph: normalisation, render frame, axes, labels, headers and the dispatch.
#include "GraphTestSupport.h"
#include "RenderFrame.h"

#include <gtest/gtest.h>

#include <limits>

namespace Dravento {

namespace {

// A control drawing on a recording canvas (6 pixels per character, 12 high) with scripted dialogs.
class RenderPipeline : public ::testing::Test, protected RecordedGraph {
protected:
    // Write access to the control's record, so that a test can set fields before Render.
    GraphData& d() { return WritableRecord(graph); }
    void Render()
    {
        // Clearing first leaves only this render's calls for the assertions.
        canvas.ClearCalls();
        graph.DrawGraph();
    }
};

} // namespace

TEST(RenderFrame, SpacingsFollowThePlotAndTheCounts)
{
    // 31.5 and 32.5 both give 32: halves round to even. ZeroLineY is PlotTop 40 plus (YLegendCount
    // - YZeroOffset) steps of 12, so offset 2 gives 18 steps; offset -1 gives 21 steps, below the
    // plot, while BarBase stays at the bottom, 20 steps down. BarGap is 1 at width 200 and 3 from
    // 201.
    const struct {
        const char* name;
        int plotWidth, plotHeight, pointCount, yLegendCount, yZeroOffset;
        int xSpacing, ySpacing, zeroLineY, barBase, barGap;
    } rows[] = {
        {"width 360, 9 points: Round(31.5)", 360, 250, 9, 20, 0, 32, 12, 40 + 240, 40 + 240, 3},
        {"width 370, 9 points: Round(32.5)", 370, 250, 9, 20, 0, 32, 12, 280, 280, 3},
        {"zero offset 2", 360, 250, 9, 20, 2, 32, 12, 40 + 18 * 12, 40 + 18 * 12, 3},
        {"negative zero offset", 360, 250, 9, 20, -1, 32, 12, 40 + 21 * 12, 40 + 20 * 12, 3},
        {"width 200", 200, 250, 9, 20, 0, 16, 12, 280, 280, 1},
        {"width 201", 201, 250, 9, 20, 0, 16, 12, 280, 280, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh record per row keeps the defaults for the unset fields, such as the PlotTop 40
        // behind the expected ZeroLineY.
        GraphData data;
        data.PlotWidth = row.plotWidth;
        data.PlotHeight = row.plotHeight;
        data.PointCount = row.pointCount;
        data.YLegendCount = row.yLegendCount;
        data.YZeroOffset = row.yZeroOffset;
        const RenderFrame f = ComputeRenderFrame(data);
        EXPECT_EQ(row.xSpacing, f.XSpacing);
        EXPECT_EQ(row.ySpacing, f.YSpacing);
        EXPECT_EQ(row.zeroLineY, f.ZeroLineY);
        EXPECT_EQ(row.barBase, f.BarBase);
        EXPECT_EQ(row.barGap, f.BarGap);
    }
}

TEST(RenderFrame, ValueYRoundsHalvesToEven)
{
    GraphData data;
    data.YStep = 2.0;
    data.YLegendCount = 20;
    const RenderFrame f = ComputeRenderFrame(data);  // YSpacing 12, ZeroLineY 280
    // ValueY goes value / YStep steps of YSpacing up from ZeroLineY; 1.0 / 2 x 12 = 6 pixels.
    EXPECT_EQ(280, f.ValueY(0.0));
    EXPECT_EQ(280 - 6, f.ValueY(1.0));
    // 0.25 / 2 * 12 = 1.5 rounds to 2; 0.0833... * 12 = 0.5 rounds to 0.
    EXPECT_EQ(278, f.ValueY(0.25));
    EXPECT_EQ(280, f.ValueY(1.0 / 12.0));
}

TEST_F(RenderPipeline, ClampsCountsAndStep)
{
    const struct {
        const char* name;
        int yLegendCount, pointCount, seriesCount;
        double yStep;
        int expectedYLegendCount, expectedPointCount, expectedSeriesCount;
        double expectedYStep;
    } rows[] = {
        {"above the limits", 45, 150, 120, 2.0, 30, 100, 100, 2.0},
        {"zero steps and zero step", 0, 5, 1, 0.0, 1, 5, 1, 1.0},
        {"negative counts and a step that is no number", -3, -2, -5, std::numeric_limits<double>::quiet_NaN(), 1, 0,
         0, 1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the record the previous row left, with only these fields set again.
        d().YLegendCount = row.yLegendCount;
        d().PointCount = row.pointCount;
        d().SeriesCount = row.seriesCount;
        d().YStep = row.yStep;
        d().GraphType = 3;
        Render();
        // After one render the counts are clamped to YLegendCount 1..30, PointCount 0..100 and
        // SeriesCount 0..100, and a zero or NaN YStep becomes 1.
        EXPECT_EQ(row.expectedYLegendCount, d().YLegendCount);
        EXPECT_EQ(row.expectedPointCount, d().PointCount);
        EXPECT_EQ(row.expectedSeriesCount, d().SeriesCount);
        EXPECT_EQ(row.expectedYStep, d().YStep);
    }
    // No clamp shows a message.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RenderPipeline, ZeroStepGivesLabelsCountingByOne)
{
    d().YStep = 0.0;
    d().YZeroOffset = 0;
    d().YAxisLabels[3] = "stale";
    Render();
    // With YStep 1 and no zero offset, label i reads i - 1, up to index 30; the stale text at
    // index 3 is overwritten.
    EXPECT_EQ(QStringLiteral("0"), d().YAxisLabels[1].Text());
    EXPECT_EQ(QStringLiteral("2"), d().YAxisLabels[3].Text());
    EXPECT_EQ(QStringLiteral("29"), d().YAxisLabels[30].Text());
}

TEST_F(RenderPipeline, OnScreenPlotTopFollowsTheHeaderFontAndTheBottomStays)
{
    d().PlotTop = 40;
    d().PlotHeight = 250;
    Render();
    // The header font is 12 high, so PlotTop settles at 12 + 8 = 20 and PlotHeight grows by 20,
    // keeping the bottom at 290.
    EXPECT_EQ(12 + 8, d().PlotTop);
    EXPECT_EQ(290, d().PlotTop + d().PlotHeight);
}

TEST_F(RenderPipeline, WhilePrintingTheOverrideCanvasIsDrawnAndPlotTopKept)
{
    // Characters on this canvas are 10 wide and 50 high, which the header position below depends
    // on.
    RecordingCanvas printer(10, 50);
    d().PlotTop = 660;
    d().PlotHeight = 2722;
    canvas.ClearCalls();
    {
        // While the override lives, Printing() is true and DrawGraph draws only on printer; when
        // it ends, drawing goes back to the picture.
        ActiveCanvasOverride printing(graph, printer);
        EXPECT_TRUE(graph.Printing());
        graph.DrawGraph();
    }
    EXPECT_FALSE(graph.Printing());
    EXPECT_EQ(660, d().PlotTop);
    EXPECT_TRUE(canvas.Calls().empty());
    // The header is measured in the printer's metrics: "Header" is 60 wide, 50 high there.
    const auto header = TextCalls(printer, QStringLiteral("Header"));
    ASSERT_EQ(1u, header.size());
    // x is PlotLeft 45 plus half the plot width 180, minus half the 60-wide header; y is 50 for
    // the font and 2 above the kept PlotTop 660, plus 1.
    EXPECT_EQ(std::vector<int>({45 + 180 - 30, 660 - 50 - 2 + 1}), header[0].args);
    // After the scope the picture is drawn on again.
    graph.DrawGraph();
    EXPECT_FALSE(canvas.Calls().empty());
}

TEST_F(RenderPipeline, YAxisLabelsStandOnTheirStepsAndZeroOnTheXAxis)
{
    d().GraphType = 3;
    d().PointCount = 4;
    d().YLegendCount = 10;
    d().YZeroOffset = 2;
    d().YStep = 5.0;
    d().PlotTop = 40;
    d().PlotHeight = 250;  // 270 after the re-fit to PlotTop 20: YSpacing Round(270 / 11) = 25
    Render();
    // Labels step by 5 from two steps below zero: label 1 is -10 and label 3 is 0.
    EXPECT_EQ(QStringList({"-10", "-5", "0", "5"}),
              QStringList({d().YAxisLabels[1], d().YAxisLabels[2], d().YAxisLabels[3], d().YAxisLabels[4]}));
    const RenderFrame f = ComputeRenderFrame(d());
    ASSERT_EQ(25, f.YSpacing);
    // "0" ends 3 pixels left of the axis, centred on ZeroLineY: its top is 6 above.
    const auto zero = TextCalls(canvas, QStringLiteral("0"));
    ASSERT_FALSE(zero.empty());
    EXPECT_EQ(std::vector<int>({45 - 3 - 6, f.ZeroLineY - 6}), zero[0].args);
    // The x axis (drawn with the axis pen) lies on ZeroLineY.
    bool axisOnZero = false;
    for (const CanvasCall& line : canvas.CallsOf(QStringLiteral("LineTo")))
        axisOnZero |= line.state.penWidth == 3 && line.args[1] == f.ZeroLineY && line.args[3] == f.ZeroLineY;
    EXPECT_TRUE(axisOnZero);
}

TEST_F(RenderPipeline, AxesGridAndThirtyFirstStep)
{
    d().GraphType = 3;
    d().PointCount = 3;
    d().YLegendCount = 30;
    d().YZeroOffset = 0;
    d().YStep = 2.0;
    // A YLegendCount of 30 gives 31 steps, 0 to 30.
    Render();
    const RenderFrame f = ComputeRenderFrame(d());
    // 31 labelled steps with a dotted grid line each, from the axis to point 4.
    int dotted = 0;
    for (const CanvasCall& line : canvas.CallsOf(QStringLiteral("LineTo")))
        if (line.state.penStyle == PenStyle::Dot) {
            ++dotted;
            EXPECT_EQ(45, line.args[0]);
            // Grid lines run from the y axis to one spacing past the last of the 3 points.
            EXPECT_EQ(45 + 4 * f.XSpacing, line.args[2]);
        }
    EXPECT_EQ(31, dotted);
    // The top step reads like the others: Round(30 * 2).
    const auto top = TextCalls(canvas, QStringLiteral("60"));
    ASSERT_EQ(1u, top.size());
    // The top label is centred on PlotTop: its top lies half the 12-pixel font height above.
    EXPECT_EQ(d().PlotTop - 6, top[0].args[1]);
}

TEST_F(RenderPipeline, LongLabelsSwitchTheXAxisToPointNumbers)
{
    d().GraphType = 3;
    d().PointCount = 3;
    d().PointLabels[2] = QString(9, QLatin1Char('n'));
    // Nine characters still fit as an x label; a tenth makes the axis show point numbers instead.
    Render();
    EXPECT_EQ(1u, TextCalls(canvas, QString(9, QLatin1Char('n'))).size());

    d().PointLabels[2] = QString(10, QLatin1Char('n'));
    Render();
    EXPECT_TRUE(TextCalls(canvas, QString(10, QLatin1Char('n'))).empty());
    const RenderFrame f = ComputeRenderFrame(d());
    // Point numbers centred on their points.
    const auto two = TextCalls(canvas, QStringLiteral("2"));
    bool centred = false;
    for (const CanvasCall& call : two)
        centred |= call.args[0] == 45 + 2 * f.XSpacing - 3;
    EXPECT_TRUE(centred);
}

TEST_F(RenderPipeline, FromFiftyPointsOnlyEveryTenthLabelIsDrawn)
{
    d().GraphType = 3;
    d().PointCount = 55;
    d().SeriesCount = 1;
    for (int p = 1; p <= 100; ++p)
        d().PointLabels[p] = QStringLiteral("p%1").arg(p);
    // Labels exist for all 100 points, but only the 55 in use can be drawn.
    Render();
    const RenderFrame f = ComputeRenderFrame(d());
    QStringList drawn;
    for (const CanvasCall& call : canvas.CallsOf(QStringLiteral("TextOut")))
        if (call.text.startsWith(u'p')) {
            drawn << call.text;
            const int point = call.text.mid(1).toInt();
            // Each label is centred on its point: half its width is size x 3 at 6 pixels per
            // character.
            EXPECT_EQ(45 + point * f.XSpacing - call.text.size() * 3, call.args[0]) << call.text.toStdString();
        }
    // With 55 points only multiples of ten are labelled.
    EXPECT_EQ(QStringList({"p10", "p20", "p30", "p40", "p50"}), drawn);
}

TEST_F(RenderPipeline, HeadersAreCentredOverThePlot)
{
    d().GraphType = 3;
    d().PointCount = 2;
    d().Header = "Titre";
    d().XAxisHeader = "Semaines";
    d().YLegendCount = 10;
    d().YZeroOffset = 0;
    Render();
    const RenderFrame f = ComputeRenderFrame(d());
    const auto header = TextCalls(canvas, QStringLiteral("Titre"));
    ASSERT_EQ(1u, header.size());
    // "Titre" is 5 x 6 = 30 wide, centred at 45 + 180; its top sits 12 + 2 above PlotTop, plus 1.
    EXPECT_EQ(std::vector<int>({45 + 180 - 15, d().PlotTop - 12 - 2 + 1}), header[0].args);
    const auto xHeader = TextCalls(canvas, QStringLiteral("Semaines"));
    ASSERT_EQ(1u, xHeader.size());
    // "Semaines" is 48 wide and sits a font height below the last of the 10 steps, plus 1.
    EXPECT_EQ(std::vector<int>({45 + 180 - 24, d().PlotTop + 10 * f.YSpacing + 12 + 1}), xHeader[0].args);
}

TEST_F(RenderPipeline, NegativeDataPutsLabelsAndXAxisHeaderBelowThePlot)
{
    graph.ClearGraph();
    graph.SetValue(1, 1, -10.0);
    graph.SetValue(1, 2, 50.0);
    graph.SetDefaultYLegends(10);
    WritableRecord(graph).XAxisHeader = "Semaines";
    graph.AutoScale();
    canvas.ClearCalls();
    graph.DrawGraph();
    // With values from -10 to 50 the labels and the x header go below the plot bottom: labels 3 +
    // 1 below it, the header a font height + 1 below it.
    const int bottom = d().PlotTop + d().PlotHeight;
    const auto label = TextCalls(canvas, QStringLiteral("1"));
    ASSERT_FALSE(label.empty());
    EXPECT_EQ(bottom + 3 + 1, label.back().args[1]);
    const auto xHeader = TextCalls(canvas, QStringLiteral("Semaines"));
    ASSERT_EQ(1u, xHeader.size());
    EXPECT_EQ(bottom + 12 + 1, xHeader[0].args[1]);
}

TEST_F(RenderPipeline, UnsupportedTypesKeepTheFrameAndReportOncePerCall)
{
    for (const int type : {0, 12, -1}) {
        SCOPED_TRACE(type);
        dialogs.messages.clear();
        d().GraphType = type;
        d().PointCount = 3;
        d().SeriesCount = 2;
        Render();
        // Each unsupported type shows the message once per render and draws no polygons, yet the
        // header and axes are still drawn; a second render adds a second message.
        EXPECT_EQ(QStringList({"DefaultGraphType not supported"}), dialogs.messages);
        EXPECT_TRUE(canvas.CallsOf(QStringLiteral("Polygon")).empty());
        EXPECT_EQ(1u, TextCalls(canvas, d().Header).size());
        EXPECT_FALSE(canvas.CallsOf(QStringLiteral("LineTo")).empty());
        Render();
        EXPECT_EQ(2, dialogs.messages.size());
    }
}

TEST_F(RenderPipeline, ClearCanvasErasesTheWholeGraphAreaInSlotMinusOne)
{
    d().PlotLeft = 45;
    d().PlotWidth = 300;
    graph.SetLegendWidth(150);
    d().PlotTop = 40;
    d().PlotHeight = 200;
    Render();
    const CanvasCall first = canvas.CallsOf(QStringLiteral("Rectangle")).front();
    // The erased rectangle is 3 x PlotLeft + PlotWidth + LegendWidth = 135 + 300 + 150 wide and 5
    // x PlotTop + PlotHeight = 200 + 200 high, with white pen and brush.
    EXPECT_EQ(std::vector<int>({0, 0, 135 + 300 + 150, 200 + 200}), first.args);
    EXPECT_EQ(QColor(Qt::white), first.state.brushColor);
    EXPECT_EQ(QColor(Qt::white), first.state.penColor);
}

TEST_F(RenderPipeline, SameDataGivesTheSameCalls)
{
    Render();  // settles PlotTop on this canvas's header font
    Render();
    const auto first = canvas.Calls();
    Render();
    ASSERT_EQ(first.size(), canvas.Calls().size());
    // Operations and arguments must match call for call; canvas state is not compared.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].op, canvas.Calls()[i].op);
        EXPECT_EQ(first[i].args, canvas.Calls()[i].args);
    }
}

} // namespace Dravento
