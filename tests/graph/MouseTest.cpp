// Mouse editing and value info, through real mouse events on the control.
#include "GraphIoSupport.h"
#include "HitTest.h"
#include "RenderFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// The three-series curve drawn on a recording canvas (6 pixels per character, 12 high), shown,
// with scripted dialogs and the comma as decimal separator.
class GraphMouse : public ::testing::Test, protected RecordedGraph {
protected:
    // The widget must be shown and exposed before QTest mouse events reach it. The calls are
    // cleared so each test sees only what its mouse events draw.
    GraphMouse()
    {
        DrawThreeFlatSeries(graph);
        graph.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&graph));
        canvas.ClearCalls();
    }
    ~GraphMouse() override
    {
        // Pops every override cursor left by a drag, so a failing test cannot pass its sizing
        // cursor on to the next one.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    const GraphData& d() const { return graph.Data(); }
    int PlotRight() const { return d().PlotLeft + d().PlotWidth; }
    int PlotMiddleY() const { return d().PlotTop + d().PlotHeight / 2; }
    // Rebuilt from the current record each time, so it follows changes the tests make to PlotWidth
    // or GraphType.
    int PointX(int p) const { return ComputeRenderFrame(d()).PointX(p); }
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&graph, button, {}, QPoint(x, y));
    }
    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&graph, button, {}, QPoint(x, y));
    }
    static bool SizingCursorShown()
    {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::SizeHorCursor;
    }

    // Values in the info box are then formatted with a comma, as in "75,500".
    DecimalSeparatorScope comma{QLatin1Char(',')};
};

// Recording metrics: "No values here!" is 15 x 6 = 90 wide, the line pitch Round(1.07 x 12) = 13.
constexpr int kEmptyWidth = 90;
constexpr int kPitch = 13;

} // namespace

// Pins the layout that the other tests compute their press positions from.
TEST_F(GraphMouse, LayoutOfTheFixture)
{
    // Round((282 - 45) / 10) = 24 pixels between points.
    EXPECT_EQ(282, d().PlotWidth);
    EXPECT_EQ(24, ComputeRenderFrame(d()).XSpacing);
    EXPECT_EQ(7, d().GraphType);
    EXPECT_EQ(3, d().SeriesCount);
    EXPECT_EQ(9, d().PointCount);
}

// A press exactly on the plot's top or bottom edge hits neither the header area nor the value
// area, so there is no dialog, no drawing and no info box.
TEST_F(GraphMouse, PressOnThePlotsTopOrBottomEdgeDoesNothing)
{
    const struct {
        const char* name;
        int y;
    } rows[] = {
        {"top edge", d().PlotTop},
        {"bottom edge", d().PlotTop + d().PlotHeight},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Press(PointX(3), row.y);
        EXPECT_EQ(0u, dialogs.queries.size());
        EXPECT_EQ(0u, canvas.Calls().size());
        EXPECT_FALSE(graph.ValueInfoShown());
        Release(PointX(3), row.y);
        EXPECT_EQ(0u, canvas.Calls().size()) << "the release renders nothing";
    }
}

