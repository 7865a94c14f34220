// The pictures compiled into the program are there, at their sizes.

#include "KelmoraResources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(ResourcesTest, HoldsTenToolBarPicturesOfSixteenPixels)
{
    InitKelmoraResources();
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const QImage picture(QStringLiteral(":/toolbar/%1.png").arg(index));
        EXPECT_EQ(picture.size(), QSize(16, 16));
        EXPECT_TRUE(picture.hasAlphaChannel()) << "the tool bar shows through around the drawing";
    }
}

TEST(ResourcesTest, HoldsTheBannerAndTheProgramIconInThreeSizes)
{
    InitKelmoraResources();
    EXPECT_EQ(QImage(QStringLiteral(":/about/banner.png")).size(), QSize(298, 81));
    EXPECT_EQ(QImage(QStringLiteral(":/icons/kelmora.png")).size(), QSize(48, 48));
    const QIcon icon = KelmoraIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

} // namespace
