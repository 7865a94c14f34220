#pragma once
// Memory status sources for the about box tests: fixed figures, a sequence of figures,
// and a source that fails.

#include "MemoryStatus.h"

#include <stdexcept>
#include <vector>

// Hands out the given statuses in turn, repeating the last one; counts the queries.
class FixedMemoryStatus : public MemoryStatusSource {
public:
    explicit FixedMemoryStatus(std::vector<MemoryStatus> statuses) : statuses_(std::move(statuses)) {}
    FixedMemoryStatus(quint64 totalBytes, int loadPercent) : statuses_{{totalBytes, loadPercent}} {}

    MemoryStatus Query() const override
    {
        const size_t index = std::min(queries_, statuses_.size() - 1);
        ++queries_;
        return statuses_[index];
    }
    size_t queries() const { return queries_; }

private:
    std::vector<MemoryStatus> statuses_;
    mutable size_t queries_ = 0;
};

// A system that cannot tell its memory status.
class FailingMemoryStatus : public MemoryStatusSource {
public:
    MemoryStatus Query() const override { throw std::runtime_error("no memory status"); }
};
