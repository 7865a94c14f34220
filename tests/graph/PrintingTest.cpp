// Printing on one page laid out for it, and the clipboard copy of the picture.
#include "GraphIoSupport.h"
#include "GraphPrinting.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Dravento {

namespace {

// The plot rectangle and legend width of the control.
PrintLayout LayoutOf(const TDraventoGraph& graph)
{
    const GraphData& d = graph.Data();
    return {d.PlotLeft, d.PlotTop, d.PlotWidth, d.PlotHeight, graph.LegendWidth()};
}

void ExpectLayout(const PrintLayout& expected, const PrintLayout& actual)
{
    EXPECT_EQ(expected.PlotLeft, actual.PlotLeft);
    EXPECT_EQ(expected.PlotTop, actual.PlotTop);
    EXPECT_EQ(expected.PlotWidth, actual.PlotWidth);
    EXPECT_EQ(expected.PlotHeight, actual.PlotHeight);
    EXPECT_EQ(expected.LegendWidth, actual.LegendWidth);
}

// A canvas whose text output fails, standing in for a render that fails half-way.
class FailingCanvas : public RecordingCanvas {
public:
    void TextOut(int, int, const QString&) override { throw std::runtime_error("page lost"); }
};

// The three-series curve on the control's real picture, with a screen plot 360 wide and a
// legend 150 wide.
class GraphPrinting : public ::testing::Test {
protected:
    GraphPrinting()
    {
        graph.SetDialogs(&dialogs);
        DrawThreeFlatSeries(graph);
        WritableRecord(graph).PlotWidth = 360;
        graph.DrawGraph();
        screen = LayoutOf(graph);
        picture = graph.Picture().copy();
    }
    void ExpectScreenBack()
    {
        ExpectLayout(screen, LayoutOf(graph));
        EXPECT_FALSE(graph.Printing());
        EXPECT_EQ(picture, graph.Picture()) << "the screen picture is untouched";
    }

    ScriptedGraphDialogs dialogs;
    TDraventoGraph graph;
    PrintLayout screen;
    QImage picture;
};

} // namespace

TEST(PrintLayout, PageValues)
{
    const struct {
        const char* name;
        int legendWidth, plotWidth, pageWidth, pageHeight;
        PrintLayout page;
    } rows[] = {
        // Legend Round(1411.76) = 1412; plot width Round(3105.6) - 384; height 4950 limited to the width.
        {"portrait 4800 x 6600", 150, 360, 4800, 6600, {384, 660, 2722, 2722, 1412}},
        // Legend Round(1941.18) = 1941; width Round(4270.8) - 528 = 3743 exceeds 0.75 x 4800.
        {"landscape 6600 x 4800", 150, 360, 6600, 4800, {528, 480, 3743, 3600, 1941}},
        {"widths adding up to 0: no legend", 100, -100, 4800, 6600, {384, 660, 4416, 4416, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectLayout(row.page, ComputePrintLayout(row.legendWidth, row.plotWidth, row.pageWidth, row.pageHeight));
    }
}

TEST_F(GraphPrinting, RendersThePageLayoutOnThePageCanvasOnly)
{
    RecordingCanvas page;
    PrintGraphOn(graph, page, QSize(4800, 6600));

    // The erased area 3 x 384 + 2722 + 1412 by 5 x 660 + 2722 carries all five page values.
    const std::vector<CanvasCall> boxes = page.CallsOf(QStringLiteral("Rectangle"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ((std::vector<int>{0, 0, 5286, 6022}), boxes[0].args);
    // The y axis starts at the page's plot corner: the plot top is not fitted to the header font.
    const std::vector<CanvasCall> moves = page.CallsOf(QStringLiteral("MoveTo"));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ((std::vector<int>{384, 660}), moves[0].args);
    // Header centred at 384 + Round(2722 / 2), its top 12 + 2 above the plot, plus 1.
    const std::vector<CanvasCall> header = TextCalls(page, QStringLiteral("Jean Dupont"));
    ASSERT_EQ(1u, header.size());
    EXPECT_EQ((std::vector<int>{1745 - 33, 660 - 14 + 1}), header[0].args);
    // The curve itself went to the page: 9 markers for each of the 3 series.
    EXPECT_EQ(27u, page.CallsOf(QStringLiteral("Polygon")).size());

    ExpectScreenBack();
}

TEST_F(GraphPrinting, FailedRenderStillRestoresTheScreen)
{
    FailingCanvas page;
    EXPECT_THROW(PrintGraphOn(graph, page, QSize(4800, 6600)), std::runtime_error);
    ExpectScreenBack();

    // Screen drawing goes on on the picture, in screen coordinates.
    WritableRecord(graph).Header = "Après";
    graph.DrawGraph();
    EXPECT_NE(picture, graph.Picture());
    ExpectLayout(screen, LayoutOf(graph));
}

TEST_F(GraphPrinting, JobThatCannotStartChangesNothing)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/courbe.pdf"));
    EXPECT_FALSE(graph.PrintGraph(printer));
    ExpectScreenBack();
}

TEST_F(GraphPrinting, PdfPageHoldsTheCurve)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("courbe.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(graph.PrintGraph(printer));
    ExpectScreenBack();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed: the page was not looked at";
    const QString prefix = dir.filePath(QStringLiteral("page"));
    ASSERT_EQ(0, QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf, prefix}));
    EXPECT_FALSE(QFile::exists(prefix + QStringLiteral("-2.png"))) << "one page";
    const QImage png(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_LT(png.width(), png.height()) << "an A4 portrait page";
    // Each series runs as a line across the plot, a third of the page wide at least; the
    // header and labels stand in navy.
    const struct {
        const char* name;
        QRgb color;
    } series[] = {{"lime", qRgb(0, 255, 0)}, {"blue", qRgb(0, 0, 255)}, {"red", qRgb(255, 0, 0)}};
    for (const auto& s : series) {
        SCOPED_TRACE(s.name);
        int left = png.width(), right = -1;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if (png.pixel(x, y) == s.color) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GT(right - left, png.width() / 3);
    }
    int navy = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor c = png.pixelColor(x, y);
            navy += c.blue() > 60 && c.red() < 60 && c.green() < 60;
        }
    EXPECT_GT(navy, 20);
}

TEST_F(GraphPrinting, ClipboardHoldsThePictureAsLastRenderedOnScreen)
{
    RecordingCanvas page;
    PrintGraphOn(graph, page, QSize(4800, 6600));  // a page render never reaches the picture
    graph.CopyGraphToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(picture.size(), copied.size());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
}

} // namespace Dravento
