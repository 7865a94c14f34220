// Pies on the Qt canvas: radials from the centre of the ellipse that the box's pixels hold.
#include "GraphTypesSupport.h"
#include "QtCanvas.h"

#include <gtest/gtest.h>

namespace Dravento {

TEST(QtCanvasPie, HalfOfAnOddBoxSplitsOnTheCentreColumn)
{
    // Box 201 wide from 10: pixels 10..210, centre 110; the pie slice's radials run straight
    // up and down through it, so the outline stands on column 110 from top to bottom.
    QImage image = WhiteImage(230, 230);
    {
        QtCanvas canvas(&image);
        canvas.SetPenColor(Qt::black);
        canvas.SetBrushColor(Qt::red);
        canvas.Pie(10, 10, 211, 211, 110, 10, 110, 10);
        canvas.SetBrushColor(Qt::blue);
        canvas.Pie(10, 10, 211, 211, 110, 10, 110, 210);
    }
    for (int y = 14; y <= 206; y += 8) {
        SCOPED_TRACE(y);
        EXPECT_EQ(kBlue, PixelAt(image, 109, y));
        EXPECT_EQ(kBlack, PixelAt(image, 110, y));
        EXPECT_EQ(kRed, PixelAt(image, 111, y));
    }
}

TEST(QtCanvasPie, RadialsOfAWideEllipseAreTrueDirections)
{
    // Ellipse 401 x 101 around (200, 50): from 3 o'clock to the radial through (250, 0), 45 degrees up.
    const QImage image = PieOnWhite({420, 120}, Qt::red, Qt::red, {0, 0, 401, 101, 400, 50, 250, 0});
    EXPECT_EQ(kRed, PixelAt(image, 260, 20));    // 27 degrees up
    EXPECT_EQ(kWhite, PixelAt(image, 230, 12));  // 52 degrees up
    EXPECT_EQ(kWhite, PixelAt(image, 300, 60));  // below 3 o'clock
}

TEST(QtCanvasPie, RadialsCloserThanASixteenthOfADegreeGiveASliverNotTheDisc)
{
    const QImage image = PieOnWhite({24, 24}, Qt::red, Qt::red, {0, 0, 21, 21, 10, -10000, 9, -10000});
    EXPECT_EQ(kWhite, PixelAt(image, 5, 10));
    EXPECT_EQ(kWhite, PixelAt(image, 15, 10));
    EXPECT_EQ(kWhite, PixelAt(image, 10, 15));
}

} // namespace Dravento
