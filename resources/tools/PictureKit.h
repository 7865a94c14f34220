#pragma once
// Shared pieces of the picture-drawing program.

#include <QColor>
#include <QHash>
#include <QImage>

// One colour per character of the tool bar grids; '.' is transparent. The vector drawings
// of the same pictures take their colours from here too.
const QHash<char, QColor>& Palette();

// A transparent picture.
QImage Blank(int width, int height);
