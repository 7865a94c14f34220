// The control's own picture: the weight curve in its colours, and how the control paints it.
#include "GraphTestSupport.h"
#include "ImageComparison.h"
#include "RenderFrame.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// Whether the 7 x 7 square around (x, y) holds a pixel of `color`.
bool ColorNear(const QImage& image, int x, int y, QRgb color)
{
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == color)
                return true;
    return false;
}

} // namespace

TEST(Picture, WeightCurveShowsEachSeriesColourAtItsPoints)
{
    TDraventoGraph graph;
    ScriptedGraphDialogs dialogs;
    graph.SetDialogs(&dialogs);
    DrawWeightCurve(graph);
    ASSERT_TRUE(dialogs.messages.isEmpty());
    const QImage& picture = graph.Picture();
    ASSERT_EQ(QSize(329, 241), picture.size());
    const RenderFrame f = ComputeRenderFrame(graph.Data());
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 9; ++p) {
            const int x = f.PointX(p);
            const int y = f.ValueY(graph.Value(s, p));
            EXPECT_TRUE(ColorNear(picture, x, y, kSeriesColors[s - 1].rgb())) << "series " << s << " point " << p;
            EXPECT_EQ(qRgb(255, 255, 255), picture.pixel(x, y)) << "marker centre, series " << s << " point " << p;
        }
    // Nothing of a series colour lies right of the last point.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = f.PointX(9) + 5; x < picture.width(); ++x)
            ASSERT_NE(qRgb(0, 0, 255), picture.pixel(x, y)) << x << "," << y;
}

TEST(Picture, SameDataTwiceGivesTheSamePicture)
{
    TDraventoGraph graph;
    ScriptedGraphDialogs dialogs;
    graph.SetDialogs(&dialogs);
    DrawWeightCurve(graph);
    const QImage first = graph.Picture().copy();
    graph.DrawGraph();
    EXPECT_TRUE(SameImage(graph.Picture(), first));
}

// A new picture is white in every pixel until something draws on it, whatever the picture
// before it held: here the renders go to another canvas, so nothing does.
TEST(Picture, NewPictureIsWhiteUntilDrawnOn)
{
    TDraventoGraph graph;
    ScriptedGraphDialogs dialogs;
    graph.SetDialogs(&dialogs);
    DrawWeightCurve(graph);
    RecordingCanvas elsewhere;
    SetPictureCanvas(graph, &elsewhere);
    for (const QSize size : {QSize(329, 241), QSize(517, 303), QSize(1, 1)}) {
        graph.resize(size);
        graph.ResizeGraph();
        const QImage& picture = graph.Picture();
        ASSERT_EQ(size, picture.size());
        int others = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                others += picture.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(0, others) << size.width() << " x " << size.height();
    }
    EXPECT_FALSE(elsewhere.Calls().empty());
}

TEST(Picture, StretchScalesThePictureToTheControl)
{
    TDraventoGraph graph;
    graph.resize(120, 90);
    graph.ResizeGraph();
    graph.resize(240, 180);
    graph.SetStretch(true);
    const QImage shown = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(240, 180), shown.size());
    const QImage& picture = graph.Picture();
    int mismatches = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            mismatches += shown.pixel(2 * x + 1, 2 * y + 1) != picture.pixel(x, y);
    EXPECT_EQ(0, mismatches);
}

// Transparent, the control lets the window show where the picture has its background colour;
// on a dark window it shows a white panel there, so that its navy texts, black axes and blue
// curve keep the contrast they have on a light theme.
TEST(Picture, TransparentLeavesTheBackgroundColourUnpaintedOnALightPanel)
{
    const struct {
        const char* name;
        QColor window;
        QColor shownBehind;
    } rows[] = {
        {"light grey window", QColor(239, 239, 239), QColor(239, 239, 239)},
        {"bright green window", QColor(10, 200, 30), QColor(10, 200, 30)},
        {"dark theme's window", QColor(53, 53, 53), Qt::white},
        {"black window", Qt::black, Qt::white},
        {"dark blue window", QColor(20, 30, 90), Qt::white},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TDraventoGraph graph;
        QPalette palette = graph.palette();
        palette.setColor(QPalette::Window, row.window);
        graph.setPalette(palette);
        graph.setAutoFillBackground(true);
        DrawWeightCurve(graph);
        graph.SetTransparent(true);
        const QImage shown = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& picture = graph.Picture();
        const QRgb key = picture.pixel(0, picture.height() - 1);
        ASSERT_EQ(qRgb(255, 255, 255), key);
        int wrong = 0;
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb expected = picture.pixel(x, y) == key ? row.shownBehind.rgb() : picture.pixel(x, y);
                wrong += shown.pixel(x, y) != expected;
                drawn += picture.pixel(x, y) != key;
            }
        EXPECT_EQ(0, wrong);
        EXPECT_GT(drawn, 100);
    }
}

} // namespace Dravento
