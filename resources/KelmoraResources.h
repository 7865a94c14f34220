#pragma once
// The pictures compiled into the program: tool bar pictures (":/toolbar/0.png" to
// ":/toolbar/9.png"), the program icon (":/icons/kelmora.png") and the about banner
// (":/about/banner.png").

#include <QIcon>

// Registers the pictures with Qt's resource system. A static library's resources stay
// unregistered until this runs; calling it again does nothing more.
void InitKelmoraResources();

// The program icon in every size drawn for it (16, 32 and 48 pixels).
QIcon KelmoraIcon();
