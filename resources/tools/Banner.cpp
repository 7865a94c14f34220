#include "Banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

QSize BannerPixelSize(qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(298 * ratio)), static_cast<int>(std::ceil(81 * ratio)));
}

// The about box banner: the maker's mark and name on a blue band, with a falling curve.
QImage Banner(qreal ratio)
{
    QImage image(BannerPixelSize(ratio), QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The whole picture first, so that a last row the scaled drawing only half covers has the band too.
    QLinearGradient band(0, 0, image.width(), image.height());
    band.setColorAt(0, QColor(0x15, 0x30, 0x60));
    band.setColorAt(1, QColor(0x1e, 0x7a, 0x86));
    painter.fillRect(image.rect(), band);
    painter.scale(ratio, ratio);

    // A soft weight curve along the foot of the band, falling toward the right.
    QPainterPath curve;
    curve.moveTo(64, 64);
    curve.cubicTo(120, 62, 150, 74, 200, 72);
    curve.cubicTo(240, 70, 270, 66, 298, 68);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    for (const QPointF& point : {QPointF(64, 64), QPointF(132, 66.5), QPointF(200, 72), QPointF(268, 66.6)})
        painter.drawEllipse(point, 3, 3);

    // The maker's mark: a ring with a leaf-like stroke, left of the name.
    const QPointF mark(38, 40);
    QRadialGradient glow(mark, 22);
    glow.setColorAt(0, QColor(0x7f, 0xd8, 0xc8));
    glow.setColorAt(1, QColor(0x2a, 0x9a, 0x8e));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
    painter.drawEllipse(mark, 20, 20);
    QPainterPath leaf;
    leaf.moveTo(mark + QPointF(-11, 9));
    leaf.cubicTo(mark + QPointF(-8, -10), mark + QPointF(6, -12), mark + QPointF(12, -10));
    leaf.cubicTo(mark + QPointF(10, 2), mark + QPointF(0, 10), mark + QPointF(-11, 9));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(0x2a, 0x9a, 0x8e), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mark + QPointF(-9, 7), mark + QPointF(8, -7));

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(22);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(68, 40), QStringLiteral("Ateliers Merlonne"));
    QFont motto(QStringLiteral("Liberation Sans"));
    motto.setPixelSize(11);
    motto.setItalic(true);
    painter.setFont(motto);
    painter.setPen(QColor(0xd8, 0xec, 0xf0));
    painter.drawText(QPointF(70, 58), QStringLiteral("Logiciels pour la santé au quotidien"));

    // A light rule along the bottom edge sets the band off from the dialog.
    painter.setPen(QPen(QColor(0x9c, 0xd4, 0xdc), 1));
    painter.drawLine(0, 80, 297, 80);
    return image;
}
