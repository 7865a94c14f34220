/*
 * Pages are cut back from the newest row, so only the oldest page can be short.
 */
#include "HistoryPages.h"

#include <algorithm>

std::size_t PageCount(std::size_t rows)
{
    return (rows + kPointsPerPage - 1) / kPointsPerPage;
}

PageSpan PageOf(std::size_t rows, std::size_t page)
{
    if (page >= PageCount(rows))
        return {};
    const std::size_t end = rows - page * kPointsPerPage;
    // Page 2 of 250 rows: end 50, first 0, count 50.
    const std::size_t first = end > kPointsPerPage ? end - kPointsPerPage : 0;
    return {first, end - first};
}

int LabelStep(int spacing, int labelWidth, int drawnEvery)
{
    constexpr int kGap = 6;
    const int every = std::max(1, drawnEvery);
    int step = every;
    // A spacing below 1 counts as 1.
    while (step * std::max(spacing, 1) < labelWidth + kGap)
        step += every;
    return step;
}