TEST_F(GraphMouse, MouseEditChoosesTheHeaderAboveAndTheXAxisHeaderBelow)
{
    const struct {
        const char* name;
        bool mouseEdit;
        int y;
        const char* expectedPrompt;  // null: no input box
    } rows[] = {
        {"above the plot", true, d().PlotTop - 1, "Jean Dupont->"},
        {"below the plot", true, d().PlotTop + d().PlotHeight + 1, "->"},
        {"above, MouseEdit off", false, d().PlotTop - 1, nullptr},
        {"below, MouseEdit off", false, d().PlotTop + d().PlotHeight + 1, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.queries.clear();
        canvas.ClearCalls();
        graph.SetMouseEdit(row.mouseEdit);
        Press(PointX(3), row.y);
        Release(PointX(3), row.y);
        if (!row.expectedPrompt) {
            EXPECT_EQ(0u, dialogs.queries.size());
            EXPECT_EQ(0u, canvas.Calls().size());
            continue;
        }
        ASSERT_EQ(1u, dialogs.queries.size());
        EXPECT_EQ(QStringLiteral("DraventoGraph"), dialogs.queries[0].caption);
        EXPECT_EQ(QString::fromUtf8(row.expectedPrompt), dialogs.queries[0].prompt);
        // The initial text plus "->" equals the prompt, so the box is seeded with the current
        // header text.
        EXPECT_EQ(row.expectedPrompt, dialogs.queries[0].initial + QStringLiteral("->"));
        EXPECT_FALSE(canvas.Calls().empty()) << "a cancelled box still renders";
    }
    // No answers were scripted, so every box was cancelled and the header kept its text.
    EXPECT_EQ(QStringLiteral("Jean Dupont"), d().Header.Text());
}

TEST_F(GraphMouse, ConfirmedHeadersKeepTheirFirst70Characters)
{
    const QString eighty = QString(40, QLatin1Char('a')) + QString(40, QLatin1Char('b'));
    // Answers are used in order: the first press edits the header, and the right-button press
    // below the plot takes the second answer.
    dialogs.answers = {eighty, QStringLiteral("semaines")};
    Press(PointX(3), d().PlotTop - 1);
    Release(PointX(3), d().PlotTop - 1);
    // The 80-character answer is cut to its first 70 characters.
    EXPECT_EQ(eighty.left(70), d().Header.Text());
    EXPECT_TRUE(DrawnTexts(canvas).contains(eighty.left(70))) << "the new header is drawn";

    Press(PointX(3), d().PlotTop + d().PlotHeight + 1, Qt::RightButton);
    Release(PointX(3), d().PlotTop + d().PlotHeight + 1, Qt::RightButton);
    EXPECT_EQ(QStringLiteral("semaines"), d().XAxisHeader.Text());
}

TEST_F(GraphMouse, MouseInfoOffShowsNoBoxAndStartsNoDrag)
{
    graph.SetMouseInfo(false);
    Press(PointX(3), PlotMiddleY());
    EXPECT_EQ(0u, canvas.Calls().size());
    Release(PointX(3), PlotMiddleY());

    // 4 left of the edge would start a drag with MouseInfo on. Here the release 30 further left
    // leaves both widths unchanged.
    Press(PlotRight() - 4, PlotMiddleY());
    EXPECT_FALSE(SizingCursorShown());
    Release(PlotRight() - 34, PlotMiddleY());
    EXPECT_EQ(150, graph.LegendWidth());
    EXPECT_EQ(282, d().PlotWidth);
    EXPECT_EQ(0u, canvas.Calls().size());
}

TEST_F(GraphMouse, DragOnTheRightEdgeMovesTheBorderBetweenPlotAndLegend)
{
    const struct {
        const char* name;
        int fromEdge;
        int moveBy;
        bool drags;
    } rows[] = {
        {"4 left of the edge, released 30 to the left", -4, -30, true},
        {"9 right of the edge, released 20 to the right", 9, 20, true},
        {"5 left of the edge: a value box", -5, -30, false},
        {"10 right of the edge: outside", 10, -30, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int legendWidth = graph.LegendWidth();
        const int plotWidth = d().PlotWidth;
        const int x = PlotRight() + row.fromEdge;
        Press(x, PlotMiddleY());
        EXPECT_EQ(row.drags, SizingCursorShown());
        canvas.ClearCalls();
        Release(x + row.moveBy, PlotMiddleY());
        EXPECT_EQ(nullptr, QApplication::overrideCursor()) << "the release restores the cursor";
        // The legend grows by as many pixels as the release lies left of the press, and the plot
        // shrinks by the same amount. A drag to the right (moveBy 20) shrinks the legend by 20.
        const int grown = row.drags ? -row.moveBy : 0;
        EXPECT_EQ(legendWidth + grown, graph.LegendWidth());
        EXPECT_EQ(plotWidth - grown, d().PlotWidth);
        if (row.drags) {
            EXPECT_FALSE(canvas.CallsOf(QStringLiteral("Rectangle")).empty()) << "rendered with the new widths";
        }
    }
}

// A drag on the drawn weight curve: the plot keeps at least the width of 10 that ResizeGraph
// gives it, and the picture is the one of a chart laid out with the widths the drag left.
TEST(GraphLegendDrag, StopsWherePlotWidthWouldFallBelowTen)
{
    const struct {
        const char* name;
        int releaseLeftOfPress;
        int plotWidth;
    } rows[] = {
        {"to a plot of 11", 0, 11},
        {"to a plot of exactly 10", 1, 10},
        {"one pixel further", 2, 10},
        {"far beyond the left border", 2000, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TDraventoGraph graph;
        DrawWeightCurve(graph);
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
        const GraphData& d = graph.Data();
        const int plotRight = d.PlotLeft + d.PlotWidth;
        const int press = plotRight + 5;
        const int startWidth = d.PlotWidth;
        const int startLegend = graph.LegendWidth();
        // The row's release offset counts from where the plot is 11 wide.
        const int release = press - (startWidth - 11) - row.releaseLeftOfPress;
        QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(press, d.PlotTop + 20));
        QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(release, d.PlotTop + 20));
        EXPECT_EQ(row.plotWidth, d.PlotWidth);
        // The pixels the plot loses go to the legend, so their sum stays startLegend + startWidth.
        EXPECT_EQ(startLegend + startWidth - row.plotWidth, graph.LegendWidth());

        // A fresh control given the same legend width and plot rectangle directly must draw the
        // same picture as the dragged one.
        TDraventoGraph laidOut;
        DrawWeightCurve(laidOut);
        laidOut.SetLegendWidth(graph.LegendWidth());
        laidOut.SetPlotRect(d.PlotLeft, d.PlotTop, row.plotWidth, d.PlotHeight);
        laidOut.DrawGraph();
        EXPECT_TRUE(graph.Picture() == laidOut.Picture());
        // The header stays above the plot.
        int headerInk = 0;
        // Counts navy pixels in the rows above PlotTop - 5, where the header is drawn.
        for (int y = 0; y < d.PlotTop - 5; ++y)
            for (int x = 0; x < graph.Picture().width(); ++x)
                headerInk += graph.Picture().pixelColor(x, y) == kNavy;
        EXPECT_GT(headerInk, 20);
    }
}

TEST_F(GraphMouse, TypeSevenBoxListsAllSeriesOfThePoint)
{
    const int x = PointX(3) + 5;
    const int y = PlotMiddleY();
    Press(x, y);
    EXPECT_TRUE(graph.ValueInfoShown());
    // A line graph's box lists the point number, a "-" line, then one "series : value" line per
    // series.
    EXPECT_EQ((QStringList{"3", "-", "1 : 60,000", "2 : 75,500", "3 : 80,000"}), DrawnTexts(canvas));
    const std::vector<CanvasCall> texts = canvas.CallsOf(QStringLiteral("TextOut"));
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ((std::vector<int>{x + 2, y + line * kPitch + 1}), texts[static_cast<std::size_t>(line)].args);
    // Width: the widest of "No values here!" and the label, plus 25; height (3 + 2) lines + 4.
    const int w = kEmptyWidth + 25;
    const int h = 5 * kPitch + 4;
    const std::vector<CanvasCall> boxes = canvas.CallsOf(QStringLiteral("Rectangle"));
    ASSERT_EQ(2u, boxes.size());
    // The first box is the black shadow, offset by 3. The white box is drawn over it at the press
    // point.
    EXPECT_EQ((std::vector<int>{x + 3, y + 3, x + w + 3, y + h + 3}), boxes[0].args);
    EXPECT_EQ(QColor(Qt::black), boxes[0].state.brushColor);
    EXPECT_EQ((std::vector<int>{x, y, x + w, y + h}), boxes[1].args);
    EXPECT_EQ(QColor(Qt::white), boxes[1].state.brushColor);

    canvas.ClearCalls();
    // The release renders the graph again: the value box is gone and the header is drawn anew.
    Release(x, y);
    EXPECT_FALSE(graph.ValueInfoShown());
    EXPECT_FALSE(DrawnTexts(canvas).contains(QStringLiteral("2 : 75,500"))) << "the render erased the box";
    EXPECT_TRUE(DrawnTexts(canvas).contains(QStringLiteral("Jean Dupont")));
}

TEST_F(GraphMouse, PressWithoutAPointShowsNoValuesHere)
{
    const struct {
        const char* name;
        int graphType;
        int plotWidth;  // 0: as drawn
        int x;
    } rows[] = {
        // Round((285 - 45) / 24) = 10 lies beyond the 9 points.
        {"nearest point beyond PointCount", 7, 0, 285},
        // Round((45 - 45) / 10) = 0: the point spacing rounds to 0.
        {"point spacing rounds to 0", 7, 45, 60},
        // Spacing Round(10 / 10) = 1, bar width Round(1 / 3.5) = 0.
        {"bar width rounds to 0", 1, 55, 60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WritableRecord(graph).GraphType = row.graphType;
        if (row.plotWidth)
            WritableRecord(graph).PlotWidth = row.plotWidth;
        canvas.ClearCalls();
        const int y = PlotMiddleY();
        Press(row.x, y);
        EXPECT_EQ(QStringList{"No values here!"}, DrawnTexts(canvas));
        const std::vector<CanvasCall> boxes = canvas.CallsOf(QStringLiteral("Rectangle"));
        ASSERT_EQ(2u, boxes.size());
        // With only the empty text, the box is kEmptyWidth + 5 wide and one pitch high. The shadow
        // lies 3 right and 3 below it.
        EXPECT_EQ((std::vector<int>{row.x + 3, y + 3, row.x + kEmptyWidth + 8, y + kPitch + 3}), boxes[0].args);
        EXPECT_EQ((std::vector<int>{row.x, y, row.x + kEmptyWidth + 5, y + kPitch}), boxes[1].args);
        Release(row.x, y);
        // Puts the fixture's width back so the next row starts from the drawn layout.
        WritableRecord(graph).PlotWidth = 282;
    }
}

TEST_F(GraphMouse, PieAndDeviationBarsShowNoBoxButStillDrag)
{
    // Types 6 and 9 draw no value box on a press, yet the press near the plot's right edge still
    // shows the sizing cursor.
    for (const int type : {6, 9}) {
        SCOPED_TRACE(type);
        WritableRecord(graph).GraphType = type;
        canvas.ClearCalls();
        Press(PointX(3), PlotMiddleY());
        EXPECT_EQ(0u, canvas.Calls().size());
        EXPECT_FALSE(graph.ValueInfoShown());
        Release(PointX(3), PlotMiddleY());
        EXPECT_EQ(0u, canvas.Calls().size());

        Press(PlotRight() - 4, PlotMiddleY());
        EXPECT_TRUE(SizingCursorShown());
        Release(PlotRight() - 4, PlotMiddleY());
    }
}

TEST_F(GraphMouse, GroupedBarsPickOneSeriesAndLineGraphsKeepIt)
{
    WritableRecord(graph).GraphType = 1;
    WritableRecord(graph).SeriesLegends[2] = "Poids de la semaine";
    // Point 2 at 93; bar Round(24 / 3.5) = 7; offset 12 gives Round(12 / 7 + 0.5) = 2.
    const int x = PointX(2);
    const int y = PlotMiddleY();
    Press(x, y);
    // With grouped bars the box shows the point, the picked series' legend and its value.
    EXPECT_EQ((QStringList{"2", "Poids de la semaine", "75,500"}), DrawnTexts(canvas));
    // 19 characters at 6 pixels plus 25 = 139. The height is 3 lines x 13 + 4 = 43.
    const int w = 19 * 6 + 25;  // the legend is the widest line
    const std::vector<CanvasCall> boxes = canvas.CallsOf(QStringLiteral("Rectangle"));
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ((std::vector<int>{x, y, x + w, y + 3 * kPitch + 4}), boxes[1].args);
    Release(x, y);

    // A line graph does not pick a series: the one of the last press stays.
    WritableRecord(graph).GraphType = 7;
    canvas.ClearCalls();
    Press(PointX(5), y);
    EXPECT_EQ((QStringList{"5", "Poids de la semaine", "75,500"}), DrawnTexts(canvas));
    Release(PointX(5), y);
}

TEST_F(GraphMouse, ControlFiresItsOwnMouseEventsWithTheCursorRestored)
{
    QStringList events;
    QObject::connect(&graph, &TDraventoGraph::OnMouseDown, [&](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        events << QStringLiteral("down %1 %2,%3").arg(button).arg(x).arg(y);
    });
    QObject::connect(&graph, &TDraventoGraph::OnMouseUp, [&](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        events << QStringLiteral("up %1 %2,%3 cursor %4").arg(button).arg(x).arg(y).arg(SizingCursorShown());
    });
    const int x = PlotRight() - 4;
    Press(x, 100, Qt::MiddleButton);
    Release(x - 30, 100, Qt::MiddleButton);
    // Qt::MiddleButton has the value 4. OnMouseUp fires after the drag has restored the cursor.
    // The middle button also drags: the release 30 to the left gives 150 + 30.
    EXPECT_EQ((QStringList{QStringLiteral("down 4 %1,100").arg(x), QStringLiteral("up 4 %1,100 cursor 0").arg(x - 30)}),
              events);
    EXPECT_EQ(180, graph.LegendWidth()) << "every button drags";
}

TEST_F(GraphMouse, ADoubleClickIsAPressAndADisabledControlTakesNoMouse)
{
    int downs = 0;
    QObject::connect(&graph, &TDraventoGraph::OnMouseDown, [&] { ++downs; });
    const QPointF at(PointX(3), PlotMiddleY());
    // A double click is sent by hand because the control must treat it as a press: one
    // OnMouseDown, the event accepted and the info box shown.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, graph.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(&graph, &doubleClick);
    EXPECT_EQ(1, downs);
    EXPECT_TRUE(doubleClick.isAccepted());
    EXPECT_TRUE(graph.ValueInfoShown());
    Release(at.x(), at.y());

    // Qt delivers no mouse events to a disabled widget, so neither OnMouseDown nor the info box
    // follows the press.
    graph.setEnabled(false);
    Press(at.x(), at.y());
    EXPECT_EQ(1, downs);
    EXPECT_FALSE(graph.ValueInfoShown());
}

TEST(SizingCursor, ControlDestroyedMidDragRestoresTheCursor)
{
    {
        TDraventoGraph graph;
        graph.resize(500, 300);
        graph.ResizeGraph();
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
        const GraphData& d = graph.Data();
        QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(d.PlotLeft + d.PlotWidth - 4, d.PlotTop + 10));
        ASSERT_NE(nullptr, QApplication::overrideCursor());
    }
    EXPECT_EQ(nullptr, QApplication::overrideCursor());
}

TEST(HitTestValue, PointAndSeriesUnderThePress)
{
    // PlotLeft 45, PlotWidth 282, 9 points: spacing 24, point p at 45 + 24 p.
    const struct {
        const char* name;
        int graphType, seriesCount, x, previousSeries;
        int point, series;
    } rows[] = {
        {"one series, left part of the slot: all series", 1, 1, 85, 0, 2, 0},
        {"one series, middle of the slot", 1, 1, 93, 0, 2, 1},
        {"three series, slot start: Round(0.5) = 0", 4, 3, 81, 0, 2, 0},
        {"three series, first bar", 4, 3, 82, 0, 2, 1},
        {"three series, middle bar", 1, 3, 93, 0, 2, 2},
        {"three series, past the last bar", 1, 3, 104, 0, 2, 0},
        {"stacked bars: all series", 2, 3, 93, 2, 2, 0},
        {"lines: all series", 3, 3, 93, 2, 2, 0},
        {"percentage bars: all series", 5, 3, 93, 2, 2, 0},
        {"markers keep the last series", 8, 3, 93, 2, 2, 2},
        {"kept series above SeriesCount", 7, 3, 93, 5, 2, 0},
        {"beyond the last point", 7, 3, 285, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GraphData data;
        data.PlotLeft = 45;
        data.PlotWidth = 282;
        data.PointCount = 9;
        data.YLegendCount = 10;
        data.GraphType = row.graphType;
        data.SeriesCount = row.seriesCount;
        const ValueHit hit = HitTestValue(data, row.x, row.previousSeries);
        EXPECT_EQ(row.point, hit.point);
        EXPECT_EQ(row.series, hit.series);
    }
}

} // namespace Dravento
