#pragma once
// The computer's physical memory as the about box shows it, read from the system
// behind a small interface so that tests can hand in figures of their own.

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// Total physical memory and the share of it in use.
struct MemoryStatus {
    quint64 totalPhysicalBytes = 0;
    int memoryLoadPercent = 0; // 0..100: physical memory not available to programs
};

// Where the about box gets its memory figures.
class MemoryStatusSource {
public:
    virtual ~MemoryStatusSource() = default;
    // The figures at this moment; may throw when the system cannot tell.
    virtual MemoryStatus Query() const = 0;
};

// The running system's figures (Linux: /proc/meminfo, else sysinfo; Windows: GlobalMemoryStatusEx).
class SystemMemoryStatus : public MemoryStatusSource {
public:
    MemoryStatus Query() const override;
};

// The memory load for `available` of `total` bytes: 100 - round(available * 100 / total),
// a half rounding up; 0 when the total is unknown.
int MemoryLoadPercent(quint64 totalBytes, quint64 availableBytes);

// The status from the text of /proc/meminfo (MemTotal and MemAvailable, in kB);
// nothing when either line is missing or unreadable.
std::optional<MemoryStatus> ParseMemInfo(QByteArrayView text);
