#pragma once
// Test and benchmark programs draw on the offscreen platform unless the caller chose another
// (a display under Xvfb, a configured offscreen screen). Called before the QApplication exists.

#include <QByteArray>
#include <QtGlobal>

inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
