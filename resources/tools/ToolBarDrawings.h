#pragma once
// The ten tool bar pictures drawn smooth on a 16-unit square, for the densities above 1:
// the same objects, colours and places as the pixel art, with finer lines and real curves
// and diagonals. The caller scales the painter to the picture's size.

class QPainter;

void DrawBlankPage(QPainter& painter);
void DrawFormWithPencil(QPainter& painter);
void DrawPieChart(QPainter& painter);
void DrawClipboardWithPage(QPainter& painter);
void DrawClipboardWithPicture(QPainter& painter);
void DrawPrinter(QPainter& painter);
void DrawKey(QPainter& painter);
void DrawHelpBook(QPainter& painter);
void DrawExitDoor(QPainter& painter);
void DrawFormWithCheck(QPainter& painter);
