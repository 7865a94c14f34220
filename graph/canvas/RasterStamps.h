#pragma once
// Small shapes drawn by QPainter once and then copied as runs of pixels.
//
// A render draws thousands of the same small shapes: line segments of the thick pen that
// differ only in position, diamonds of one size, the same grid lines and label texts render
// after render. QPainter rasterises each of them anew (its stroker alone is most of a
// 100 x 100 render, shaping the texts most of a small one). Without antialiasing, the pixels QPainter
// produces for a shape at whole-pixel coordinates do not depend on where it is drawn, only on
// its shape relative to its anchor point; so each shape is rasterised once by QPainter itself,
// into a small image, and kept as runs of pen and brush pixels. Stamping the runs at another
// anchor gives exactly the pixels QPainter would have drawn there. A shape whose rasterisation
// is not made of whole pen and brush pixels is never stamped.

#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Dravento {

// One shape's pixels relative to its anchor, as horizontal runs of one ink each.
struct RasterStamp {
    enum Ink : std::uint8_t { Pen, Brush };
    struct Run {
        std::int16_t dy;
        std::int16_t x;
        std::int16_t length;
        Ink ink;
    };
    bool usable = false;  // false: draw the shape with QPainter
    QRect bounds;         // the pixels touched, relative to the anchor
    std::vector<Run> runs;
};

// The canvas's pen for lines of `width` pixels: one pixel wide it is cosmetic with flat ends
// (the last pixel left out); wider it has round ends and joins. Dotted: 3 pixels on, 3 off,
// the gaps painted with the painter's background.
QPen CanvasLinePen(const QColor& color, int width, bool dotted);

// The stamps of one canvas, by shape. Line stamps are for the canvas's line pens, their dots'
// gaps in the brush ink; polygon stamps for a one-pixel solid outline around a filled inside.
class RasterStampCache {
public:
    // The segment from the anchor to (dx, dy) with the line pen of `width`.
    const RasterStamp& Line(int dx, int dy, int width, bool dotted);
    // The closed polygon through `points`, anchored at its first point.
    const RasterStamp& Polygon(std::span<const QPoint> points);

    // Largest extent, in pixels, of a polygon worth stamping, most polygon corners, and the
    // largest image a shape is rasterised in.
    static constexpr int MaxExtent = 96;
    static constexpr int MaxCorners = 8;
    static constexpr int MaxArea = 256 * 256;

private:
    // A polygon's corners relative to its first one.
    struct PolygonShape {
        int count = 0;
        std::array<std::int16_t, 2 * MaxCorners> coords{};
        bool operator==(const PolygonShape&) const = default;
    };
    static constexpr std::size_t MaxStamps = 4096;

    std::unordered_map<std::uint64_t, RasterStamp> lines_;
    std::vector<std::pair<PolygonShape, RasterStamp>> polygons_;
    std::size_t lastPolygon_ = 0;  // a render draws one marker shape many times over
    RasterStamp unusable_;
};

// A text in `font` whose cell (its advance by the font height, `ascent` above the baseline) has
// its top-left corner at the anchor: the cell in the brush ink, the glyphs in the pen ink.
RasterStamp RasteriseText(const QFont& font, int ascent, QSize cell, const QString& text);

// Writes `stamp` at `anchor` into the 32-bit pixels at `bits` (stride in bytes), the pen runs
// in `pen`, the brush runs in `brush`. The caller has checked that it lies inside the image.
void PutStamp(const RasterStamp& stamp, QPoint anchor, std::uint8_t* bits, std::ptrdiff_t stride, std::uint32_t pen,
              std::uint32_t brush);

} // namespace Dravento
