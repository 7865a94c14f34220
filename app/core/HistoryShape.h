#pragma once
// The shape of the weigh-in history and the texts the window's fields start with: the layout,
// the reset to a new monitoring, the settings file and the curve feed all take them from here.

#include <QLatin1String>

// Rows of the history, numbered 1 (oldest) to kHistoryRows (newest).
inline constexpr int kHistoryRows = 9;

// The text of a number field before anything is typed or computed, and of a history row's
// weight and result.
inline constexpr QLatin1String kInitialNumberText("0");

// The text of a history row's date before its first weigh-in.
inline constexpr QLatin1String kInitialDateText("?");
