// The opt-in fit to the control's size: off, a resize changes nothing until the owner calls
// ResizeGraph; on, a resize draws what ResizeGraph and the last rendering operation draw.
#include "GraphTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// The main window's curve on a shown control of 329 x 241.
struct ShownCurve {
    ShownCurve()
    {
        graph.SetDialogs(&dialogs);
        graph.show();
        DrawWeightCurve(graph);
    }
    ScriptedGraphDialogs dialogs;
    TDraventoGraph graph;
};

} // namespace

TEST(FitToWidget, OffByDefaultAResizeKeepsThePicture)
{
    ShownCurve shown;
    EXPECT_FALSE(shown.graph.FitToWidget());
    const QImage before = shown.graph.Picture();
    shown.graph.resize(500, 300);
    EXPECT_TRUE(shown.graph.Picture() == before);
}

TEST(FitToWidget, OnAResizeDrawsAsResizeGraphAndTheLastOperation)
{
    struct Row {
        const char* name;
        void (*last)(TDraventoGraph&);
    };
    const Row rows[] = {
        {"DrawPresetLineGraph", [](TDraventoGraph& g) { g.DrawPresetLineGraph(); }},
        {"AutoScale", [](TDraventoGraph& g) { g.AutoScale(); }},
        {"DrawGraph after a type-5 render",
         [](TDraventoGraph& g) {
             g.SetGraphType(GraphTypePercentBars);
             g.DrawGraph();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShownCurve fitted;
        ShownCurve owned;
        fitted.graph.SetFitToWidget(true);
        row.last(fitted.graph);
        row.last(owned.graph);

        fitted.graph.resize(500, 300);
        owned.graph.resize(500, 300);
        owned.graph.ResizeGraph();
        row.last(owned.graph);

        EXPECT_EQ(QSize(500, 300), fitted.graph.Picture().size());
        EXPECT_TRUE(fitted.graph.Picture() == owned.graph.Picture());
        EXPECT_EQ(owned.graph.Data().YStep, fitted.graph.Data().YStep);
        EXPECT_EQ(owned.graph.LastRenderScale().YStep, fitted.graph.LastRenderScale().YStep);
    }
}

} // namespace Dravento
