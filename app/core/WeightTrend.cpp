/*
 * Builds the trend in one pass over the rows: each row moves the previous trend toward its weight
 * by a share that grows with the days since the row before. The share comes from a table for gaps
 * up to 366 days and is computed directly beyond that.
 */
#include "WeightTrend.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// 1 - 0.9^days; the usual gaps, up to a year, are computed once.
long double Weight(qint64 days)
{
    static const auto kTable = [] {
        std::array<long double, 367> table{};
        for (std::size_t d = 0; d < table.size(); ++d)
            table[d] = 1.0L - std::pow(0.9L, static_cast<long double>(d));
        return table;
    }();
    return days < qint64(kTable.size()) ? kTable[std::size_t(days)] : 1.0L - std::pow(0.9L, static_cast<long double>(days));
}

} // namespace

std::vector<long double> TrendOf(const std::vector<HistoryRow>& rows)
{
    std::vector<long double> trend;
    trend.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const long double weight = rows[i].weight;
        if (i == 0) {
            trend.push_back(weight);
            continue;
        }
        // Same-day or out-of-order dates count as one day, which moves the trend 0.1 of the way.
        const qint64 days = std::max<qint64>(1, rows[i - 1].date.daysTo(rows[i].date));
        const long double previous = trend.back();
        trend.push_back(previous + Weight(days) * (weight - previous));
    }
    return trend;
}
