#pragma once
// The control's value array: 100 series of 100 values.

#include "GraphData.h"

#include <algorithm>
#include <vector>

namespace Dravento {

// The 100 x 100 values, stored series by series: series s, point p at (s - 1) * 100 + (p - 1).
// Only the series up to the highest one written are held; every value past them is 0, so that
// clearing, copying and scanning a chart of a few series costs a few series, not 10 000 values.
class GraphValues {
public:
    // Value of series s at point p, both 1..100; outside them 0, and a write is lost.
    double& At(int s, int p)
    {
        if (!InRange(s, p)) {
            spare_ = 0.0;
            return spare_;
        }
        const std::size_t index = Index(s, p);
        if (index >= values_.size())
            values_.resize(static_cast<std::size_t>(s) * MaxGraphPoints, 0.0);
        highestPoint_ = std::max(highestPoint_, p);
        return values_[index];
    }
    double At(int s, int p) const
    {
        if (!InRange(s, p))
            return 0.0;
        const std::size_t index = Index(s, p);
        return index < values_.size() ? values_[index] : 0.0;
    }
    // True when s and p both lie in 1..100.
    static bool InRange(int s, int p)
    {
        return s >= 1 && s <= MaxGraphSeries && p >= 1 && p <= MaxGraphPoints;
    }
    // Sets all 10 000 values to 0.
    void Clear()
    {
        values_.clear();
        highestPoint_ = 0;
    }
    // Every value of a series above HeldSeries(), or of a point above HeldPoints(), is 0.
    int HeldSeries() const { return static_cast<int>(values_.size() / MaxGraphPoints); }
    int HeldPoints() const { return highestPoint_; }

private:
    static std::size_t Index(int s, int p) { return static_cast<std::size_t>((s - 1) * MaxGraphPoints + (p - 1)); }
    std::vector<double> values_;
    int highestPoint_ = 0;
    double spare_ = 0.0;
};

} // namespace Dravento
