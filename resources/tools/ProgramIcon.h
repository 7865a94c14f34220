#pragma once
// The program icon: a bathroom scale seen from above with a falling weight curve.

#include <QImage>
#include <QString>

class QPainter;

// Draws the icon on a 48-unit square, with lines as bold as a picture of `size` pixels needs.
void DrawProgramIcon(QPainter& painter, int size);

// The icon as a `size` x `size` picture.
QImage ProgramIcon(int size);

// The icon as a scalable vector drawing (SVG) at `path`.
void WriteProgramIconSvg(const QString& path);
