// The chart on screens of several densities: the offscreen platform gets three screens, of
// device pixel ratio 1, 1.5 and 2 (ThreeDensityScreens.json). The logical picture stays the
// one drawn at ratio 1; the screen shows the same drawing at its own ratio.
#include "DraventoGraph.h"
#include "GraphTestSupport.h"
#include "QtCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Dravento {

namespace {

QScreen* ScreenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    ADD_FAILURE() << "no screen of ratio " << ratio << ": is the platform's configuration file given?";
    return QGuiApplication::primaryScreen();
}

// A chart as its own window on `screen`, shown, with the program's weight curve drawn.
struct ShownGraph {
    explicit ShownGraph(QScreen* screen)
    {
        graph.setScreen(screen);
        graph.move(screen->geometry().topLeft() + QPoint(20, 20));
        graph.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&graph));
        DrawWeightCurve(graph);
    }
    TDraventoGraph graph;
};

// The same chart never shown: drawn as at ratio 1 before any screen took part.
QImage LogicalReference()
{
    TDraventoGraph graph;
    EXPECT_EQ(graph.devicePixelRatioF(), 1.0);
    DrawWeightCurve(graph);
    return graph.Picture();
}

QSize PixelsAt(QSize logical, qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}

// The share of logical pixels whose colour the shown picture has at the pixel's centre.
double ShareMatchingAtCentres(const QImage& logical, const QImage& shown)
{
    const qreal ratio = shown.devicePixelRatio();
    int same = 0;
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x)
            same += logical.pixel(x, y) == shown.pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
    return static_cast<double>(same) / (logical.width() * logical.height());
}

TEST(ScreenDensity, ShowsTheDrawingAtTheScreensRatioAndKeepsTheLogicalPicture)
{
    const QImage reference = LogicalReference();
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        ShownGraph shown(ScreenOfRatio(ratio));
        const TDraventoGraph& graph = shown.graph;
        ASSERT_EQ(graph.devicePixelRatioF(), ratio);
        EXPECT_TRUE(graph.Picture() == reference) << "the logical picture is the one drawn at ratio 1";

        const QImage& screen = graph.ShownPicture();
        EXPECT_EQ(screen.size(), PixelsAt(reference.size(), ratio));
        EXPECT_EQ(screen.devicePixelRatio(), ratio);
        if (ratio == 1.0)
            continue;
        // Drawn at the ratio, not enlarged: the same picture where shapes lie, finer in the texts.
        EXPECT_GT(ShareMatchingAtCentres(reference, screen), 0.98);
        const QImage enlarged = reference.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_FALSE(screen.convertToFormat(enlarged.format()) == enlarged);

        shown.graph.CopyGraphToClipboard();
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), reference.size()) << "the copy is the logical picture";
    }
}

TEST(ScreenDensity, DrawsAgainWhenTheWindowMovesToAScreenOfAnotherRatio)
{
    ShownGraph onRatio2(ScreenOfRatio(2));
    const QImage drawnAt2 = onRatio2.graph.ShownPicture();

    ShownGraph moved(ScreenOfRatio(1));
    const QImage logical = moved.graph.Picture();
    EXPECT_EQ(moved.graph.ShownPicture().cacheKey(), moved.graph.Picture().cacheKey()) << "the logical picture itself";

    moved.graph.windowHandle()->setScreen(ScreenOfRatio(2));
    moved.graph.move(ScreenOfRatio(2)->geometry().topLeft() + QPoint(20, 20));
    // At once an enlarged copy, then the render queued by the move makes it sharp.
    QTRY_VERIFY(moved.graph.ShownPicture().devicePixelRatio() == 2.0 && moved.graph.ShownPicture() == drawnAt2);
    EXPECT_TRUE(moved.graph.Picture() == logical) << "the render drew the same logical picture";

    moved.graph.windowHandle()->setScreen(ScreenOfRatio(1));
    QTRY_COMPARE(moved.graph.devicePixelRatioF(), 1.0);
    EXPECT_EQ(moved.graph.ShownPicture().cacheKey(), moved.graph.Picture().cacheKey()) << "the logical picture itself";
}

TEST(ScreenDensity, ValueBoxAppearsWhereTheMouseIsOnBothPictures)
{
    ShownGraph shown(ScreenOfRatio(2));
    TDraventoGraph& graph = shown.graph;
    const QImage logicalBefore = graph.Picture();
    const QImage screenBefore = graph.ShownPicture();
    const GraphData& data = graph.Data();
    const QPoint inPlot(data.PlotLeft + data.PlotWidth / 2, data.PlotTop + data.PlotHeight / 2);
    QTest::mousePress(&graph, Qt::LeftButton, {}, inPlot);

    // The box changes the same logical pixels on both pictures, at their own densities.
    const QImage& logical = graph.Picture();
    const QImage& screen = graph.ShownPicture();
    const auto centre = [](int x, int y) { return QPoint(2 * x + 1, 2 * y + 1); };
    int changed = 0, followed = 0, changedElsewhere = 0;
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            if (logical.pixel(x, y) != logicalBefore.pixel(x, y)) {
                ++changed;
                followed += screen.pixel(centre(x, y)) == logical.pixel(x, y);
            } else {
                changedElsewhere += screen.pixel(centre(x, y)) != screenBefore.pixel(centre(x, y));
            }
        }
    ASSERT_GT(changed, 100) << "no value box";
    EXPECT_GT(followed, changed * 3 / 4) << "the box is drawn at the same place on the screen's picture";
    EXPECT_LT(changedElsewhere, changed / 10);
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, inPlot);
}

