/*
 * One process-wide beep: an empty stored function means QApplication::beep, any other replaces it.
 */
#include "RefusedKeyBeep.h"

#include <QApplication>

#include <utility>

namespace {

std::function<void()>& ReplacedBeep()
{
    static std::function<void()> beep;
    return beep;
}

} // namespace

void BeepRefusedKey()
{
    if (ReplacedBeep())
        ReplacedBeep()();
    else
        QApplication::beep();
}

void SetRefusedKeyBeep(std::function<void()> beep)
{
    ReplacedBeep() = std::move(beep);
}
