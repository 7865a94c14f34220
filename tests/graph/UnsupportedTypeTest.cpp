// The message box of an unsupported graph type: the control shows the new frame behind it, and
// a resize of the owner while it is open during a print waits for the print's end.
#include "GraphTestSupport.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace Dravento {

namespace {

// Dialogs whose message box runs `whileOpen`, as a real box's event loop would run events.
class MessageDialogs : public GraphDialogs {
public:
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowMessage(const QString& text) override
    {
        messages << text;
        if (whileOpen)
            whileOpen();
    }
    std::function<void()> whileOpen;
    QStringList messages;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A 300 x 200 control whose message box is `dialogs`.
class UnsupportedGraphType : public testing::Test {
protected:
    UnsupportedGraphType()
    {
        graph.SetDialogs(&dialogs);
        graph.resize(300, 200);
    }
    MessageDialogs dialogs;
    TDraventoGraph graph;
};

} // namespace

TEST_F(UnsupportedGraphType, TheNewFrameIsPaintedBeforeTheMessageBoxOpens)
{
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    graph.ResizeGraph();
    PaintCounter counter;
    graph.installEventFilter(&counter);
    int paintsWhileOpen = -1;
    dialogs.whileOpen = [&] { paintsWhileOpen = counter.paints; };
    graph.SetGraphType(0);
    graph.DrawGraph();
    ASSERT_EQ(QStringList({QStringLiteral("DefaultGraphType not supported")}), dialogs.messages);
    EXPECT_GE(paintsWhileOpen, 1);
}

TEST_F(UnsupportedGraphType, AResizeDuringThePrintedBoxFitsThePictureAfterThePrint)
{
    graph.ResizeGraph();
    graph.SetGraphType(0);
    RecordingCanvas page;
    dialogs.whileOpen = [&] {
        dialogs.whileOpen = nullptr;
        graph.resize(400, 250);
        graph.ResizeGraph();  // what the owner's resize handler does
    };
    PrintGraphOn(graph, page, QSize(4000, 5000));

    // One erase of the page only: the resize did not render onto it.
    const auto rects = page.CallsOf(QStringLiteral("Rectangle"));
    int pageErases = 0;
    for (const CanvasCall& call : rects)
        if (call.args[0] == 0 && call.args[1] == 0)
            ++pageErases;
    EXPECT_EQ(1, pageErases);
    EXPECT_EQ(QSize(400, 250), graph.Picture().size());
    EXPECT_EQ(250 - 2 * graph.Data().PlotTop, graph.Data().PlotHeight);
    EXPECT_EQ(2, dialogs.messages.size());  // the page's render and the screen's after the print
}

} // namespace Dravento
