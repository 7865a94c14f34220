// The pictures compiled into the program are there, at their sizes, for every density drawn.

#include "KelmoraResources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Each of the ten icons offers 16, 24 and 32 pixel pictures, so densities 1, 1.5 and 2 each get
// their own drawing. At 1.5 a 16-pixel request yields 24 by 24 pixels that still measure 16 by 16
// device-independent pixels.
TEST(ResourcesTest, ToolBarPicturesAreDrawnForEachDensity)
{
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const QIcon icon = ToolBarIcon(index);
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(ratio);
            const QPixmap picture = icon.pixmap(QSize(16, 16), ratio);
            EXPECT_EQ(picture.size(), QSize(16, 16) * ratio) << "drawn at the density, not blown up";
            EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(16, 16));
            EXPECT_TRUE(picture.hasAlphaChannel()) << "the tool bar shows through around the drawing";
        }
    }
}

// Banners are 298x81, 447x122 and 596x162 pixels for densities 1, 1.5 and 2. A window density
// between two of them takes the next one up, so 1.25 gets 1.5; a density above 2 keeps the
// density-2 picture.
TEST(ResourcesTest, BannerOfTheDensityAtOrAboveTheWindows)
{
    const struct {
        qreal windowRatio;
        QSize pixels;
        qreal drawnRatio;
    } cases[] = {
        {1, {298, 81}, 1}, {1.25, {447, 122}, 1.5}, {1.5, {447, 122}, 1.5}, {2, {596, 162}, 2}, {3, {596, 162}, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.windowRatio);
        const QPixmap banner = AboutBanner(row.windowRatio);
        EXPECT_EQ(banner.size(), row.pixels);
        EXPECT_EQ(banner.devicePixelRatio(), row.drawnRatio);
    }
}

// The unnumbered file is the 48-pixel picture, listed after the six numbered sizes.
TEST(ResourcesTest, ProgramIconInEverySizeTheWindowsAskFor)
{
    InitKelmoraResources();
    EXPECT_EQ(QImage(QStringLiteral(":/icons/kelmora.png")).size(), QSize(48, 48));
    const QIcon icon = KelmoraIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {64, 64}, {72, 72}, {96, 96}, {48, 48}}));
    // The about box's 32-pixel icon and the 48-pixel window icon at density 2.
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2).size(), QSize(64, 64));
    // At density 2, a 48-pixel request yields the 96-pixel drawing rather than a scaled-up one.
    EXPECT_EQ(icon.pixmap(QSize(48, 48), 2).size(), QSize(96, 96));
}

} // namespace
