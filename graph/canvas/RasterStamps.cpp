/*
 * Turns lines, small polygons and texts into stamps. Each shape is painted once, in two telling
 * inks, on a transparent scratch image, then read back as horizontal runs of pen or brush pixels,
 * and PutStamp later copies it straight into 32-bit pixel memory with the real colours.
 * RasterStampCache keeps line stamps keyed by offset, width and dotting, and polygon stamps keyed
 * by corners relative to the first, and empties a store wholesale when it is full. A shape the
 * scratch painting cannot reproduce exactly gives a stamp that is not usable, and the caller must
 * then draw it another way.
 */
#include "RasterStamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace Dravento {

namespace {

// Telling colours for the two inks while a shape is rasterised; a pixel of any other colour
// (a blend) makes the shape unusable as a stamp.
constexpr QRgb kPenInk = 0xffff0000;
constexpr QRgb kBrushInk = 0xff0000ff;

// Rasterises what `draw` paints around the anchor `pad` pixels inside a transparent image
// spanning `extent` (relative to the anchor) plus `pad` on every side, and collects its runs.
template <class Draw>
RasterStamp Rasterise(QRect extent, int pad, Draw draw)
{
    RasterStamp stamp;
    // For example, extent (0,0) 5x1 with pad 3 gives an 11x7 area starting at (-3,-3).
    const QRect area = extent.adjusted(-pad, -pad, pad, pad);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The anchor is where relative (0,0) falls in the image: (3,3) in that example.
        draw(painter, QPoint(-area.left(), -area.top()));
    }
    QRect touched;
    for (int row = 0; row < image.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < image.width();) {
            const QRgb pixel = line[x];
            // Zero is the transparent fill: nothing painted there.
            if (pixel == 0) {
                ++x;
                continue;
            }
            if (pixel != kPenInk && pixel != kBrushInk)
                return {};
            int end = x + 1;
            while (end < image.width() && line[end] == pixel)
                ++end;
            const int dy = row + area.top();
            const int dx = x + area.left();
            // One run per stretch of equal ink in a row, stored relative to the anchor in 16-bit
            // fields.
            stamp.runs.push_back({std::int16_t(dy), std::int16_t(dx), std::int16_t(end - x),
                                  pixel == kPenInk ? RasterStamp::Pen : RasterStamp::Brush});
            touched |= QRect(dx, dy, end - x, 1);
            x = end;
        }
    }
    // Ink on the outermost pixels means the shape may reach further than the image: not exact.
    if (!touched.isEmpty() && !area.adjusted(1, 1, -1, -1).contains(touched))
        return {};
    // A shape that painted nothing still becomes a usable stamp, with no runs and empty bounds.
    stamp.bounds = touched;
    stamp.usable = true;
    return stamp;
}

} // namespace

