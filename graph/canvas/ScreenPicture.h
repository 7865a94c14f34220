#pragma once
// The control's picture as a screen of another density shows it: the same drawing at the
// window's device pixel ratio (1.25, 1.5, 2...), so that lines, markers and texts are as
// sharp as the rest of the window. The logical picture stays the one that the control's
// data, mouse, clipboard and tests work with; this one only follows it.
//
// Each drawing operation on screen goes to both pictures through a MirrorCanvas. When the
// ratio changes, or drawing reached the logical picture alone, this picture starts again
// from an enlarged copy of the logical one and asks for a render to make it sharp.

#include "MirrorCanvas.h"
#include "QtCanvas.h"

#include <QImage>

#include <memory>

namespace Dravento {

class ScreenPicture {
public:
    ScreenPicture();

    // True when this picture is the logical one of `logicalSize` at `ratio`, in step with it.
    bool Follows(QSize logicalSize, qreal ratio) const;
    // Makes this picture the logical one at `ratio` when it is not. True when the result is an
    // enlarged copy of drawing it did not get, which only a new render makes sharp.
    bool Follow(const QImage& logical, qreal ratio);
    // The canvas of a drawing operation at `ratio`: every call reaches `logicalCanvas`, drawing
    // on `logical`, and this picture. Follow first.
    Canvas& Mirror(Canvas& logicalCanvas);

    // The logical picture was replaced by a blank one.
    void LogicalReplaced();
    // Drawing reached the logical picture without this one (the window was at ratio 1).
    void LogicalDrawnAlone();

    // The picture at the ratio of the last Follow, or null before the first.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    QtCanvas canvas_{&image_};
    std::unique_ptr<MirrorCanvas> mirror_;
    Canvas* mirroredCanvas_ = nullptr;
    bool outOfStep_ = true;     // must start again from the logical picture
    bool logicalBlank_ = true;  // the logical picture holds nothing but its blank fill
};

} // namespace Dravento
