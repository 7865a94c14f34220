#pragma once
// The chart component's data record GraphData, which callers read through TDraventoGraph::Data().
// Indices of points, series and labels count from 1, as callers use them. The record is a
// plain value of fixed layout, part of the ABI of version 2.

#include "GraphTypes.h"
#include "ShortString.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Dravento {

// The texts of the graph record and the control's font names.
using GraphText = ShortString<70>;

inline constexpr int MaxGraphPoints = 100;
inline constexpr int MaxGraphSeries = 100;
inline constexpr int MaxYAxisLabels = 30;

// A fixed array indexed 1..N, checked in every build: outside 1..N a read gives T's default
// and a write is lost.
template <class T, int N>
class OneBasedArray {
public:
    static constexpr int Size = N;
    static bool InRange(int index) { return index >= 1 && index <= N; }
    // Element `index`; outside 1..N a spare element that holds the default, so a write through
    // it changes no element.
    T& operator[](int index)
    {
        if (InRange(index))
            return items_[static_cast<std::size_t>(index - 1)];
        spare_ = T{};
        return spare_;
    }
    // Element `index`; outside 1..N the default.
    const T& operator[](int index) const
    {
        static const T fallback{};
        return InRange(index) ? items_[static_cast<std::size_t>(index - 1)] : fallback;
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, N> items_{};
    T spare_{};
};

// The data record: graph type, headers, counts, averages, labels, legends, scale and plot rectangle.
struct GraphData {
    std::int32_t GraphType = GraphTypeBars;  // GraphTypes.h
    GraphText Header;
    GraphText XAxisHeader;
    GraphText YAxisHeader;  // stored and cleared, never drawn
    std::int32_t PointCount = 0;
    std::int32_t YLegendCount = 0;
    std::int32_t SeriesCount = 0;
    OneBasedArray<double, MaxGraphPoints> PointAverages;
    OneBasedArray<GraphText, MaxGraphPoints> PointLabels;
    OneBasedArray<GraphText, MaxYAxisLabels> YAxisLabels;
    OneBasedArray<GraphText, MaxGraphSeries> SeriesLegends;
    double YStep = 1.0;
    std::int32_t YZeroOffset = 0;
    std::int32_t PlotLeft = 45;
    std::int32_t PlotTop = 40;
    std::int32_t PlotWidth = 360;
    std::int32_t PlotHeight = 250;
    std::int32_t MarkerSize = 3;
};

// Scale that a render found before its type-specific override; DrawPresetLineGraph restores it.
struct SavedScale {
    std::int32_t YZeroOffset = 0;
    double YStep = 1.0;
    std::int32_t YLegendCount = 10;
};

} // namespace Dravento
