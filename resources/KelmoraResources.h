#pragma once
// The pictures compiled into the program: tool bar pictures (":/toolbar/0.png" to
// ":/toolbar/9.png"), the program icon (":/icons/kelmora.png") and the about banner
// (":/about/banner.png"), each also drawn for the higher screen densities: "@1.5x" and "@2x"
// beside the tool bar pictures and the banner, more pixel sizes beside the icon.

#include <QIcon>
#include <QPixmap>

// Registers the pictures with Qt's resource system. A static library's resources stay
// unregistered until this runs; calling it again does nothing more.
void InitKelmoraResources();

// The program icon in every size drawn for it (16 to 96 pixels); Qt picks the one for the
// size and density asked. Each picture is read when first shown (LazyIconEngine.h).
QIcon KelmoraIcon();

// Tool bar picture `index` (0 to 9), 16 x 16, drawn for the densities 1, 1.5 and 2.
QIcon ToolBarIcon(int index);

// The about banner, 298 x 81 in the window's pixels, drawn for the density at or above
// `devicePixelRatio` (the highest drawn above 2).
QPixmap AboutBanner(qreal devicePixelRatio);
