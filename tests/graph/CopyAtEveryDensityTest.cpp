// The copied picture and the printed page at every screen density. One run of this program at
// ratio 1 writes what it copies and prints to a folder (KELMORA_DENSITY_REFERENCE, with
// KELMORA_DENSITY_WRITE=1); the runs at other densities (QT_SCALE_FACTOR, or the offscreen
// platform's three screens) compare what they copy and print with it, pixel for pixel. The
// reference comes from another process because what goes wrong at another density (the fonts
// the whole program resolves) would go wrong in a reference drawn in the same process too.
#include "DraventoGraph.h"
#include "GraphTestSupport.h"
#include "ImageComparison.h"
#include "GraphPrinting.h"
#include "QtCanvas.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Dravento {

namespace {

QString ReferenceFolder()
{
    return qEnvironmentVariable("KELMORA_DENSITY_REFERENCE");
}

bool Writing()
{
    return qEnvironmentVariable("KELMORA_DENSITY_WRITE") == QLatin1String("1");
}

// Writes `image` as the reference `name`, or compares it with the reference written before.
void WriteOrCompare(const QImage& image, const QString& name)
{
    ASSERT_FALSE(ReferenceFolder().isEmpty()) << "KELMORA_DENSITY_REFERENCE names no folder";
    const QString path = QDir(ReferenceFolder()).filePath(name + QStringLiteral(".png"));
    if (Writing()) {
        QDir().mkpath(ReferenceFolder());
        ASSERT_TRUE(image.save(path));
        return;
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "no reference " << path.toStdString() << ": the ratio-1 run writes it";
    EXPECT_TRUE(SameImage(image, reference));
}

// The charts compared: the program's weight curve, with and without the legend, and the
// control's own sample graph.
const struct {
    const char* name;
    std::function<void(TDraventoGraph&)> draw;
} kCharts[] = {
    {"weight-curve", [](TDraventoGraph& g) { DrawWeightCurve(g); }},
    {"weight-curve-with-legend",
     [](TDraventoGraph& g) {
         FeedCurve(g, QSize(420, 260), {64.0, {81.0, 54.0, 36.0, 18.0, 72.9, 72.0, 71.4, 70.8, 70.1}, 91.0}, true);
     }},
    {"sample-graph",
     [](TDraventoGraph& g) {
         g.resize(460, 330);
         g.ResizeGraph();
     }},
};

TEST(CopyAtEveryDensity, ClipboardHoldsTheRatioOnePictureOnEveryScreen)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        for (const auto& chart : kCharts) {
            SCOPED_TRACE(chart.name);
            TDraventoGraph graph;
            graph.setScreen(screen);
            graph.move(screen->geometry().topLeft() + QPoint(20, 20));
            graph.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
            chart.draw(graph);
            graph.CopyGraphToClipboard();
            const QImage copied = QGuiApplication::clipboard()->image();
            EXPECT_EQ(copied.devicePixelRatio(), 1.0);
            WriteOrCompare(copied.convertToFormat(QImage::Format_RGB32), QString::fromLatin1(chart.name));
        }
        if (Writing())
            break;  // one screen of ratio 1 is the reference
    }
}

TEST(CopyAtEveryDensity, PrintedPageIsTheSameAtEveryDensity)
{
    TDraventoGraph graph;
    DrawWeightCurve(graph);
    // A page at 150 dots per inch, drawn as the printer's painter draws it.
    QImage page = WhiteImage(1240, 1754);
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    {
        QtCanvas canvas(&page);
        PrintGraphOn(graph, canvas, page.size());
    }
    WriteOrCompare(page, QStringLiteral("printed-page"));
}

} // namespace

} // namespace Dravento
