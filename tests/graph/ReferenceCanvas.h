/*
 * Carries out each Canvas call on its own with a QPainter, either a painter opened on the device
 * for that one call or a painter the caller has begun, saved and restored around the call. Every
 * drawing call goes through Paint, building its pen in LinePen and its font in Font on demand, so
 * no pen, brush or font outlives the call. Boxes are normalised from any two corners and shrunk by
 * one pixel on the right and bottom before drawing. Only state_ and the pen position carry over
 * between calls.
 */
#pragma once
// The straightforward way to draw the canvas calls with QPainter: every call on its own, a new
// pen and brush each time, nothing cached, nothing kept for later. The control's fast canvas
// must give exactly its pixels.

#include "Canvas.h"
#include "QtCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace Dravento {

class ReferenceCanvas : public Canvas {
public:
    // Draws on `device`, or with a painter the caller has begun (a page).
    explicit ReferenceCanvas(QPaintDevice* device) : device_(device)
    {
        // Maps the Arial name the tests use onto Liberation Sans.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    }
    // Delegates for the device, then keeps the painter so that Paint draws on it instead of
    // opening its own.
    explicit ReferenceCanvas(QPainter* painter) : ReferenceCanvas(painter->device()) { painter_ = painter; }

    void LineTo(int x, int y) override
    {
        Paint([&](QPainter& p) {
            p.setPen(LinePen(p));
            p.drawLine(state_.penPos, QPoint(x, y));
        });
        // The pen position becomes the end point, the start of the next LineTo.
        state_.penPos = QPoint(x, y);
    }
    int TextWidth(const QString& text) override { return Metrics().horizontalAdvance(text); }
    int TextHeight(const QString&) override { return Metrics().height(); }
    void TextOut(int x, int y, const QString& text) override
    {
        // Empty text draws nothing, not even the brush-coloured cell.
        if (text.isEmpty())
            return;
        Paint([&](QPainter& p) {
            const QFontMetrics metrics = Metrics();
            p.setFont(Font());
            // The cell is the text's advance wide and the font's height high, filled in the brush
            // colour before the glyphs; drawText takes a baseline, so the text goes ascent pixels
            // below y.
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), state_.brushColor);
            p.setPen(state_.fontColor);
            p.setBackgroundMode(Qt::TransparentMode);
            p.drawText(x, y + metrics.ascent(), text);
        });
    }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        // Corners (6, 5) and (2, 2) give the pixels 2..5 by 2..4: the larger corner lies outside.
        const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                              .adjusted(0, 0, -1, -1);
        // Boxes left empty after the shrink draw nothing.
        if (box.width() <= 0 || box.height() <= 0)
            return;
        Paint([&](QPainter& p) {
            // A thin solid pen is drawn as two fills: the pen colour over the whole box, then the
            // brush colour inside a one-pixel border, only when both sides exceed 2 so that an
            // inside remains.
            if (state_.penWidth <= 1 && state_.penStyle == PenStyle::Solid) {
                p.fillRect(box, state_.penColor);
                if (box.width() > 2 && box.height() > 2)
                    p.fillRect(box.adjusted(1, 1, -1, -1), state_.brushColor);
                return;
            }
            p.setPen(LinePen(p));
            p.setBrush(state_.brushColor);
            // The rect passed to drawRect is one pixel smaller again, so the outlined shape keeps
            // to box.
            p.drawRect(box.adjusted(0, 0, -1, -1));
        });
    }
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                              .adjusted(0, 0, -1, -1);
        // Boxes one pixel or less on a side draw nothing.
        if (box.width() <= 1 || box.height() <= 1)
            return;
        // For the box 0..20 this rect is 20 wide, so the centre is (10, 10).
        const QRectF ellipse = box.adjusted(0, 0, -1, -1);
        auto angle = [&](QPoint p) {
            const QPointF c = ellipse.center();
            // Scaling the y difference by the width and the x difference by the height measures
            // the angle on the ellipse stretched to a circle; c.y - p.y turns downward-growing
            // screen y into counter-clockwise angles.
            return std::atan2((c.y() - p.y()) * ellipse.width(), (p.x() - c.x()) * ellipse.height()) * 180.0 /
                   std::numbers::pi;
        };
        const double start = angle(QPoint(x3, y3));
        double span = angle(QPoint(x4, y4)) - start;
        // Equal radials give a span of 0, which becomes 360: the whole ellipse.
        while (span <= 0.0)
            span += 360.0;
        // QPainter angles are in sixteenths of a degree; a span rounding to 0 is kept at 1 so that
        // radials closer than that give a sliver.
        const int span16 = std::max(1, static_cast<int>(std::lround(span * 16.0)));
        Paint([&](QPainter& p) {
            p.setPen(LinePen(p));
            p.setBrush(state_.brushColor);
            if (span16 >= 360 * 16)
                p.drawEllipse(box.adjusted(0, 0, -1, -1));
            else
                p.drawPie(box.adjusted(0, 0, -1, -1), static_cast<int>(std::lround(start * 16.0)), span16);
        });
    }
    void Polygon(std::span<const QPoint> points) override
    {
        if (points.empty())
            return;
        Paint([&](QPainter& p) {
            p.setPen(LinePen(p));
            p.setBrush(state_.brushColor);
            p.drawPolygon(points.data(), static_cast<int>(points.size()));
        });
    }

private:
    // Runs `draw` with a painter in its default state.
    template <class Draw>
    void Paint(Draw draw)
    {
        // Saving and restoring keeps this call's pen, brush and background mode from reaching the
        // caller's next use of its painter.
        if (painter_) {
            painter_->save();
            draw(*painter_);
            painter_->restore();
            return;
        }
        // Otherwise a painter is opened on the device for this call only and ends with the scope.
        QPainter p(device_);
        draw(p);
    }
    QPen LinePen(QPainter& p) const
    {
        // Widths of 0 or below are drawn as 1.
        const int width = std::max(1, state_.penWidth);
        QPen pen(state_.penColor);
        pen.setWidth(width);
        if (width == 1) {
            // One-pixel pens are cosmetic, so they stay one pixel wide whatever the painter's
            // transform, and end with flat caps.
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
        } else {
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        if (state_.penStyle == PenStyle::Dot) {
            // Dash lengths are in pen widths, so dividing by the width gives dots three pixels on
            // and three off; the opaque background paints the gaps in the brush colour.
            pen.setDashPattern({3.0 / width, 3.0 / width});
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(state_.brushColor);
        }
        return pen;
    }
    QFont Font() const
    {
        QFont font(state_.fontName);
        // Points become pixels at the device's vertical logical DPI, so a high-resolution page
        // gets proportionally larger text.
        font.setPixelSize(QtCanvas::FontPixelSize(state_.fontSize, device_->logicalDpiY()));
        // Without antialiasing the glyph pixels keep exactly the font colour.
        font.setStyleStrategy(QFont::NoAntialias);
        return font;
    }
    // Measuring against device_ makes widths and heights follow that device's resolution.
    QFontMetrics Metrics() const { return QFontMetrics(Font(), device_); }

    QPaintDevice* device_;
    // Stays null unless the painter constructor is used.
    QPainter* painter_ = nullptr;
};

} // namespace Dravento
