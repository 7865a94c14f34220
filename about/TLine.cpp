/*
 * Draws a one-pixel line in the stored colour across the widget's middle row, ignoring focus and
 * mouse.
 */
#include "TLine.h"

#include <QPainter>

TLine::TLine(QColor color, QWidget* parent) : QWidget(parent), color_(color)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    const int y = height() / 2;
    painter.drawLine(0, y, width() - 1, y);
}
