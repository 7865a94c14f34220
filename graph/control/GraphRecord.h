#pragma once
// What the operations fill and the renders read: the data record, the values, and what the
// last render found.

#include "GraphData.h"
#include "GraphValues.h"

#include <cstdint>

namespace Dravento {

struct GraphRecord {
    // The rendering operation that a fit to the control's size runs again.
    enum class Render { Graph, AutoScale, PresetLineGraph };

    GraphData FData;
    GraphValues FValues;
    bool FHasNegative = false;
    // The scale the last render found before its type's override.
    std::int32_t FSavedYZeroOffset = 0;
    double FSavedYStep = 1.0;
    std::int32_t FSavedYLegendCount = 10;
    Render lastRender = Render::Graph;

    SavedScale Saved() const { return {FSavedYZeroOffset, FSavedYStep, FSavedYLegendCount}; }
    void SetSaved(const SavedScale& saved)
    {
        FSavedYZeroOffset = saved.YZeroOffset;
        FSavedYStep = saved.YStep;
        FSavedYLegendCount = saved.YLegendCount;
    }
};

} // namespace Dravento
