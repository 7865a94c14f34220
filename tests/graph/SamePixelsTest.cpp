// The control's drawing (fast canvas, calls kept until the picture is looked at) gives exactly
// the pixels of the straightforward drawing of the same calls (ReferenceCanvas.h).
#include "GraphTestSupport.h"
#include "ImageComparison.h"
#include "ReferenceCanvas.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace Dravento {

namespace {

// The same calls on the control's canvas and on the reference, each on a white image.
::testing::AssertionResult SameOnBothCanvases(QSize size, const std::function<void(Canvas&)>& calls)
{
    QImage fast = WhiteImage(size.width(), size.height());
    QImage reference = fast.copy();
    {
        QtCanvas canvas(&fast);
        calls(canvas);
    }
    {
        ReferenceCanvas canvas(&reference);
        calls(canvas);
    }
    return SameImage(fast, reference);
}

const QColor kHalfRed(255, 0, 0, 128);

TEST(SamePixels, LinesOfEveryWidthAndStyleAnywhere)
{
    struct Row {
        const char* name;
        int width;
        PenStyle style;
        QColor color;
    };
    const Row rows[] = {
        {"one pixel", 1, PenStyle::Solid, kBlue},   {"thick line", 3, PenStyle::Solid, kLime},
        {"two pixels", 2, PenStyle::Solid, kRed},   {"wide", 7, PenStyle::Solid, kBlack},
        {"dotted thick", 3, PenStyle::Dot, kBlue},  {"dotted", 1, PenStyle::Dot, kRed},
        {"see-through", 3, PenStyle::Solid, kHalfRed},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(SameOnBothCanvases(QSize(120, 90), [&](Canvas& c) {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> x(-15, 135), y(-15, 105), step(-12, 12);
            c.SetPenColor(row.color);
            c.SetBrushColor(kWhite);
            c.SetPenStyle(row.style);
            c.SetPenWidth(row.width);
            // Separate segments, some across the edges, some of one point only.
            for (int i = 0; i < 150; ++i) {
                c.MoveTo(x(random), y(random));
                c.LineTo(i % 10 == 0 ? c.State().penPos.x() : x(random), i % 10 == 0 ? c.State().penPos.y() : y(random));
            }
            // Connected runs of short segments, the pen width switched back and forth between
            // them as ThickLineTo does.
            c.MoveTo(60, 45);
            for (int i = 0; i < 200; ++i) {
                const QPoint p = c.State().penPos;
                c.SetPenWidth(row.width);
                c.LineTo(std::clamp(p.x() + step(random), -5, 125), std::clamp(p.y() + step(random), -5, 95));
                c.SetPenWidth(1);
                c.SetPenWidth(row.width);
            }
        })) << row.name;
    }
}

TEST(SamePixels, MarkersAndPolygonsAnywhere)
{
    struct Row {
        const char* name;
        int penWidth;
        QColor pen;
        QColor brush;
    };
    const Row rows[] = {
        {"marker outline", 1, kBlue, kWhite},
        {"one colour", 1, kRed, kRed},
        {"thick outline", 3, kLime, kWhite},
        {"see-through fill", 1, kBlue, kHalfRed},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(SameOnBothCanvases(QSize(80, 60), [&](Canvas& c) {
            c.SetPenColor(row.pen);
            c.SetBrushColor(row.brush);
            c.SetPenWidth(row.penWidth);
            // Diamonds of every usual size, at every position, across the edges too.
            for (int m = 0; m <= 6; ++m)
                for (int y = -4; y <= 64; y += 5)
                    for (int x = -4 + m; x <= 84; x += 7) {
                        const std::array<QPoint, 4> diamond{QPoint(x, y - m), QPoint(x + m, y), QPoint(x, y + m),
                                                            QPoint(x - m, y)};
                        c.Polygon(diamond);
                    }
            const std::array<QPoint, 3> triangle{QPoint(10, 10), QPoint(30, 12), QPoint(12, 40)};
            c.Polygon(triangle);
            const std::array<QPoint, 4> large{QPoint(-50, 5), QPoint(150, 8), QPoint(140, 50), QPoint(-40, 55)};
            c.Polygon(large);
            std::array<QPoint, 10> star;
            for (int i = 0; i < 10; ++i)
                star[std::size_t(i)] = QPoint(40 + int(std::lround((i % 2 ? 8 : 20) * std::cos(i * 0.628))),
                                              30 + int(std::lround((i % 2 ? 8 : 20) * std::sin(i * 0.628))));
            c.Polygon(star);
        })) << row.name;
    }
}

// Texts in the family alone, with characters only another family has (★), and with none any
// installed family has: measured and drawn as the plain drawing does, in every size.
TEST(SamePixels, TextsWithCharactersFromOtherFamilies)
{
    const QString texts[] = {QStringLiteral("Poids 84,5 kg"), QStringLiteral("★ objectif"),
                             QStringLiteral("a → b ★"), QString(QChar(0x6E29)) + QChar(0x5EA6),
                             QStringLiteral("Série é€"), QString()};
    for (const int size : {6, 9, 16}) {
        EXPECT_TRUE(SameOnBothCanvases(QSize(220, 160), [&](Canvas& c) {
            c.SetFont(QStringLiteral("Arial"), size, kBlue);
            int y = 2;
            for (const QString& text : texts) {
                // Centred on x = 110, as the frame's labels are: the width decides where.
                c.TextOut(110 - c.TextWidth(text) / 2, y, text);
                y += c.TextHeight(text) + 2;
            }
        })) << size;
    }
}

// Series values of each shape the component draws: the sample curves, a full 100 x 100 array,
// and values below zero.
enum class Values { Sample, Full, Negative };

void Fill(TDraventoGraph& graph, Values values)
{
    if (values == Values::Sample)
        return;  // the control's own sample graph
    graph.ClearGraph();
    const int series = values == Values::Full ? 100 : 4;
    const int points = values == Values::Full ? 100 : 12;
    for (int s = 1; s <= series; ++s)
        for (int p = 1; p <= points; ++p)
            graph.SetValue(s, p, 50.0 + 40.0 * std::sin(s * 0.3 + p * 0.1) - (values == Values::Negative ? 45.0 : 0.0));
    graph.SetHeader(QStringLiteral("Jean Dupont"));
}

// A control drawing as usual beside one drawing straight on a reference image.
struct TwinGraphs {
    explicit TwinGraphs(QSize size) : referenceImage(WhiteImage(size.width(), size.height()))
    {
        for (TDraventoGraph* g : {&graph, &reference}) {
            g->SetDialogs(&dialogs);
            g->resize(size);
        }
        SetPictureCanvas(reference, &referenceCanvas);
        Both([](TDraventoGraph& g) { g.ResizeGraph(); });
    }
    void Both(const std::function<void(TDraventoGraph&)>& operation)
    {
        operation(graph);
        operation(reference);
    }
    ::testing::AssertionResult Same()
    {
        const GraphData& a = graph.Data();
        const GraphData& b = reference.Data();
        if (a.PlotTop != b.PlotTop || a.PlotHeight != b.PlotHeight || a.YStep != b.YStep ||
            a.YLegendCount != b.YLegendCount || a.YZeroOffset != b.YZeroOffset ||
            graph.LastRenderScale().YStep != reference.LastRenderScale().YStep)
            return ::testing::AssertionFailure() << "the data record differs";
        return SameImage(graph.Picture(), referenceImage);
    }

