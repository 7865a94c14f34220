// The Qt canvas keeps the old drawing conventions, to the pixel.
#include "GraphTestSupport.h"
#include "QtCanvas.h"

#include <gtest/gtest.h>

namespace Dravento {

namespace {

// The RGB value Qt::yellow pixels read back as, so the dot gaps and the text cell can be compared
// with PixelAt results.
const QColor kYellow(255, 255, 0);

} // namespace

TEST(QtCanvas, RectangleLeavesItsRightAndBottomEdgesOutside)
{
    QImage image = WhiteImage(10, 10);
    {
        QtCanvas canvas(&image);
        canvas.SetPenColor(Qt::black);
        canvas.SetBrushColor(Qt::red);
        canvas.Rectangle(6, 5, 2, 2);  // given in reverse: normalised
    }
    // The box normalises to pixels x 2..5 by y 2..4: the black outline takes its first and last
    // column and row, red fills 3..4 on row 3, and column 6 and row 5 stay white.
    EXPECT_EQ(kBlack, PixelAt(image, 2, 2));
    EXPECT_EQ(kBlack, PixelAt(image, 5, 4));
    EXPECT_EQ(kRed, PixelAt(image, 3, 3));
    EXPECT_EQ(kRed, PixelAt(image, 4, 3));
    EXPECT_EQ(kWhite, PixelAt(image, 6, 3));
    EXPECT_EQ(kWhite, PixelAt(image, 3, 5));
}

TEST(QtCanvas, OnePixelLinesLeaveOutTheirLastPixel)
{
    QImage image = WhiteImage(10, 3);
    {
        QtCanvas canvas(&image);
        canvas.SetPenColor(Qt::black);
        canvas.MoveTo(0, 1);
        canvas.LineTo(5, 1);
        // The pen position ends on the requested end point even though that pixel is not drawn.
        EXPECT_EQ(QPoint(5, 1), canvas.State().penPos);
    }
    // Pixels 0 to 4 are black; the end pixel 5 stays white.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(kBlack, PixelAt(image, x, 1)) << x;
    EXPECT_EQ(kWhite, PixelAt(image, 5, 1));
}

TEST(QtCanvas, DotsAreThreeOnThreeOffWithGapsInTheBrushColour)
{
    // A grey background shows that the dot gaps are painted in the brush colour rather than left
    // as whatever lay underneath.
    QImage image(14, 3, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QtCanvas canvas(&image);
        canvas.SetPenColor(Qt::black);
        canvas.SetBrushColor(Qt::yellow);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.MoveTo(0, 1);
        canvas.LineTo(13, 1);
    }
    // Three black on, three yellow off, repeating from the line's start; only the first ten pixels
    // are checked.
    const QColor expected[] = {kBlack, kBlack, kBlack, kYellow, kYellow, kYellow, kBlack, kBlack, kBlack, kYellow};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(expected[x], PixelAt(image, x, 1)) << x;
}

TEST(QtCanvas, TextCellIsPaintedInTheBrushColour)
{
    QImage image = WhiteImage(120, 40);
    int width = 0;
    int height = 0;
    {
        QtCanvas canvas(&image);
        canvas.SetFont(QStringLiteral("Arial"), 9, Qt::black);
        canvas.SetBrushColor(Qt::yellow);
        // Width and height are taken before drawing so the cell's bounds can be checked: its first
        // and last pixels yellow, one beyond on either axis still white.
        width = canvas.TextWidth(QStringLiteral("Mg"));
        height = canvas.TextHeight(QStringLiteral("Mg"));
        canvas.TextOut(10, 5, QStringLiteral("Mg"));
    }
    ASSERT_GT(width, 5);
    ASSERT_GT(height, 8);
    EXPECT_EQ(kYellow, PixelAt(image, 10, 5));
    EXPECT_EQ(kYellow, PixelAt(image, 10 + width - 1, 5 + height - 1));
    EXPECT_EQ(kWhite, PixelAt(image, 10 + width, 5));
    EXPECT_EQ(kWhite, PixelAt(image, 10, 5 + height));
    // Counting font-coloured pixels inside the cell shows that the glyphs were drawn over the
    // brush fill, not hidden by it.
    int black = 0;
    for (int y = 5; y < 5 + height; ++y)
        for (int x = 10; x < 10 + width; ++x)
            black += PixelAt(image, x, y) == kBlack;
    EXPECT_GT(black, 10);
}

TEST(QtCanvas, FontSizesAreInPointsOfTheDevice)
{
    const struct {
        int points, dpi, pixels;
    } rows[] = {{9, 96, 12}, {7, 96, 9}, {16, 96, 21}, {10, 96, 13}, {6, 96, 8}, {9, 600, 75}, {0, 96, 1}};
    // 9 pt at 96 dpi is 9 x 96 / 72 = 12 pixels, 7 pt gives 9.33 so 9, 16 pt gives 21.33 so 21, 9
    // pt at 600 dpi gives 75, and 0 points still yields 1 pixel.
    for (const auto& row : rows)
        EXPECT_EQ(row.pixels, QtCanvas::FontPixelSize(row.points, row.dpi)) << row.points << "pt at " << row.dpi;

    // A device of four times the resolution measures text about four times as large.
    QImage screen = WhiteImage(10, 10);
    QImage page = WhiteImage(10, 10);
    // Only the page's resolution is raised fourfold; the same 9 pt font must then measure about
    // four times as wide.
    page.setDotsPerMeterX(4 * screen.dotsPerMeterX());
    page.setDotsPerMeterY(4 * screen.dotsPerMeterY());
    QtCanvas onScreen(&screen);
    QtCanvas onPage(&page);
    onScreen.SetFont(QStringLiteral("Arial"), 9, Qt::black);
    onPage.SetFont(QStringLiteral("Arial"), 9, Qt::black);
    const double ratio = double(onPage.TextWidth(QStringLiteral("Header"))) / onScreen.TextWidth(QStringLiteral("Header"));
    EXPECT_NEAR(4.0, ratio, 0.5);
}

TEST(QtCanvas, PieRunsCounterClockwiseFromTheStartRadial)
{
    // From 12 o'clock counter-clockwise to 9 o'clock: the top-left quarter.
    const QImage image = PieOnWhite({24, 24}, Qt::black, Qt::red, {0, 0, 21, 21, 10, 0, 0, 10});
    // Only the top-left quarter is red; the other three quarters stay white.
    EXPECT_EQ(kRed, PixelAt(image, 6, 6));
    EXPECT_EQ(kWhite, PixelAt(image, 15, 6));
    EXPECT_EQ(kWhite, PixelAt(image, 6, 15));
    EXPECT_EQ(kWhite, PixelAt(image, 15, 15));

    // The same radial: the whole ellipse.
    const QImage full = PieOnWhite({24, 24}, Qt::black, Qt::red, {0, 0, 21, 21, 10, 0, 10, -1});
    // The end point (10, -1) lies on the same vertical radial as the start (10, 0), so the span is
    // a full turn; (21, 10) is outside, since the box's last pixel column is 20.
    EXPECT_EQ(kRed, PixelAt(full, 6, 6));
    EXPECT_EQ(kRed, PixelAt(full, 15, 15));
    EXPECT_EQ(kWhite, PixelAt(full, 21, 10));
}

} // namespace Dravento
