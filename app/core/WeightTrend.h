#pragma once
// The weight trend: an exponentially smoothed average of the weights that weighs each new
// weigh-in by the days since the one before, so that irregular gaps count as they lasted.

#include "HistoryRow.h"

#include <vector>

// The trend at each row of `rows`, which are in date order: T1 = w1, and
// Ti = Ti-1 + (1 - 0.9^di) × (wi - Ti-1), di the days since the row before, at least 1.
std::vector<long double> TrendOf(const std::vector<HistoryRow>& rows);