    ScriptedGraphDialogs dialogs;
    TDraventoGraph graph;
    TDraventoGraph reference;
    QImage referenceImage;
    ReferenceCanvas referenceCanvas{&referenceImage};
};

TEST(SamePixels, EveryGraphTypeOnThePicture)
{
    for (const Values values : {Values::Sample, Values::Full, Values::Negative})
        for (int type = 1; type <= 9; ++type) {
            TwinGraphs twins(QSize(400, 300));
            twins.Both([&](TDraventoGraph& g) {
                Fill(g, values);
                g.SetDefaultGraphType(type);
                g.AutoScale();
            });
            EXPECT_TRUE(twins.Same()) << "type " << type << ", values " << int(values);
        }
}

// A render's pixels, and the canvas state it leaves, owe nothing to the canvas state before
// it but the one-pixel solid pen, which every drawing step leaves behind: a render kept for
// later may replace one still waiting without running it first.
TEST(SamePixels, ARenderOwesNothingToTheCanvasStateBeforeIt)
{
    CanvasState odd;
    odd.fontName = QStringLiteral("Courier New");
    odd.fontSize = 30;
    odd.fontColor = kRed;
    odd.brushColor = kHalfRed;
    odd.penColor = kLime;
    odd.penPos = QPoint(77, 33);
    for (const bool legend : {true, false})
        for (int type = 1; type <= 9; ++type) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", legend " << legend);
            QImage pictures[2] = {WhiteImage(400, 300), WhiteImage(400, 300)};
            CanvasState after[2];
            for (int run = 0; run < 2; ++run) {
                ScriptedGraphDialogs dialogs;
                TDraventoGraph graph;
                graph.SetDialogs(&dialogs);
                graph.resize(400, 300);
                QtCanvas canvas(&pictures[run]);
                SetPictureCanvas(graph, &canvas);
                graph.ResizeGraph();
                Fill(graph, Values::Negative);
                graph.SetShowLegend(legend);
                graph.SetDefaultGraphType(type);
                if (run == 1)
                    canvas.SetState(odd);
                graph.AutoScale();
                canvas.Finish();
                after[run] = canvas.State();
            }
            EXPECT_TRUE(SameImage(pictures[0], pictures[1]));
            EXPECT_EQ(after[0].fontName, after[1].fontName);
            EXPECT_EQ(after[0].fontSize, after[1].fontSize);
            EXPECT_EQ(after[0].fontColor, after[1].fontColor);
            EXPECT_EQ(after[0].brushColor, after[1].brushColor);
            EXPECT_EQ(after[0].penColor, after[1].penColor);
            EXPECT_EQ(after[0].penPos, after[1].penPos);
            EXPECT_EQ(after[1].penWidth, 1);
            EXPECT_EQ(after[1].penStyle, PenStyle::Solid);
        }
}

