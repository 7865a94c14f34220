#include "PictureKit.h"

// One colour per grid character; '.' is transparent.
const QHash<char, QColor>& Palette()
{
    static const QHash<char, QColor> colours = {
        {'k', QColor(0x20, 0x20, 0x20)}, // outline
        {'d', QColor(0x50, 0x50, 0x50)}, // dark grey
        {'g', QColor(0x90, 0x90, 0x90)}, // grey
        {'G', QColor(0xc8, 0xc8, 0xc8)}, // light grey
        {'w', QColor(0xff, 0xff, 0xff)},
        {'y', QColor(0xf4, 0xcc, 0x20)}, // yellow
        {'Y', QColor(0xfc, 0xe8, 0x7c)}, // light yellow
        {'o', QColor(0xc8, 0x88, 0x10)}, // dark yellow
        {'p', QColor(0xf0, 0x90, 0x98)}, // eraser pink
        {'t', QColor(0xf0, 0xcc, 0x98)}, // bare wood
        {'b', QColor(0x28, 0x58, 0xc0)}, // blue
        {'D', QColor(0x14, 0x2c, 0x78)}, // dark blue
        {'B', QColor(0x88, 0xb0, 0xe8)}, // light blue
        {'s', QColor(0xa8, 0xd8, 0xf8)}, // sky
        {'n', QColor(0x30, 0xb0, 0x30)}, // green
        {'N', QColor(0x10, 0x68, 0x10)}, // dark green
        {'r', QColor(0xd8, 0x28, 0x28)}, // red
        {'m', QColor(0xa8, 0x6c, 0x30)}, // brown
        {'M', QColor(0x6c, 0x40, 0x18)}, // dark brown
        {'u', QColor(0xd0, 0x9c, 0x5c)}, // light brown
    };
    return colours;
}

using Grid = std::vector<const char*>;

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}
