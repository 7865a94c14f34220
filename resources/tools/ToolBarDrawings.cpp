#include "ToolBarDrawings.h"

#include "PictureKit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

QColor C(char name)
{
    return Palette().value(name);
}

// Outlines are one unit wide on half units, so that they fall on whole pixels at a density of 2.
QPen Outline(qreal width = 1)
{
    return QPen(C('k'), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// A filled shape with the dark outline.
void Shape(QPainter& painter, const QPolygonF& outline, const QColor& fill, qreal width = 1)
{
    painter.setPen(Outline(width));
    painter.setBrush(fill);
    painter.drawPolygon(outline);
}

void Box(QPainter& painter, const QRectF& box, const QColor& fill, qreal width = 1)
{
    painter.setPen(Outline(width));
    painter.setBrush(fill);
    painter.drawRect(box);
}

// A thin line of a page's text or field, `width` units long from (x, y).
void TextLine(QPainter& painter, qreal x, qreal y, qreal width, char colour, qreal thickness = 0.5)
{
    painter.fillRect(QRectF(x, y, width, thickness), C(colour));
}

// The page of a form with its title and four labelled fields.
void DrawForm(QPainter& painter)
{
    Box(painter, QRectF(1.5, 1.5, 10, 14), C('w'));
    TextLine(painter, 3, 3, 6, 'd', 1);
    for (const qreal y : {5.0, 7.0, 9.0, 11.0}) {
        TextLine(painter, 3, y + 0.25, 2, 'g');
        painter.setPen(QPen(C('g'), 0.5));
        painter.setBrush(C('G'));
        painter.drawRect(QRectF(6.25, y - 0.25, 3.5, 1.5));
    }
}

// The brown board and metal clip of a clipboard; the sheet on it is drawn by the caller.
void DrawClipboard(QPainter& painter)
{
    painter.setPen(Outline());
    painter.setBrush(C('u'));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 14), 1, 1);
    painter.fillRect(QRectF(2, 14, 12, 1), C('m'));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(6.5, 0.5, 3, 2.5));
    painter.setBrush(C('G'));
    painter.drawRoundedRect(QRectF(4.5, 1.5, 7, 3), 0.8, 0.8);
    painter.fillRect(QRectF(5, 3, 6, 1), C('g'));
}

} // namespace

void DrawBlankPage(QPainter& painter)
{
    Smooth(painter);
    Shape(painter, QPolygonF({{2.5, 1.5}, {10.5, 1.5}, {14.5, 5.5}, {14.5, 15.5}, {2.5, 15.5}}), C('w'));
    Shape(painter, QPolygonF({{10.5, 1.5}, {10.5, 5.5}, {14.5, 5.5}}), C('G'));
}

