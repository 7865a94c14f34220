// Saving the chart to files: PNG as the picture shows it, SVG and PDF as vectors on a page of
// the size asked for, with the screen's layout and picture left as they were.
#include "GraphTestSupport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// A control of 420 x 260 with three series, its legends and headers drawn as bars.
struct SalesGraph {
    // Sets the dialogs first, clears the control's own sample values, fills three series of four
    // points, then lays the plot out for 420 x 260 and scales it, so each test starts from a drawn
    // picture.
    SalesGraph()
    {
        graph.SetDialogs(&dialogs);
        graph.resize(420, 260);
        graph.ClearGraph();
        const double sales[3][4] = {{12, 15, 11, 18}, {8, 9, 13, 12}, {5, 7, 6, 9}};
        const char* legends[3] = {"Nord", "Sud", "Ouest"};
        // Series and points count from 1 while the arrays count from 0: SetValue(2, 3, …) takes
        // sales[1][2], which is 13.
        for (int s = 1; s <= 3; ++s) {
            graph.SetSeriesLegend(s, QString::fromUtf8(legends[s - 1]));
            for (int p = 1; p <= 4; ++p)
                graph.SetValue(s, p, sales[s - 1][p - 1]);
        }
        graph.SetHeader(QStringLiteral("Ventes"));
        graph.SetXAxisHeader(QStringLiteral("Trimestre"));
        graph.ResizeGraph();
        graph.AutoScale();
    }
    ScriptedGraphDialogs dialogs;
    TDraventoGraph graph;
};

// The standard output of `program` with `arguments`; empty when it fails.
QString OutputOf(const QString& program, const QStringList& arguments)
{
    // A program that is missing, that runs past 30 s or that exits non-zero gives an empty string,
    // so the callers' checks fail and print that empty output.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The header and the x-axis header, each drawn as one text.
const QStringList kTexts{QStringLiteral("Ventes"), QStringLiteral("Trimestre")};

} // namespace

TEST(SaveGraph, PngHoldsThePicturesPixels)
{
    SalesGraph s;
    QTemporaryDir dir;
    // The upper-case suffix checks that the format is chosen from the suffix whatever its case.
    const QString path = dir.filePath(QStringLiteral("ventes.PNG"));
    ASSERT_TRUE(s.graph.SaveGraph(path));
    const QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(s.graph.Picture().size(), saved.size());
    // Both sides are converted to RGB32, so a difference only in pixel format, such as an alpha
    // channel in the file, does not count.
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == s.graph.Picture().convertToFormat(QImage::Format_RGB32));
}

TEST(SaveGraph, SvgParsesAtTheSizeGivenAndShowsTheChartsTexts)
{
    SalesGraph s;
    // Kept so the test can check afterwards that saving at another size left the screen's layout
    // and picture untouched.
    const GraphData before = s.graph.Data();
    const QImage pictureBefore = s.graph.Picture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ventes.svg"));
    ASSERT_TRUE(s.graph.SaveGraph(path, QSize(900, 600)));

    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    // The view box takes the size asked for, 900 x 600, not the control's 420 x 260.
    EXPECT_EQ(QRectF(0, 0, 900, 600), svg.viewBoxF());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString& text : kTexts)
        EXPECT_TRUE(content.contains(QStringLiteral(">") + text + QStringLiteral("<"))) << text.toStdString();
    EXPECT_FALSE(content.contains(QStringLiteral("<image"))) << "drawn as vectors, not as a picture";

    EXPECT_EQ(before.PlotLeft, s.graph.Data().PlotLeft);
    EXPECT_EQ(before.PlotWidth, s.graph.Data().PlotWidth);
    EXPECT_EQ(before.PlotTop, s.graph.Data().PlotTop);
    EXPECT_TRUE(pictureBefore == s.graph.Picture()) << "the screen's picture stays";
}

TEST(SaveGraph, PdfHasOnePageWithTheChartsTexts)
{
    SalesGraph s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ventes.pdf"));
    ASSERT_TRUE(s.graph.SaveGraph(path, QSize(800, 600)));

    const QString info = OutputOf(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // Pixels become points at a factor of 3/4: 800 x 600 gives 600 x 450.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+600 x 450 pts")))) << info.toStdString();
    // The argument "-" makes pdftotext write to standard output, which OutputOf reads.
    const QString text = OutputOf(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& expected : kTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

TEST(SaveGraph, UnknownSuffixEmptySizeOrUnwritableFileSaveNothing)
{
    SalesGraph s;
    QTemporaryDir dir;
    // Each of these fails in a different way: an unknown suffix, no suffix, a zero width and a
    // negative height.
    EXPECT_FALSE(s.graph.SaveGraph(dir.filePath(QStringLiteral("ventes.bmp"))));
    EXPECT_FALSE(s.graph.SaveGraph(dir.filePath(QStringLiteral("ventes"))));
    EXPECT_FALSE(s.graph.SaveGraph(dir.filePath(QStringLiteral("ventes.svg")), QSize(0, 600)));
    EXPECT_FALSE(s.graph.SaveGraph(dir.filePath(QStringLiteral("ventes.pdf")), QSize(800, -1)));
    // The subfolder does not exist, so the file cannot be written in any of the three formats.
    for (const char* name : {"absent/ventes.png", "absent/ventes.svg", "absent/ventes.pdf"})
        EXPECT_FALSE(s.graph.SaveGraph(dir.filePath(QString::fromLatin1(name)))) << name;
    // No failing call leaves a file behind in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace Dravento
