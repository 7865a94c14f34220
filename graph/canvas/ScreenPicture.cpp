/*
 * Keeps a copy of the logical picture at the window's pixel ratio. Follow rebuilds it by scaling
 * the logical image when the size, the ratio or the out-of-step flag calls for it. Mirror hands
 * out a canvas that draws on both pictures. The two Logical methods only set flags that the next
 * Follow acts on.
 */
#include "ScreenPicture.h"

#include <cmath>

namespace Dravento {

ScreenPicture::ScreenPicture() = default;

namespace {

QSize PixelsAt(QSize logical, qreal ratio)
{
    // Rounds up: 101 by 50 logical pixels at ratio 1.5 give 152 by 75.
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}

} // namespace

bool ScreenPicture::Follows(QSize logicalSize, qreal ratio) const
{
    return !outOfStep_ && image_.size() == PixelsAt(logicalSize, ratio) && image_.devicePixelRatio() == ratio;
}

bool ScreenPicture::Follow(const QImage& logical, qreal ratio)
{
    if (Follows(logical.size(), ratio))
        return false;
    const QSize pixels = PixelsAt(logical.size(), ratio);
    // canvas_ draws on image_, whose address it holds, so it is finished before image_ is
    // reassigned.
    canvas_.Finish();
    image_ = logical.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image_.setDevicePixelRatio(ratio);
    outOfStep_ = false;
    // A scaled blank picture has nothing to sharpen, so no render is asked for then.
    return !logicalBlank_;
}

Canvas& ScreenPicture::Mirror(Canvas& logicalCanvas)
{
    // The mirror is rebuilt only when a different logical canvas is passed in.
    if (mirroredCanvas_ != &logicalCanvas) {
        mirror_ = std::make_unique<MirrorCanvas>(logicalCanvas, canvas_);
        mirroredCanvas_ = &logicalCanvas;
    }
    // Both canvases go on from the logical canvas's pen, brush, font and pen position.
    mirror_->CopyStateToSecond();
    logicalBlank_ = false;
    return *mirror_;
}

void ScreenPicture::LogicalReplaced()
{
    outOfStep_ = true;
    logicalBlank_ = true;
}

void ScreenPicture::LogicalDrawnAlone()
{
    outOfStep_ = true;
    logicalBlank_ = false;
}

} // namespace Dravento
