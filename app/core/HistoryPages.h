#pragma once
// The whole history's curve shows at most a hundred weigh-ins at a time: page 0 the newest
// hundred, page 1 the hundred before, and so on; the oldest page holds what is left. Under the
// curve, dates are written only at points far enough apart for their texts not to overlap.

#include <cstddef>

inline constexpr std::size_t kPointsPerPage = 100;

struct PageSpan {
    std::size_t first = 0; // index of the page's oldest row
    std::size_t count = 0;
};

// How many pages `rows` weigh-ins fill (none for none).
std::size_t PageCount(std::size_t rows);

// The rows of page `page` (0 the newest); empty beyond the last page.
PageSpan PageOf(std::size_t rows, std::size_t page);

// Every how many points a date is written: a multiple of `drawnEvery` (the points whose labels
// the chart draws at all) whose distance, `spacing` pixels per point, leaves `labelWidth`
// pixels and a gap between two dates.
int LabelStep(int spacing, int labelWidth, int drawnEvery);
