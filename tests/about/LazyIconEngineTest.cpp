// Icons whose pictures are read only when shown: the same pixels as Qt's own icon of the same
// files at every size, density and mode, and no file read before its size is asked for.

#include "ImageComparison.h"
#include "KelmoraResources.h"
#include "LazyIconEngine.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Picture {
    QString fileName;
    QSize size;
};

QIcon QtIcon(const std::vector<Picture>& pictures)
{
    QIcon icon;
    for (const Picture& picture : pictures)
        icon.addFile(picture.fileName, picture.size);
    return icon;
}

QIcon LazyIcon(const std::vector<Picture>& pictures)
{
    auto* engine = new LazyIconEngine;
    for (const Picture& picture : pictures)
        engine->AddPicture(picture.fileName, picture.size);
    return QIcon(engine);
}

// What a painter at `ratio` shows of `icon` in a `size` square: QIcon::paint as the styles use it.
QImage Painted(const QIcon& icon, int size, qreal ratio, QIcon::Mode mode)
{
    QImage image(QSize(size + 4, size + 4) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(2, 2, size, size), Qt::AlignCenter, mode);
    return image;
}

// Every size a tool bar, a menu, a window frame or an about box asks for, between and beyond
// the drawn ones, at the common densities, in every mode Qt tints for.
void ExpectSameAsQtIcon(const std::vector<Picture>& pictures)
{
    const QIcon expected = QtIcon(pictures);
    const QIcon actual = LazyIcon(pictures);
    EXPECT_EQ(actual.availableSizes(), expected.availableSizes());
    EXPECT_EQ(actual.availableSizes(QIcon::Disabled), expected.availableSizes(QIcon::Disabled));
    for (const int size : {8, 16, 20, 22, 24, 32, 48, 64, 100, 256}) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message() << size << " px at " << ratio << ", mode " << mode);
                const QPixmap a = actual.pixmap(QSize(size, size), ratio, mode);
                const QPixmap e = expected.pixmap(QSize(size, size), ratio, mode);
                EXPECT_TRUE(SameImage(a.toImage(), e.toImage()));
                EXPECT_EQ(a.devicePixelRatio(), e.devicePixelRatio());
                EXPECT_TRUE(SameImage(Painted(actual, size, ratio, mode), Painted(expected, size, ratio, mode)));
            }
            EXPECT_EQ(actual.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        }
    }
}

TEST(LazyIconEngineTest, ToolBarPicturesShowAsQtsOwnIcon)
{
    InitKelmoraResources();
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const QString name = QStringLiteral(":/toolbar/%1").arg(index);
        ExpectSameAsQtIcon({{name + ".png", {16, 16}}, {name + "@1.5x.png", {24, 24}}, {name + "@2x.png", {32, 32}}});
    }
}

TEST(LazyIconEngineTest, ProgramIconShowsAsQtsOwnIcon)
{
    InitKelmoraResources();
    std::vector<Picture> pictures;
    for (int size : {16, 24, 32, 64, 72, 96})
        pictures.push_back({QStringLiteral(":/icons/kelmora-%1.png").arg(size), {size, size}});
    pictures.push_back({QStringLiteral(":/icons/kelmora.png"), {48, 48}});
    ExpectSameAsQtIcon(pictures);
}

// Three one-colour pictures in files; the colour says which file was read.
class LazyIconFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        for (const int size : {16, 24, 32})
            Write(size, Qt::red);
    }

    QString FileOf(int size) const { return folder_.filePath(QStringLiteral("%1.png").arg(size)); }

    void Write(int size, QColor colour) const
    {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(FileOf(size)));
    }

    QIcon Icon() const { return LazyIcon({{FileOf(16), {16, 16}}, {FileOf(24), {24, 24}}, {FileOf(32), {32, 32}}}); }

private:
    QTemporaryDir folder_;
};

TEST_F(LazyIconFiles, ReadsOnlyThePictureOfTheDensityShown)
{
    const QIcon icon = Icon();
    // Drawn again after the icon was made: a file read then would show red.
    for (const int size : {16, 24, 32})
        Write(size, Qt::blue);
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.5).toImage().pixel(0, 0), QColor(Qt::blue).rgb());

    // Once read, a picture is kept; the others are still read when first asked for.
    Write(24, Qt::green);
    Write(32, Qt::green);
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.5).toImage().pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).toImage().pixel(0, 0), QColor(Qt::green).rgb());
}

TEST(LazyIconEngineTest, WithoutPicturesTheIconIsNull)
{
    EXPECT_TRUE(QIcon(new LazyIconEngine).isNull());
    EXPECT_TRUE(QIcon(new LazyIconEngine).pixmap(QSize(16, 16)).isNull());
}

} // namespace
