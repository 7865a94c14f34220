#include "QtCanvas.h"

#include <QFontDatabase>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPaintDevice>
#include <QPen>

#include <cmath>
#include <mutex>
#include <numbers>

namespace Dravento {

namespace {

void SubstituteArial()
{
    static std::once_flag once;
    std::call_once(once, [] { QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")); });
}

// Angle in degrees, counter-clockwise from 3 o'clock, at which QPainter meets the radial from
// the centre of `ellipse` through p: it measures on the circle the ellipse is a squashed copy of.
double RadialAngle(const QRectF& ellipse, QPoint p)
{
    const QPointF c = ellipse.center();
    return std::atan2((c.y() - p.y()) * ellipse.width(), (p.x() - c.x()) * ellipse.height()) * 180.0 /
           std::numbers::pi;
}

// At a ratio of 1 a stroke lights the pixels right of and below its coordinates; on finer
// pixels the same place is half a logical pixel off the coordinates.
const QPointF kOutlineShift(0.5, 0.5);

// The line from `from` to `to` on finer pixels, covering what it covers at ratio 1: moved by
// the outline shift, and at pen width 1 also half a pixel back along itself, where the
// ratio-1 line starts its first pixel and ends before its last.
QLineF HighDensityLine(QPoint from, QPoint to, int penWidth)
{
    QLineF line(QPointF(from) + kOutlineShift, QPointF(to) + kOutlineShift);
    if (penWidth <= 1 && line.length() > 0) {
        const QPointF back = (line.p2() - line.p1()) * (0.5 / line.length());
        line.translate(-back);
    }
    return line;
}

// A ratio with a fraction (1.25, 1.5): the same logical length covers more or fewer device
// pixels depending on where it starts.
bool FractionalRatio(qreal ratio)
{
    return ratio != std::floor(ratio);
}

} // namespace

QtCanvas::QtCanvas(QPaintDevice* device) : device_(device)
{
    SubstituteArial();
}

QtCanvas::QtCanvas(QPainter* painter)
    : device_(painter->device()), painter_(painter), highDensity_(device_->devicePixelRatioF() > 1.0),
      ratio_(device_->devicePixelRatioF())
{
    SubstituteArial();
}

QtCanvas::~QtCanvas()
{
    Finish();
}

int QtCanvas::FontPixelSize(int points, int dpi)
{
    const long long scaled = static_cast<long long>(points) * dpi;
    const long long pixels = (scaled >= 0 ? scaled + 36 : scaled - 36) / 72;
    return pixels < 1 ? 1 : static_cast<int>(std::min(pixels, 10000LL));
}

void QtCanvas::SetFont(const QString& name, int pointSize, const QColor& color)
{
    if (name != state_.fontName || pointSize != state_.fontSize)
        fontDirty_ = true;
    Canvas::SetFont(name, pointSize, color);
}

void QtCanvas::SetFontColor(const QColor& color)
{
    Canvas::SetFontColor(color);
}

void QtCanvas::SetBrushColor(const QColor& color)
{
    if (color != state_.brushColor)
        painterBrushDirty_ = true;
    Canvas::SetBrushColor(color);
}

void QtCanvas::SetPenColor(const QColor& color)
{
    Canvas::SetPenColor(color);
}

void QtCanvas::SetPenWidth(int width)
{
    Canvas::SetPenWidth(width);
}

void QtCanvas::SetPenStyle(PenStyle style)
{
    Canvas::SetPenStyle(style);
}

QPainter& QtCanvas::Painter()
{
    if (!painter_) {
        ownPainter_ = std::make_unique<QPainter>(device_);
        painter_ = ownPainter_.get();
        highDensity_ = device_->devicePixelRatioF() > 1.0;
        ratio_ = device_->devicePixelRatioF();
        painterPenValid_ = false;
        painterBrushDirty_ = painterFontDirty_ = true;
    }
    if (!bits_)
        FindRasterBits();
    return *painter_;
}

void QtCanvas::FindRasterBits()
{
    // A cast rather than devType(): a call of that inline virtual would export Qt's copy of it.
    auto* image = dynamic_cast<QImage*>(device_);
    if (!image || !painter_->isActive())
        return;
    const bool plain32 = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    if (!plain32 || !painter_->deviceTransform().isIdentity() || painter_->hasClipping() ||
        painter_->compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    // The painter has detached the image when it began, so this writes the pixels it draws on.
    bits_ = image->bits();
    stride_ = image->bytesPerLine();
    bitsRect_ = image->rect();
}

QtCanvas::FontEntry& QtCanvas::FontFor(const QString& name, int pointSize)
{
    for (FontEntry& entry : fonts_)
        if (entry.size == pointSize && entry.name == name)
            return entry;
    QFont font;
    // The substitute first (Arial: Liberation Sans): where it is installed, the font system
    // finds it at once instead of searching for a family it lacks; the name itself follows.
    QStringList families = QFont::substitutes(name);
    families.append(name);
    font.setFamilies(families);
    font.setPixelSize(FontPixelSize(pointSize, device_->logicalDpiY()));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    // Glyphs hinted as the desktop's usual setting hints them, also where a scaled screen would
    // turn hinting off for the whole program: the logical picture is the same at every density.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return fonts_.emplace_back(FontEntry{name, pointSize, font, QFontMetrics(font, device_), {}, {}, {}, {}});
}

bool QtCanvas::Covers(const FontEntry& entry, const QString& text)
{
    for (const char32_t c : QStringView(text).toUcs4())
        if (!entry.metrics.inFontUcs4(c))
            return false;
    return true;
}

void QtCanvas::MakeMerged(FontEntry& entry)
{
    if (entry.merged)
        return;
    QFont merged = entry.font;
    merged.setStyleStrategy(QFont::NoAntialias);
    entry.merged = merged;
    entry.mergedMetrics.emplace(*entry.merged, device_);
}

const QFont& QtCanvas::TextFont(FontEntry& entry, const QString& text)
{
    if (Covers(entry, text))
        return entry.font;
    MakeMerged(entry);
    return *entry.merged;
}

const QFontMetrics& QtCanvas::TextMetrics(FontEntry& entry, const QString& text)
{
    if (Covers(entry, text))
        return entry.metrics;
    MakeMerged(entry);
    return *entry.mergedMetrics;
}

const QFontMetrics& QtCanvas::Metrics()
{
    if (fontDirty_ || !font_) {
        font_ = &FontFor(state_.fontName, state_.fontSize);
        fontDirty_ = false;
        painterFontDirty_ = true;
    }
    return font_->metrics;
}

int QtCanvas::TextWidthIn(const QString& name, int pointSize, const QString& text)
{
    return MeasuredWidth(FontFor(name, pointSize), text);
}

int QtCanvas::TextHeightIn(const QString& name, int pointSize)
{
    return FontFor(name, pointSize).metrics.height();
}

void QtCanvas::ApplyLinePen()
{
    QPainter& p = Painter();
    const int width = std::max(1, state_.penWidth);
    const LinePen wanted{state_.penColor, width, state_.penStyle,
                         state_.penStyle == PenStyle::Dot ? state_.brushColor : QColor()};
    if (painterPenValid_ && wanted == painterPen_)
        return;
    QPen pen = CanvasLinePen(state_.penColor, width, state_.penStyle == PenStyle::Dot);
    if (width == 1 && highDensity_) {
        // One logical pixel wide, as many device pixels as the ratio, square at the corners.
        pen.setCosmetic(false);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    if (highDensity_ && FractionalRatio(ratio_)) {
        // A whole number of device pixels, so that every line of one width has one width.
        const qreal devicePixels = std::max<qreal>(1.0, std::round(width * ratio_));
        pen.setWidthF(devicePixels / ratio_);
        if (state_.penStyle == PenStyle::Dot)
            pen.setDashPattern({3.0 / pen.widthF(), 3.0 / pen.widthF()});
    }
    if (state_.penStyle == PenStyle::Dot) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(state_.brushColor);
    } else {
        p.setBackgroundMode(Qt::TransparentMode);
    }
    p.setPen(pen);
    painterPen_ = wanted;
    painterPenValid_ = true;
}

void QtCanvas::ApplyShapePenAndBrush()
{
    ApplyLinePen();
    if (painterBrushDirty_) {
        painter_->setBrush(state_.brushColor);
        painterBrushDirty_ = false;
    }
}

bool QtCanvas::Stamp(const RasterStamp& stamp, QPoint anchor, const QColor& pen, const QColor& brush)
{
    if (!stamp.usable || !bitsRect_.contains(stamp.bounds.translated(anchor)))
        return false;
    PutStamp(stamp, anchor, bits_, stride_, pen.rgba(), brush.rgba());
    return true;
}

QPointF QtCanvas::DeviceSnap(QPoint anchor) const
{
    if (!highDensity_ || !FractionalRatio(ratio_))
        return {};
    const auto snap = [this](int v) { return (std::round(v * ratio_) - v * ratio_) / ratio_; };
    return QPointF(snap(anchor.x()), snap(anchor.y()));
}

template <class Draw>
void QtCanvas::FillAndOutline(QPoint anchor, Draw&& draw)
{
    ApplyShapePenAndBrush();
    if (!highDensity_) {
        draw();
        return;
    }
    // The shape starts on a whole device pixel, so that equal shapes get equal pixels.
    const QPointF snap = DeviceSnap(anchor);
    painter_->translate(snap);
    // The fill covers its coordinates as at ratio 1; the outline moves by half a pixel.
    const QPen pen = painter_->pen();
    painter_->setPen(Qt::NoPen);
    draw();
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->translate(kOutlineShift);
    draw();
    painter_->translate(-kOutlineShift);
    painter_->setBrush(state_.brushColor);
    painter_->translate(-snap);
}

void QtCanvas::LineTo(int x, int y)
{
    const QPoint from = state_.penPos;
    state_.penPos = QPoint(x, y);
    Painter();
    // Lines of an opaque colour (and opaque gaps, when dotted) are stamped where they lie
    // wholly in the picture.
    const bool dotted = state_.penStyle == PenStyle::Dot;
    if (bits_ && Opaque(state_.penColor) && (!dotted || Opaque(state_.brushColor)) &&
        Stamp(stamps_.Line(x - from.x(), y - from.y(), std::max(1, state_.penWidth), dotted), from, state_.penColor,
              state_.brushColor))
        return;
    ApplyLinePen();
    if (highDensity_) {
        const QPointF snap = DeviceSnap(from);
        painter_->drawLine(HighDensityLine(from, QPoint(x, y), state_.penWidth).translated(snap));
    } else
        painter_->drawLine(from, QPoint(x, y));
}

bool QtCanvas::StampText(int x, int y, const QString& text, int width)
{
    if (!bits_ || !Opaque(state_.fontColor) || !Opaque(state_.brushColor))
        return false;
    auto known = font_->stamps.constFind(text);
    if (known == font_->stamps.cend()) {
        if (font_->stamps.size() > 1024)
            font_->stamps.clear();
        known = font_->stamps.insert(
            text, RasteriseText(TextFont(*font_, text), font_->metrics.ascent(), QSize(width, font_->metrics.height()), text));
    }
    return Stamp(*known, QPoint(x, y), state_.fontColor, state_.brushColor);
}

int QtCanvas::MeasuredWidth(FontEntry& font, const QString& text)
{
    const auto known = font.widths.constFind(text);
    if (known != font.widths.cend())
        return *known;
    if (font.widths.size() > 4096)
        font.widths.clear();
    const int width = TextMetrics(font, text).horizontalAdvance(text);
    font.widths.insert(text, width);
    return width;
}

int QtCanvas::TextWidth(const QString& text)
{
    Metrics();
    return MeasuredWidth(*font_, text);
}

int QtCanvas::TextHeight(const QString&)
{
    return Metrics().height();
}

void QtCanvas::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    Metrics();
    const int width = MeasuredWidth(*font_, text);
    const QFontMetrics& metrics = font_->metrics;
    QPainter& p = Painter();
    if (StampText(x, y, text, width))
        return;
    const QFont& font = TextFont(*font_, text);
    if (painterFontDirty_ || painterFont_ != &font) {
        p.setFont(font);
        painterFont_ = &font;
        painterFontDirty_ = false;
    }
    p.fillRect(QRect(x, y, width, metrics.height()), state_.brushColor);
    p.setPen(state_.fontColor);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(x, y + metrics.ascent(), text);
    painterPenValid_ = false;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                          .adjusted(0, 0, -1, -1);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (state_.penWidth <= 1 && state_.penStyle == PenStyle::Solid) {
        // The common case, exact to the pixel: a frame in the pen colour around the brush.
        QPainter& p = Painter();
        if (highDensity_ && FractionalRatio(ratio_)) {
            // Edges on whole device pixels, the frame as many of them as a line of width 1.
            const auto whole = [this](int logical) { return std::round(logical * ratio_) / ratio_; };
            const QRectF outer(QPointF(box.topLeft()) + DeviceSnap(box.topLeft()),
                               QSizeF(whole(box.width()), whole(box.height())));
            p.fillRect(outer, state_.penColor);
            const qreal frame = whole(1);
            if (box.width() > 2 && box.height() > 2)
                p.fillRect(outer.adjusted(frame, frame, -frame, -frame), state_.brushColor);
            return;
        }
        p.fillRect(box, state_.penColor);
        if (box.width() > 2 && box.height() > 2)
            p.fillRect(box.adjusted(1, 1, -1, -1), state_.brushColor);
        return;
    }
    FillAndOutline(box.topLeft(), [&] { painter_->drawRect(box.adjusted(0, 0, -1, -1)); });
}

void QtCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                          .adjusted(0, 0, -1, -1);
    if (box.width() <= 1 || box.height() <= 1)
        return;
    // The ellipse covers the box's pixels, so its centre lies half a pixel inside (x2, y2).
    const QRectF ellipse = box.adjusted(0, 0, -1, -1);
    const double start = RadialAngle(ellipse, QPoint(x3, y3));
    double span = RadialAngle(ellipse, QPoint(x4, y4)) - start;
    while (span <= 0.0)
        span += 360.0;
    // Distinct radials closer than QPainter's 1/16 degree still give a sliver, not the ellipse.
    const int span16 = std::max(1, static_cast<int>(std::lround(span * 16.0)));
    const int start16 = static_cast<int>(std::lround(start * 16.0));
    FillAndOutline(box.topLeft(), [&] {
        if (span16 >= 360 * 16)
            painter_->drawEllipse(box.adjusted(0, 0, -1, -1));
        else
            painter_->drawPie(box.adjusted(0, 0, -1, -1), start16, span16);
    });
}

void QtCanvas::Polygon(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    Painter();
    // Small polygons with a one-pixel solid outline, opaque, are stamped where they fit.
    if (bits_ && state_.penWidth <= 1 && state_.penStyle == PenStyle::Solid && Opaque(state_.penColor) &&
        Opaque(state_.brushColor) &&
        Stamp(stamps_.Polygon(points), points[0], state_.penColor, state_.brushColor))
        return;
    FillAndOutline(points[0], [&] { painter_->drawPolygon(points.data(), static_cast<int>(points.size())); });
}

void QtCanvas::Finish()
{
    if (ownPainter_) {
        ownPainter_->end();
        ownPainter_.reset();
        painter_ = nullptr;
    }
    bits_ = nullptr;
    painterPenValid_ = false;
    painterBrushDirty_ = painterFontDirty_ = true;
}

} // namespace Dravento
