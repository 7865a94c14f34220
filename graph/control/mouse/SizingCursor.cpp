/*
 * Pushes the application's override cursor at most once and pops it only when pushed, so the
 * destructor's Release also pops a cursor still held.
 */
#include "SizingCursor.h"

#include <QApplication>

namespace Dravento {

SizingCursor::~SizingCursor()
{
    Release();
}

void SizingCursor::Set()
{
    if (set_)
        return;
    QApplication::setOverrideCursor(Qt::SizeHorCursor);
    set_ = true;
}

void SizingCursor::Release()
{
    if (!set_)
        return;
    QApplication::restoreOverrideCursor();
    set_ = false;
}

} // namespace Dravento
