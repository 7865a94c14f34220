#include "ProgramIcon.h"

#include "PictureKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

// The program icon: a bathroom scale seen from above, its dial at the top, and a falling
// green curve on the mat. Drawn on a 48-unit square.
void DrawProgramIcon(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Small sizes get bolder lines so that the drawing still reads.
    const qreal pen = size <= 16 ? 2.4 : (size <= 32 ? 1.6 : 1.2);

    const QRectF body(3, 3, 42, 42);
    QLinearGradient metal(body.topLeft(), body.bottomRight());
    metal.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    metal.setColorAt(1, QColor(0x9c, 0xa8, 0xb4));
    painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen));
    painter.setBrush(metal);
    painter.drawRoundedRect(body, 8, 8);

    // The dial: a white half disc with ticks and a red needle.
    const QPointF hub(24, 22);
    const QRectF dial(10, 8, 28, 28);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen));
    QPainterPath half;
    half.moveTo(hub);
    half.arcTo(dial, 0, 180);
    half.closeSubpath();
    painter.drawPath(half);
    if (size > 16) {
        painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen * 0.8));
        for (int tick = 1; tick < 8; ++tick) {
            const qreal angle = std::numbers::pi * tick / 8;
            const QPointF direction(std::cos(angle), -std::sin(angle));
            painter.drawLine(hub + direction * 11.5, hub + direction * (tick % 2 ? 13 : 9.5));
        }
    }
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), pen * 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hub, hub + QPointF(std::cos(std::numbers::pi / 3), -std::sin(std::numbers::pi / 3)) * 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x38, 0x48));
    painter.drawEllipse(hub, 2, 2);

    // The mat with the falling weight curve.
    const QRectF mat(9, 26, 30, 15);
    painter.setPen(QPen(QColor(0x50, 0x5c, 0x6c), pen * 0.8));
    painter.setBrush(QColor(0x40, 0x4c, 0x5c));
    painter.drawRoundedRect(mat, 3, 3);
    QPainterPath curve;
    curve.moveTo(12, 29.5);
    curve.cubicTo(18, 30, 20, 37, 26, 36);
    curve.cubicTo(30, 35.5, 32, 35, 36, 36.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0xe0, 0x60), pen * 1.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
}

QImage ProgramIcon(int size)
{
    QImage image = Blank(size, size);
    QPainter painter(&image);
    painter.scale(size / 48.0, size / 48.0);
    DrawProgramIcon(painter, size);
    return image;
}

void WriteProgramIconSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(48, 48));
    svg.setViewBox(QRect(0, 0, 48, 48));
    svg.setTitle(QStringLiteral("Kelmora"));
    svg.setDescription(QStringLiteral("Icône de Kelmora : un pèse-personne et une courbe de poids"));
    QPainter painter;
    if (!painter.begin(&svg))
        qFatal("cannot write %s", qPrintable(path));
    DrawProgramIcon(painter, 48);
    painter.end();
}

