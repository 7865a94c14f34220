#pragma once
// The control's picture: the bitmap the renders draw on, the canvases that reach it, the
// screen's copy at the window's density, and its painting on the control.

#include <QImage>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace Dravento {

class Canvas;
class DeferredCanvas;
class QtCanvas;
class ScreenPicture;

class GraphPicture {
public:
    // The picture of `widget`; `redrawShown` draws the last render again at the screen's ratio.
    GraphPicture(QWidget& widget, std::function<void()> redrawShown);
    // Drops what the renders kept for the picture.
    ~GraphPicture();
    GraphPicture(const GraphPicture&) = delete;
    GraphPicture& operator=(const GraphPicture&) = delete;

    // The canvas the screen's renders draw on: a test's, or the picture's (which keeps the
    // calls until somebody looks), mirrored at the screen's ratio when that is not 1.
    Canvas& ScreenCanvas();
    // The picture's own canvas that keeps the calls.
    DeferredCanvas& KeptCalls() { return *pictureCalls_; }
    // Renders draw on `canvas` in place of the picture; null restores the picture. Not owned.
    void SetCanvasOverride(Canvas* canvas) { canvasOverride_ = canvas; }

    // A new white picture of `width` x `height`; what was kept for the old one is dropped.
    const QImage& Replace(int width, int height);
    // The picture, created at the control's size when something draws before ResizeGraph.
    QImage& Ensure();
    // The picture, with what the renders kept for it drawn.
    const QImage& Current() const;
    // The picture as the screen shows it (see TDraventoGraph::ShownPicture).
    const QImage& CurrentShown() const;
    // A render changed the picture: the control paints it again.
    void Changed();

    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // Paints the picture on the control, stretched or transparent as it is set.
    void Paint();

private:
    // Makes the picture a white one of `width` x `height` (at least 1 x 1).
    void NewWhitePicture(int width, int height);
    // Draws on the picture what the renders since the last look have kept for it.
    void DrawPending() const;
    // Brings the screen's picture to the window's ratio; after the event being handled the
    // picture shown is drawn again (redrawShown_) when only a render can make it sharp.
    void FollowScreenRatio();
    // The shown picture with its background colour made transparent.
    const QImage& TransparentShown(const QImage& shown);

    QWidget& widget_;
    std::function<void()> redrawShown_;
    // The picture shown (the control's bitmap, sized by ResizeGraph), its canvas, and the canvas
    // the renders draw on, which keeps their calls until somebody looks at the picture.
    QImage picture_;
    std::unique_ptr<QtCanvas> pictureCanvas_;
    std::unique_ptr<DeferredCanvas> pictureCalls_;
    Canvas* canvasOverride_ = nullptr;
    std::unique_ptr<ScreenPicture> screenPicture_;  // the picture at the screen's ratio
    bool screenRenderPending_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    QImage transparentPicture_;  // the picture with its background colour made transparent
    bool transparentPictureValid_ = false;
};

} // namespace Dravento
