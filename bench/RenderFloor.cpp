/*
 * Draws a chart from plain FloorChart numbers with QPainter alone. The image is filled white, then
 * the axes, a dotted grid with value labels, point labels and the header are drawn, followed by
 * every series as line segments and diamond markers. Values are stored series after series: the
 * value of series s at point p is at index s * pointCount + p.
 */
#include "RenderFloor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>

namespace {

QFont PixelFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QPen RoundPen(const QColor& color, int width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

void DrawFloorChart(QImage& image, const FloorChart& c)
{
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);

    // The span between plotLeft and plotWidth is split into pointCount + 1 gaps. For plotWidth
    // 300, plotLeft 30 and 9 points, that is 270 / 10 = 27 px.
    const int xSpacing = int(std::lround(double(c.plotWidth - c.plotLeft) / (c.pointCount + 1)));
    // With plotHeight 200 and stepCount 9, ySpacing is 200 / 10 = 20, and zeroY sits 180 px below
    // plotTop.
    const int ySpacing = int(std::lround(double(c.plotHeight) / (c.stepCount + 1)));
    const int zeroY = c.plotTop + c.stepCount * ySpacing;
    const int right = c.plotLeft + (c.pointCount + 1) * xSpacing;

    // Axes, grid and labels.
    p.setFont(PixelFont(c.labelPixels));
    const QFontMetrics metrics = p.fontMetrics();
    p.setPen(RoundPen(Qt::black, c.axisWidth));
    // The vertical axis runs one ySpacing below zeroY.
    p.drawLine(c.plotLeft, c.plotTop, c.plotLeft, c.plotTop + (c.stepCount + 1) * ySpacing);
    QPen dots(Qt::black);
    dots.setCosmetic(true);
    dots.setDashPattern({3, 3});
    p.setBackground(Qt::white);
    // Opaque mode paints the gaps of the dashed grid lines white.
    p.setBackgroundMode(Qt::OpaqueMode);
    for (int k = 0; k <= c.stepCount; ++k) {
        const int y = zeroY - k * ySpacing;
        const QString label = QString::number(std::lround(k * c.yStep));
        p.setPen(Qt::black);
        // Each label is right-aligned 3 px left of the axis and centred on its grid line.
        p.drawText(c.plotLeft - 3 - metrics.horizontalAdvance(label), y - metrics.height() / 2 + metrics.ascent(), label);
        p.setPen(dots);
        p.drawLine(c.plotLeft, y, right, y);
    }
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(RoundPen(Qt::black, c.axisWidth));
    p.drawLine(c.plotLeft, zeroY, right, zeroY);
    p.setPen(Qt::black);
    // From 50 points up, only every tenth point is labelled; 100 points give the labels 10, 20, …,
    // 100.
    const int every = c.pointCount >= 50 ? 10 : 1;
    for (int n = every; n <= c.pointCount; n += every) {
        const QString label = QString::number(n);
        p.drawText(c.plotLeft + n * xSpacing - metrics.horizontalAdvance(label) / 2, zeroY + 3 + metrics.ascent(), label);
    }
    p.setFont(PixelFont(c.headerPixels));
    const int headerWidth = p.fontMetrics().horizontalAdvance(c.header);
    p.drawText(c.plotLeft + c.plotWidth / 2 - headerWidth / 2, c.plotTop - p.fontMetrics().height() - 1 + p.fontMetrics().ascent(),
               c.header);

    // Series: one drawLine per segment, then one drawPolygon per marker.
    auto x = [&](int point) { return c.plotLeft + (point + 1) * xSpacing; };
    auto y = [&](int s, int point) {
        // The value divided by yStep gives steps, and steps times ySpacing gives pixels above
        // zeroY. For 72 with a yStep of 10 and a ySpacing of 20, that is 144 px.
        return zeroY - int(std::lround(c.values[std::size_t(s * c.pointCount + point)] / c.yStep * ySpacing));
    };
    for (int s = 0; s < c.seriesCount; ++s) {
        p.setPen(RoundPen(c.seriesColors[std::size_t(s)], c.lineWidth));
        // Each series gets pointCount − 1 segments. The markers come after all lines so they sit
        // on top.
        for (int point = 1; point < c.pointCount; ++point)
            p.drawLine(x(point - 1), y(s, point - 1), x(point), y(s, point));
    }
    p.setBrush(Qt::white);
    const int m = c.markerSize;
    for (int s = 0; s < c.seriesCount; ++s) {
        QPen outline(c.seriesColors[std::size_t(s)]);
        outline.setCosmetic(true);
        p.setPen(outline);
        for (int point = 0; point < c.pointCount; ++point) {
            const int px = x(point);
            const int py = y(s, point);
            // A diamond whose half-diagonal is markerSize, filled with the white brush.
            const QPoint diamond[4] = {{px, py - m}, {px + m, py}, {px, py + m}, {px - m, py}};
            p.drawPolygon(diamond, 4);
        }
    }
}