// The ink of `image` (anything not white) cut to its bounding box: the shape without its place.
QImage InkShape(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

// At a ratio with a fraction the same shape drawn at different places gets the same device
// pixels: a line of width 1 is everywhere equally thick, every marker has one shape.
TEST(ScreenDensity, EqualShapesGetEqualPixelsAtFractionalRatios)
{
    const struct {
        const char* name;
        std::function<void(Canvas&, QPoint)> draw;
    } cases[] = {
        {"dotted grid line",
         [](Canvas& c, QPoint at) {
             c.SetPenStyle(PenStyle::Dot);
             c.MoveTo(at.x(), at.y());
             c.LineTo(at.x() + 30, at.y());
         }},
        {"vertical line",
         [](Canvas& c, QPoint at) {
             c.MoveTo(at.x(), at.y());
             c.LineTo(at.x(), at.y() + 20);
         }},
        {"thick curve segment",
         [](Canvas& c, QPoint at) {
             c.SetPenWidth(3);
             c.MoveTo(at.x(), at.y());
             c.LineTo(at.x() + 12, at.y() + 5);
         }},
        {"diamond marker",
         [](Canvas& c, QPoint at) {
             const QPoint corners[] = {at + QPoint(0, -3), at + QPoint(3, 0), at + QPoint(0, 3), at + QPoint(-3, 0)};
             c.Polygon(corners);
         }},
        {"framed box", [](Canvas& c, QPoint at) { c.Rectangle(at.x(), at.y(), at.x() + 9, at.y() + 7); }},
    };
    for (const qreal ratio : {1.25, 1.5}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(ratio));
            QImage first;
            for (int shift = 0; shift < 4; ++shift) {
                QImage image = WhiteImage(static_cast<int>(60 * ratio), static_cast<int>(50 * ratio));
                image.setDevicePixelRatio(ratio);
                {
                    QtCanvas canvas(&image);
                    canvas.SetPenColor(Qt::black);
                    canvas.SetBrushColor(Qt::red);
                    row.draw(canvas, QPoint(10 + shift, 10 + shift));
                }
                const QImage shape = InkShape(image);
                if (shift == 0)
                    first = shape;
                else
                    EXPECT_TRUE(shape == first) << "moved by " << shift << " logical pixels";
            }
        }
    }
}

// Each primitive drawn at ratio 2 covers, with its 2 x 2 device pixels, exactly the pixels
// it covers at ratio 1.
TEST(ScreenDensity, PrimitivesCoverTheSamePixelsAtRatioTwo)
{
    const struct {
        const char* name;
        std::function<void(Canvas&)> draw;
    } cases[] = {
        {"rectangle", [](Canvas& c) { c.Rectangle(3, 4, 17, 12); }},
        {"horizontal and vertical lines",
         [](Canvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(18, 3);
             c.LineTo(18, 15);
         }},
        {"dotted line",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dot);
             c.MoveTo(1, 9);
             c.LineTo(19, 9);
         }},
        {"polygon with straight sides",
         [](Canvas& c) {
             const QPoint corners[] = {{4, 4}, {15, 4}, {15, 13}, {4, 13}};
             c.Polygon(corners);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QImage atOne = WhiteImage(20, 16);
        QImage atTwo = WhiteImage(40, 32);
        atTwo.setDevicePixelRatio(2);
        for (QImage* image : {&atOne, &atTwo}) {
            QtCanvas canvas(image);
            canvas.SetPenColor(Qt::black);
            canvas.SetBrushColor(Qt::red);
            row.draw(canvas);
        }
        int different = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x)
                different += atTwo.pixel(x, y) != atOne.pixel(x / 2, y / 2);
        EXPECT_EQ(different, 0);
    }
}

} // namespace

// A move to a screen of another ratio draws the picture shown again and nothing more: no
// message box of an unsupported type shows again, and the scale a type-5 render saved stays.
TEST(ScreenDensity, MoveToAnotherRatioRedrawsWithoutTheRendersSideEffects)
{
    for (const int type : {GraphTypePercentBars, 12}) {
        SCOPED_TRACE(type);
        ShownGraph moved(ScreenOfRatio(1));
        ScriptedGraphDialogs dialogs;
        moved.graph.SetDialogs(&dialogs);
        WritableRecord(moved.graph).GraphType = type;
        moved.graph.DrawGraph();
        const SavedScale saved = moved.graph.LastRenderScale();
        const GraphData data = moved.graph.Data();
        const QStringList messages = dialogs.messages;

        moved.graph.windowHandle()->setScreen(ScreenOfRatio(2));
        moved.graph.move(ScreenOfRatio(2)->geometry().topLeft() + QPoint(20, 20));
        QTRY_VERIFY(moved.graph.ShownPicture().devicePixelRatio() == 2.0);
        QCoreApplication::processEvents();  // runs the redraw that the move queued

        EXPECT_EQ(messages, dialogs.messages);
        EXPECT_EQ(saved.YStep, moved.graph.LastRenderScale().YStep);
        EXPECT_EQ(saved.YLegendCount, moved.graph.LastRenderScale().YLegendCount);
        EXPECT_EQ(saved.YZeroOffset, moved.graph.LastRenderScale().YZeroOffset);
        EXPECT_EQ(data.YStep, moved.graph.Data().YStep);
        EXPECT_EQ(data.YZeroOffset, moved.graph.Data().YZeroOffset);
        moved.graph.SetDialogs(nullptr);
    }
}

} // namespace Dravento