void DrawFormWithPencil(QPainter& painter)
{
    Smooth(painter);
    DrawForm(painter);
    // The pencil along the anti-diagonal: point at the bottom left, eraser at the top right.
    painter.save();
    painter.translate(5, 12);
    painter.rotate(-45);
    constexpr qreal half = 1.45;
    const QColor wood = C('t');
    Shape(painter, QPolygonF({{0, 0}, {3, -half}, {3, half}}), wood, 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(C('k'));
    painter.drawPolygon(QPolygonF({{0, 0}, {1.1, -0.55}, {1.1, 0.55}}));
    // The painted body in three lengthwise stripes, then the metal band and the eraser.
    painter.fillRect(QRectF(3, -half, 6.5, half * 2 / 3), C('Y'));
    painter.fillRect(QRectF(3, -half / 3, 6.5, half * 2 / 3), C('y'));
    painter.fillRect(QRectF(3, half / 3, 6.5, half * 2 / 3), C('o'));
    painter.fillRect(QRectF(9.5, -half, 1.5, half), C('G'));
    painter.fillRect(QRectF(9.5, 0, 1.5, half), C('g'));
    painter.setPen(Outline(0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3, -half, 8, 2 * half));
    painter.setBrush(C('p'));
    painter.drawRoundedRect(QRectF(11, -half, 2.4, 2 * half), 0.6, 0.6);
    painter.restore();
}

void DrawPieChart(QPainter& painter)
{
    Smooth(painter);
    const QRectF disc(1, 1, 14, 14);
    struct Sector {
        int startDegrees;
        int spanDegrees;
        char colour;
    };
    const Sector sectors[] = {{90, 150, 'b'}, {240, 70, 'y'}, {310, 90, 'n'}, {40, 50, 'r'}};
    painter.setPen(QPen(C('k'), 1));
    for (const Sector& sector : sectors) {
        painter.setBrush(C(sector.colour));
        painter.drawPie(disc, sector.startDegrees * 16, sector.spanDegrees * 16);
    }
}

void DrawClipboardWithPage(QPainter& painter)
{
    Smooth(painter);
    DrawClipboard(painter);
    painter.fillRect(QRectF(3, 5, 10, 9), C('w'));
    const qreal lengths[] = {8, 6, 8, 5};
    for (int row = 0; row < 4; ++row)
        TextLine(painter, 4, 6.25 + 2 * row, lengths[row], 'g');
}

void DrawClipboardWithPicture(QPainter& painter)
{
    Smooth(painter);
    DrawClipboard(painter);
    painter.setPen(QPen(C('d'), 1));
    painter.setBrush(C('s'));
    painter.drawRect(QRectF(3.5, 5.5, 9, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(C('y'));
    painter.drawEllipse(QPointF(10.5, 7.5), 1.2, 1.2);
    QPainterPath hills;
    hills.moveTo(4, 13);
    hills.lineTo(4, 11);
    hills.cubicTo(5, 9.2, 6.5, 9.2, 8, 10.6);
    hills.cubicTo(9.5, 9.8, 11, 9.8, 12, 10.6);
    hills.lineTo(12, 13);
    hills.closeSubpath();
    painter.setBrush(C('n'));
    painter.drawPath(hills);
    painter.fillRect(QRectF(4, 12.25, 8, 0.75), C('N'));
}

void DrawPrinter(QPainter& painter)
{
    Smooth(painter);
    // The sheet waiting at the back, the body, the ready light and the printed sheet.
    Box(painter, QRectF(4.5, 1.5, 7, 4), C('w'));
    TextLine(painter, 6, 3, 4, 'g');
    painter.setPen(Outline());
    QLinearGradient body(0, 6, 0, 11);
    body.setColorAt(0, C('G'));
    body.setColorAt(1, C('g'));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(C('n'));
    painter.drawEllipse(QPointF(12.5, 7.5), 0.7, 0.7);
    Box(painter, QRectF(3.5, 9.5, 9, 6), C('w'));
    TextLine(painter, 5, 11.25, 6, 'g');
    TextLine(painter, 5, 13.25, 4, 'g');
}

void DrawKey(QPainter& painter)
{
    Smooth(painter);
    // The bit with its two teeth, then the shaft, then the bow with its hole over them.
    Shape(painter, QPolygonF({{9.5, 9}, {9.5, 11.5}, {12.5, 11.5}, {12.5, 9}}), C('y'), 0.8);
    Shape(painter, QPolygonF({{13.5, 9}, {13.5, 10.5}, {15.5, 10.5}, {15.5, 9}}), C('y'), 0.8);
    painter.setPen(Outline(0.8));
    QLinearGradient metal(0, 6.5, 0, 9.5);
    metal.setColorAt(0, C('Y'));
    metal.setColorAt(1, C('o'));
    painter.setBrush(metal);
    painter.drawRect(QRectF(5.5, 6.5, 10, 3));
    QPainterPath bow;
    bow.addEllipse(QPointF(3.6, 7.3), 3.1, 3.3);
    bow.addEllipse(QPointF(3.6, 7.3), 1.1, 1.1);
    painter.setBrush(metal);
    painter.drawPath(bow);
}

void DrawHelpBook(QPainter& painter)
{
    Smooth(painter);
    // The pages below the cover, then the cover with its darker spine and the question mark.
    Box(painter, QRectF(3.5, 11.5, 11, 4), C('w'));
    painter.fillRect(QRectF(4, 13.5, 10, 1.5), C('G'));
    Box(painter, QRectF(2.5, 1.5, 11, 11.5), C('b'));
    painter.fillRect(QRectF(3, 2, 1.5, 10.5), C('D'));
    QFont mark(QStringLiteral("Liberation Sans"));
    mark.setPixelSize(10);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(C('y'));
    painter.drawText(QRectF(4.5, 1.5, 9, 11), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawExitDoor(QPainter& painter)
{
    Smooth(painter);
    // The dark doorway, the door swung open on its left hinge, and the arrow leaving.
    Box(painter, QRectF(5.5, 1.5, 7, 14), C('d'));
    Shape(painter, QPolygonF({{0.5, 0.5}, {4.5, 4}, {4.5, 12}, {0.5, 15.5}}), C('m'));
    painter.setPen(Qt::NoPen);
    painter.setBrush(C('y'));
    painter.drawEllipse(QPointF(2.8, 8), 0.8, 0.8);
    painter.setPen(QPen(C('N'), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(C('n'));
    painter.drawPolygon(QPolygonF({{4.5, 7.2}, {10.5, 7.2}, {10.5, 4.8}, {15.4, 8.5}, {10.5, 12.2}, {10.5, 9.8},
                                   {4.5, 9.8}}));
}

void DrawFormWithCheck(QPainter& painter)
{
    Smooth(painter);
    DrawForm(painter);
    const QPolygonF tick({{6.5, 11}, {9, 13.6}, {15, 7}});
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(C('N'), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    painter.setPen(QPen(C('n'), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
}
