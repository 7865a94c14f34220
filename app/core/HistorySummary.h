#pragma once
// The few sentences that sum up the whole history under its curve: how many weigh-ins and
// over which dates, the change of weight, the trend's weekly rate, and where the trend stands
// against the healthy range. Every figure is computed from unrounded values and rounded only
// when written.

#include "HistoryRow.h"

#include <QString>

#include <optional>
#include <vector>

// The healthy range of the current status, as numbers and as the window shows them.
struct HealthyRange {
    long double minimum = 0;
    long double maximum = 0;
    QString minimumText;
    QString maximumText;
};

// The trend's change per week over the last four weeks: (Tn - Tk) × 7 / days from row k to
// row n, row k the earliest row dated at most 28 days before row n. None when the rows span
// less than 7 days or no row before row n's date lies within those 28 days.
std::optional<long double> WeeklyTrendRate(const std::vector<HistoryRow>& rows, const std::vector<long double>& trend);

// The summary of `name`'s rows, in date order, with their trend (TrendOf), one sentence a line.
// Without a healthy range the last sentence, which places the trend against it, is left out.
QString HistorySummary(const QString& name, const std::vector<HistoryRow>& rows, const std::vector<long double>& trend,
                       const std::optional<HealthyRange>& range);
