#pragma once
// The help window: the French help file shown in a window of its own that belongs to no
// window of the program, so that it stays open beside the main window without blocking it.

#include <QString>

class QWidget;

// Opens a help window on the HTML file at `htmlPath`, centred on `over` (when given and shown)
// and kept on its screen, or brings the one already showing that file to the front where it
// stands and reloads it. Escape and Ctrl+W close the window, which is then deleted. A missing or
// unreadable file is told in French inside the window; the program goes on. Returns the window.
QWidget* ShowHelp(const QString& htmlPath, const QWidget* over = nullptr);

// Closes every help window that is still open.
void CloseAllHelpWindows();
