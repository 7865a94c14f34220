#pragma once
// The canvas drawn with QPainter, on the component's picture or on a printer page.

#include "Canvas.h"
#include "RasterStamps.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPointF>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;

namespace Dravento {

// Draws with QPainter and keeps the device quirks in one place: antialiasing off,
// fonts in points of the device's logical resolution (so printed text keeps its
// physical size), "Arial" served by Liberation Sans where Arial is not installed.
// On a picture with a device pixel ratio above 1 it draws the same geometry in logical
// pixels with the finer pixels: one-pixel lines one logical pixel wide, and outlines where
// the ratio-1 drawing puts them, half a pixel right of and below their coordinates.
// A colour that covers what lies below it: what the stamps and the kept calls may overwrite.
inline bool Opaque(const QColor& color)
{
    return color.isValid() && color.alpha() == 255;
}

class QtCanvas : public Canvas {
public:
    // Draws on `device`, opening a painter at the first drawing and closing it at Finish.
    explicit QtCanvas(QPaintDevice* device);
    // Draws with a painter that the caller has begun and ends (a printer page).
    explicit QtCanvas(QPainter* painter);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetFont(const QString& name, int pointSize, const QColor& color) override;
    void SetFontColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;
    void SetPenColor(const QColor& color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void LineTo(int x, int y) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(std::span<const QPoint> points) override;
    void Finish() override;

    // Text width and height in font `name` of `pointSize` points, whatever font is selected.
    int TextWidthIn(const QString& name, int pointSize, const QString& text);
    int TextHeightIn(const QString& name, int pointSize);

    // Pixel size of a font of `points` points on a device of `dpi` dots per inch, rounded as the
    // old toolkit did (halves away from zero), at least 1.
    static int FontPixelSize(int points, int dpi);

private:
    struct FontEntry;
    QPainter& Painter();
    FontEntry& FontFor(const QString& name, int pointSize);
    const QFontMetrics& Metrics();
    int MeasuredWidth(FontEntry& font, const QString& text);
    void ApplyLinePen();
    void ApplyShapePenAndBrush();
    void FindRasterBits();
    bool Stamp(const RasterStamp& stamp, QPoint anchor, const QColor& pen, const QColor& brush);
    bool StampText(int x, int y, const QString& text, int width);
    // Draws a shape filled and outlined by `draw`, with the outline placed as at ratio 1 and,
    // at a ratio with a fraction, `anchor` moved onto a whole device pixel.
    template <class Draw>
    void FillAndOutline(QPoint anchor, Draw&& draw);
    // The move, under half a logical pixel, that puts `anchor` on a whole device pixel at a
    // ratio with a fraction; none at a whole ratio.
    QPointF DeviceSnap(QPoint anchor) const;

    QPaintDevice* device_;
    QPainter* painter_ = nullptr;
    std::unique_ptr<QPainter> ownPainter_;
    // Fonts already built, with their metrics: a render switches between three roles often.
    // A deque, so that an entry stays where it is while others are added.
    // The font is the family alone; a text with a character the family lacks is measured and
    // drawn in `merged`, made when first needed, which takes that character from another
    // family. The family alone spares the font system a search for other families up front.
    struct FontEntry {
        QString name;
        int size;
        QFont font;
        QFontMetrics metrics;
        QHash<QString, int> widths;  // text widths measured so far: shaping a text is costly
        QHash<QString, RasterStamp> stamps;  // texts drawn so far, as stamps
        std::optional<QFont> merged;
        std::optional<QFontMetrics> mergedMetrics;
    };
    // The font that draws `text` in `entry`, and its metrics.
    const QFont& TextFont(FontEntry& entry, const QString& text);
    const QFontMetrics& TextMetrics(FontEntry& entry, const QString& text);
    static bool Covers(const FontEntry& entry, const QString& text);
    void MakeMerged(FontEntry& entry);
    std::deque<FontEntry> fonts_;
    FontEntry* font_ = nullptr;
    bool fontDirty_ = true;
    bool painterFontDirty_ = true;
    const QFont* painterFont_ = nullptr;  // the font the painter holds when not dirty
    // The pen the painter holds, so that a pen is built only when the canvas pen differs.
    struct LinePen {
        QColor color;
        int width = 0;
        PenStyle style = PenStyle::Solid;
        QColor background;  // fills the gaps of a dotted pen
        bool operator==(const LinePen&) const = default;
    };
    LinePen painterPen_;
    bool painterPenValid_ = false;
    bool painterBrushDirty_ = true;
    // Direct access to the picture's pixels, where shapes can be stamped (RasterStamps.h): set
    // while a painter draws on a 32-bit image without any transform or clipping.
    RasterStampCache stamps_;
    std::uint8_t* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect bitsRect_;
    bool highDensity_ = false;  // the painter's device has a device pixel ratio above 1
    qreal ratio_ = 1.0;         // the painter's device pixel ratio
};

} // namespace Dravento
