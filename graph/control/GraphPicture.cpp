#include "GraphPicture.h"

#include "DeferredCanvas.h"
#include "Luminance.h"
#include "QtCanvas.h"
#include "ScreenPicture.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Dravento {

namespace {

// True for a colour on which white reads better than black: its relative luminance below the
// point where the two contrasts are equal.
bool DarkGround(const QColor& colour)
{
    return RelativeLuminance(colour) < 0.179;
}

} // namespace

GraphPicture::GraphPicture(QWidget& widget, std::function<void()> redrawShown)
    : widget_(widget),
      redrawShown_(std::move(redrawShown)),
      pictureCanvas_(std::make_unique<QtCanvas>(&picture_)),
      pictureCalls_(std::make_unique<DeferredCanvas>(*pictureCanvas_, picture_)),
      screenPicture_(std::make_unique<ScreenPicture>())
{
}

GraphPicture::~GraphPicture()
{
    pictureCalls_->Discard();
    pictureCanvas_->Finish();
}

Canvas& GraphPicture::ScreenCanvas()
{
    if (canvasOverride_)
        return *canvasOverride_;
    Ensure();
    if (widget_.devicePixelRatioF() == 1.0) {
        screenPicture_->LogicalDrawnAlone();
        return *pictureCalls_;
    }
    FollowScreenRatio();
    // The mirror starts from the picture canvas's state: the drawings kept for it come first.
    pictureCalls_->RunLater();
    return screenPicture_->Mirror(*pictureCalls_);
}

const QImage& GraphPicture::Replace(int width, int height)
{
    // Whatever the renders kept for the old picture can no longer be seen.
    pictureCalls_->Discard();
    pictureCanvas_->Finish();
    NewWhitePicture(width, height);
    return picture_;
}

QImage& GraphPicture::Ensure()
{
    if (picture_.isNull())
        NewWhitePicture(widget_.width(), widget_.height());
    return picture_;
}

void GraphPicture::NewWhitePicture(int width, int height)
{
    picture_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // The white is kept on the picture's canvas as a render's drawing is, not filled in now: a
    // render that covers the picture drops it, so the memory of a picture that nobody looks at
    // before such a render (a chart on a tab not shown yet) is never written. The canvas state
    // is left as it was.
    DeferredCanvas& calls = *pictureCalls_;
    const CanvasState before = calls.State();
    calls.SetPenColor(Qt::white);
    calls.SetBrushColor(Qt::white);
    calls.SetPenWidth(1);
    calls.SetPenStyle(PenStyle::Solid);
    calls.Rectangle(0, 0, picture_.width(), picture_.height());
    calls.SetState(before);
    screenPicture_->LogicalReplaced();
}

void GraphPicture::DrawPending() const
{
    pictureCalls_->Draw();
}

const QImage& GraphPicture::Current() const
{
    DrawPending();
    return picture_;
}

const QImage& GraphPicture::CurrentShown() const
{
    const QImage& screen = screenPicture_->Image();
    const qreal ratio = widget_.devicePixelRatioF();
    if (ratio != 1.0 && !screen.isNull() && screen.devicePixelRatio() == ratio)
        return screen;
    return Current();
}

void GraphPicture::Changed()
{
    transparentPictureValid_ = false;
    widget_.update();
}

void GraphPicture::SetStretch(bool value)
{
    stretch_ = value;
    widget_.update();
}

void GraphPicture::SetTransparent(bool value)
{
    transparent_ = value;
    transparentPictureValid_ = false;
    widget_.update();
}

void GraphPicture::FollowScreenRatio()
{
    const qreal ratio = widget_.devicePixelRatioF();
    if (screenPicture_->Follows(picture_.size(), ratio))
        return;
    // The screen's picture starts again from the logical one, which must hold all its drawing.
    DrawPending();
    transparentPictureValid_ = false;
    if (!screenPicture_->Follow(picture_, ratio) || screenRenderPending_)
        return;
    screenRenderPending_ = true;
    QMetaObject::invokeMethod(
        &widget_,
        [this] {
            screenRenderPending_ = false;
            redrawShown_();
        },
        Qt::QueuedConnection);
}

const QImage& GraphPicture::TransparentShown(const QImage& shown)
{
    if (!transparentPictureValid_ || transparentPicture_.devicePixelRatio() != shown.devicePixelRatio()) {
        // Every pixel of the bottom-left pixel's colour lets the window behind show through.
        transparentPicture_ = shown.convertToFormat(QImage::Format_ARGB32);
        QImage& picture = transparentPicture_;
        const QRgb key = picture.pixel(0, picture.height() - 1);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
        transparentPictureValid_ = true;
    }
    return transparentPicture_;
}

void GraphPicture::Paint()
{
    if (picture_.isNull())
        return;
    // At ratio 1 the logical picture is shown, with what was kept for it; at another ratio the
    // screen's picture, which gets its drawing at once.
    if (widget_.devicePixelRatioF() == 1.0)
        DrawPending();
    else
        FollowScreenRatio();
    const QImage* shown = &CurrentShown();
    if (transparent_)
        shown = &TransparentShown(*shown);
    QPainter painter(&widget_);
    // The chart's colours are made for a light ground: on a dark window what it lets through
    // lies on a white panel of its own, as on a light theme.
    if (transparent_ && DarkGround(widget_.palette().color(QPalette::Window)))
        painter.fillRect(widget_.rect(), Qt::white);
    if (stretch_ && picture_.size() != widget_.size())
        painter.drawImage(widget_.rect(), *shown);
    else
        painter.drawImage(QPointF(0, 0), *shown);
}

} // namespace Dravento