TEST(SamePixels, WeightCurveAndItsUpdates)
{
    TwinGraphs twins(QSize(329, 241));
    twins.Both([](TDraventoGraph& g) { DrawWeightCurve(g); });
    EXPECT_TRUE(twins.Same()) << "the curve";
    // Two updates in a row with a resize between them, then a value box, each looked at only
    // at the end.
    twins.Both([](TDraventoGraph& g) {
        FeedCurve(g, QSize(300, 200), {60.0, {80, 79, 78, 0, 0, 0, 0, 0, 0}, 70.0}, false);
        FeedCurve(g, QSize(329, 241), {62.0, {75, 74, 73, 72, 0, 0, 0, 0, 0}, 78.0}, true);
    });
    EXPECT_TRUE(twins.Same()) << "after two updates";
    twins.Both([](TDraventoGraph& g) { g.ShowValueInfo(120, 60, 3, 0); });
    EXPECT_TRUE(twins.Same()) << "with the value box";
}

TEST(SamePixels, ARenderThatErasesOnlyPartOfThePictureLeavesTheRestAsItWas)
{
    TwinGraphs twins(QSize(329, 241));
    twins.Both([](TDraventoGraph& g) { DrawWeightCurve(g); });
    // The erase covers 3 x PlotLeft + PlotWidth + LegendWidth: here far less than the picture.
    twins.Both([](TDraventoGraph& g) {
        g.SetLegendWidth(0);
        WritableRecord(g).PlotLeft = 10;
        WritableRecord(g).PlotWidth = 60;
        g.SetValue(2, 5, 90.0);
        g.DrawGraph();
    });
    EXPECT_TRUE(twins.Same());
}

TEST(SamePixels, ColoursAreThoseOfTheSchemeFileWhenTheRenderRan)
{
    TempSchemeFile scheme("[Scheme1]\r\n2=clRed\r\n");
    TwinGraphs twins(QSize(329, 241));
    twins.Both([&](TDraventoGraph& g) {
        g.SetSchemeFileName(scheme.Path());
        DrawWeightCurve(g);
    });
    scheme.Write("[Scheme1]\r\n2=clYellow\r\n");
    EXPECT_TRUE(twins.Same());
}

// Dialogs that take a copy of the picture when the message shows.
class PictureAtMessage : public ScriptedGraphDialogs {
public:
    std::function<QImage()> look;
    QImage seen;
    void ShowMessage(const QString& text) override
    {
        ScriptedGraphDialogs::ShowMessage(text);
        seen = look();
    }
};

TEST(SamePixels, TheFrameIsOnThePictureWhenTheUnsupportedTypeMessageShows)
{
    TwinGraphs twins(QSize(329, 241));
    PictureAtMessage fastDialogs, referenceDialogs;
    fastDialogs.look = [&] { return twins.graph.Picture().copy(); };
    referenceDialogs.look = [&] { return twins.referenceImage.copy(); };
    twins.graph.SetDialogs(&fastDialogs);
    twins.reference.SetDialogs(&referenceDialogs);
    twins.Both([](TDraventoGraph& g) {
        g.SetDefaultGraphType(12);
        g.AutoScale();
    });
    ASSERT_EQ(fastDialogs.messages, QStringList{QStringLiteral("DefaultGraphType not supported")});
    EXPECT_TRUE(SameImage(fastDialogs.seen, referenceDialogs.seen));
}

TEST(SamePixels, PrinterPage)
{
    const QSize page(850, 1100);
    for (const Values values : {Values::Sample, Values::Full}) {
        TDraventoGraph graph;
        ScriptedGraphDialogs dialogs;
        graph.SetDialogs(&dialogs);
        graph.resize(329, 241);
        graph.ResizeGraph();
        Fill(graph, values);
        graph.SetDefaultGraphType(7);
        graph.AutoScale();
        QImage fast = WhiteImage(page.width(), page.height());
        QImage reference = fast.copy();
        {
            QPainter painter(&fast);
            QtCanvas canvas(&painter);
            PrintGraphOn(graph, canvas, page);
        }
        {
            QPainter painter(&reference);
            ReferenceCanvas canvas(&painter);
            PrintGraphOn(graph, canvas, page);
        }
        EXPECT_TRUE(SameImage(fast, reference)) << "values " << int(values);
    }
}

} // namespace

} // namespace Dravento