QPen CanvasLinePen(const QColor& color, int width, bool dotted)
{
    QPen pen(color);
    // Width 0 is treated as 1.
    if (width <= 1) {
        // One pixel wide: the cosmetic stroker leaves out the last pixel with flat caps.
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    if (dotted)
        pen.setDashPattern({3.0 / pen.width(), 3.0 / pen.width()});
    return pen;
}

const RasterStamp& RasterStampCache::Line(int dx, int dy, int width, bool dotted)
{
    // Room around the line for its thickness and round caps.
    const int pad = width + 2;
    // Offsets beyond 4096, widths outside 1 to 16 and scratch images above MaxArea are refused.
    // For example, dx 10, dy 0, width 1 gives pad 3 and an area of 17 by 7.
    if (std::abs(dx) > 4096 || std::abs(dy) > 4096 || width < 1 || width > 16 ||
        (std::abs(dx) + 2 * pad + 1) * (std::abs(dy) + 2 * pad + 1) > MaxArea)
        return unusable_;
    // dx goes in bits 32 to 47 and dy in bits 16 to 31, both cast to 16 bits so negative offsets
    // keep distinct keys. The width is shifted past the dot flag in bit 0.
    const std::uint64_t key = (std::uint64_t(std::uint16_t(dx)) << 32) | (std::uint64_t(std::uint16_t(dy)) << 16) |
                              std::uint64_t(width << 1) | (dotted ? 1 : 0);
    const auto found = lines_.find(key);
    if (found != lines_.end())
        return found->second;
    // The whole store is dropped at once when full, not one entry at a time.
    if (lines_.size() >= MaxStamps)
        lines_.clear();
    // The extent runs from the anchor to the far end: dx -4, dy 2 gives (-4,0) to (0,2).
    const QRect extent = QRect(QPoint(std::min(0, dx), std::min(0, dy)), QPoint(std::max(0, dx), std::max(0, dy)));
    RasterStamp stamp = Rasterise(extent, pad, [&](QPainter& painter, QPoint anchor) {
        if (dotted) {
            // Dotted gaps are painted in brush ink so the stamp carries them too.
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(QColor::fromRgba(kBrushInk));
        }
        painter.setPen(CanvasLinePen(QColor::fromRgba(kPenInk), width, dotted));
        painter.drawLine(anchor, anchor + QPoint(dx, dy));
    });
    return lines_.emplace(key, std::move(stamp)).first->second;
}

const RasterStamp& RasterStampCache::Polygon(std::span<const QPoint> points)
{
    // Fewer than two corners, or more than MaxCorners, cannot be stamped.
    if (points.size() < 2 || points.size() > MaxCorners)
        return unusable_;
    PolygonShape shape;
    shape.count = int(points.size());
    QRect extent(0, 0, 1, 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Corners relative to the first, so the same shape at another place shares one stamp.
        const QPoint relative = points[i] - points[0];
        if (std::abs(relative.x()) > MaxExtent || std::abs(relative.y()) > MaxExtent)
            return unusable_;
        shape.coords[2 * i] = std::int16_t(relative.x());
        shape.coords[2 * i + 1] = std::int16_t(relative.y());
        extent |= QRect(relative, QSize(1, 1));
    }
    // The last shape found is checked first, which is cheap when one shape is drawn many times in
    // a row.
    if (lastPolygon_ < polygons_.size() && polygons_[lastPolygon_].first == shape)
        return polygons_[lastPolygon_].second;
    for (std::size_t i = 0; i < polygons_.size(); ++i)
        if (polygons_[i].first == shape) {
            lastPolygon_ = i;
            return polygons_[i].second;
        }
    // At 64 shapes the list is emptied wholesale.
    if (polygons_.size() >= 64)
        polygons_.clear();
    RasterStamp stamp = Rasterise(extent, 3, [&](QPainter& painter, QPoint anchor) {
        painter.setPen(CanvasLinePen(QColor::fromRgba(kPenInk), 1, false));
        painter.setBrush(QColor::fromRgba(kBrushInk));
        QPoint corners[MaxCorners];
        for (std::size_t i = 0; i < points.size(); ++i)
            corners[i] = anchor + (points[i] - points[0]);
        painter.drawPolygon(corners, int(points.size()));
    });
    polygons_.emplace_back(shape, std::move(stamp));
    lastPolygon_ = polygons_.size() - 1;
    return polygons_.back().second;
}

// The cell is filled with brush ink before the text, so the stamp also paints the text's
// background. For a 40x12 cell, pad is 14 and the area is 68 by 40, within the check.
RasterStamp RasteriseText(const QFont& font, int ascent, QSize cell, const QString& text)
{
    // Glyphs may reach beyond their cell by up to about a font height.
    const long long pad = cell.height() + 2LL;
    if ((cell.width() + 2 * pad) * (cell.height() + 2 * pad) > RasterStampCache::MaxArea)
        return {};
    return Rasterise(QRect(QPoint(0, 0), cell), static_cast<int>(pad), [&](QPainter& painter, QPoint anchor) {
        painter.setFont(font);
        painter.fillRect(QRect(anchor, cell), QColor::fromRgba(kBrushInk));
        painter.setPen(QColor::fromRgba(kPenInk));
        painter.drawText(anchor.x(), anchor.y() + ascent, text);
    });
}

void PutStamp(const RasterStamp& stamp, QPoint anchor, std::uint8_t* bits, std::ptrdiff_t stride, std::uint32_t pen,
              std::uint32_t brush)
{
    for (const RasterStamp::Run& run : stamp.runs) {
        // No bounds are checked here; the caller must ensure the stamp's bounds at this anchor lie
        // inside the image, as QtCanvas::Stamp does. The stride is in bytes per row.
        auto* line = reinterpret_cast<std::uint32_t*>(bits + (anchor.y() + run.dy) * stride) + anchor.x() + run.x;
        std::fill_n(line, run.length, run.ink == RasterStamp::Pen ? pen : brush);
    }
}

} // namespace Dravento
