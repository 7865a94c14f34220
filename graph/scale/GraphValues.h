#pragma once
// The control's value array: 100 series of 100 values.

#include "GraphData.h"

#include <cstring>
#include <vector>

namespace Dravento {

// The 100 x 100 values, stored series by series: series s, point p at (s - 1) * 100 + (p - 1).
class GraphValues {
public:
    GraphValues() : values_(MaxGraphSeries * MaxGraphPoints, 0.0) {}

    // Value of series s at point p, both 1..100; outside them 0, and a write is lost.
    double& At(int s, int p)
    {
        if (InRange(s, p))
            return values_[Index(s, p)];
        spare_ = 0.0;
        return spare_;
    }
    double At(int s, int p) const { return InRange(s, p) ? values_[Index(s, p)] : 0.0; }
    // True when s and p both lie in 1..100.
    static bool InRange(int s, int p)
    {
        return s >= 1 && s <= MaxGraphSeries && p >= 1 && p <= MaxGraphPoints;
    }
    // Sets all 10 000 values to 0.
    void Clear() { std::memset(values_.data(), 0, values_.size() * sizeof(double)); }  // all bits 0 is 0.0

private:
    static std::size_t Index(int s, int p) { return static_cast<std::size_t>((s - 1) * MaxGraphPoints + (p - 1)); }
    std::vector<double> values_;
    double spare_ = 0.0;
};

} // namespace Dravento
