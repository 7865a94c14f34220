// Values and positions at the ends of their ranges: y-axis labels of values beyond the whole
// numbers, and value boxes and mouse events far outside the control.
#include "GraphIoSupport.h"
#include "GraphScale.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Dravento {

TEST(ExtremeInputs, YAxisLabelsShowTheMagnitudeOfAnyFiniteValue)
{
    // Every label below is formatted with a comma as the decimal separator; the scope puts the
    // previous separator back when the test ends.
    const DecimalSeparatorScope comma(QLatin1Char(','));
    // Each row asks for label k with the given zero offset and step: the label shows (k - 1 -
    // zeroOffset) steps, so k 1 with offset 1 gives minus one step, and k 3 gives two steps of
    // 1,5E20, which is 3E20.
    const struct {
        int k;
        int zeroOffset;
        double step;
        const char* label;
    } rows[] = {
        {2, 0, 5.0, "5"},
        {2, 0, 9.1e18, "9100000000000000000"},
        {1, 1, 9.1e18, "-9100000000000000000"},
        {2, 0, 1e300, "1E300"},
        {3, 0, 1.5e20, "3E20"},
        {1, 1, 1.5e20, "-1,5E20"},
        {2, 0, 1.23456789012345678e40, "1,23456789012346E40"},
        {31, 0, std::numeric_limits<double>::max(), "5,39307940458695E309"},
    };
    // The last row is 30 steps of the largest double, a value beyond double's range, yet its label
    // still prints 5,39307940458695E309.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(QString::fromLatin1(row.label), YAxisLabelText(row.k, row.zeroOffset, row.step));
    }

    // A stored weight of 1E300 on the program's curve.
    TDraventoGraph graph;
    graph.ClearGraph();
    graph.SetDefaultYLegends(20);
    // The curve holds one value of 1E300 and is scaled with 20 y steps.
    graph.SetValue(1, 1, 1e300);
    graph.AutoScale();
    // The step is Round(1,1 x 1E300 / 20) = 5,5E298; label 30 is 29 of those steps, 1,595E300.
    EXPECT_EQ(QStringLiteral("5,5E298"), graph.Data().YAxisLabels[2].Text()) << "Round(1,1 x 1E300 / 20)";
    EXPECT_EQ(QStringLiteral("1,595E300"), graph.Data().YAxisLabels[30].Text());
}

TEST(ExtremeInputs, ValueBoxNearTheLimitsOfIntDrawsWithoutOverflow)
{
    RecordedGraph r;
    r.graph.DrawGraph();
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    // Each tuple is an x, a y and a point number, up to the int limits in both directions; after
    // each call the value box must be shown.
    for (const auto& [x, y, point] : {std::tuple{-47, kMax, -47}, {kMax, kMax, 1}, {kMin, kMin, 3}, {kMax, kMin, 0}}) {
        r.graph.ShowValueInfo(x, y, point, 37);
        EXPECT_TRUE(r.graph.ValueInfoShown());
    }
}

// Positions are rounded to the nearest int, clamped to the int range, and NaN becomes 0, as the
// rows show.
TEST(ExtremeInputs, MouseEventsAnywhereGiveCoordinatesWithinInt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    const struct {
        QPointF at;
        QPoint expected;
    } rows[] = {
        {{12.5, -12.5}, {13, -13}},
        {{3e9, -3e9}, {kMax, kMin}},
        {{nan, 7.0}, {0, 7}},
        {{inf, -inf}, {kMax, kMin}},
        {{2147483647.4, -2147483648.4}, {kMax, kMin}},
    };
    // The scripted dialogs hold no answers, so they cancel any input box a click might open.
    ScriptedGraphDialogs dialogs;
    TDraventoGraph graph;
    graph.SetDialogs(&dialogs);
    graph.SetMouseEdit(false);
    QSignalSpy down(&graph, &TDraventoGraph::OnMouseDown);
    QSignalSpy up(&graph, &TDraventoGraph::OnMouseUp);
    for (const auto& row : rows) {
        QMouseEvent press(QEvent::MouseButtonPress, row.at, row.at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, row.at, row.at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&graph, &press);
        QCoreApplication::sendEvent(&graph, &release);
        ASSERT_FALSE(down.isEmpty());
        ASSERT_FALSE(up.isEmpty());
        // Arguments 2 and 3 of both signals carry the x and y of the event.
        const QList<QVariant> pressed = down.takeLast();
        const QList<QVariant> released = up.takeLast();
        EXPECT_EQ(row.expected, QPoint(pressed[2].toInt(), pressed[3].toInt()));
        EXPECT_EQ(row.expected, QPoint(released[2].toInt(), released[3].toInt()));
    }
}

} // namespace Dravento
