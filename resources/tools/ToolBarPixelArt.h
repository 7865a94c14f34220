#pragma once
// The ten tool bar pictures as 16 x 16 pixel art, shown at a density of 1.

#include <QImage>

QImage BlankPage();
QImage FormWithPencil();
QImage PieChart();
QImage ClipboardWithPage();
QImage ClipboardWithPicture();
QImage Printer();
QImage Key();
QImage HelpBook();
QImage ExitDoor();
QImage FormWithCheck();
