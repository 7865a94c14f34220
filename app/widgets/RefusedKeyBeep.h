#pragma once
// The sound that tells a refused key, as the desktop's edit fields make it for a character they
// cannot take: without it a refused key vanished without any feedback.

#include <functional>

// Beeps once (QApplication::beep), or runs the sound set by SetRefusedKeyBeep.
void BeepRefusedKey();

// Replaces the sound, so that tests can count the beeps; an empty function restores QApplication::beep.
void SetRefusedKeyBeep(std::function<void()> beep);
