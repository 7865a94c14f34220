/*
 * Turns the system's memory figures into a MemoryStatus. On Linux the text of /proc/meminfo is
 * parsed for MemTotal and MemAvailable, with sysinfo's free and buffer counts as the fallback, and
 * the load is derived by MemoryLoadPercent. On Windows the total and the load come straight from
 * GlobalMemoryStatusEx. Query throws runtime_error when no figures can be had.
 */
#include "MemoryStatus.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <stdexcept>

#if defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#else
#error "No physical memory status for this system yet."
#endif

int MemoryLoadPercent(quint64 totalBytes, quint64 availableBytes)
{
    if (totalBytes == 0)
        return 0;
    // An available figure above the total counts as all free, giving a load of 0 rather than a
    // negative one.
    availableBytes = std::min(availableBytes, totalBytes);
    // Keep available * 200 inside 64 bits; dropping the low bits of both changes no percent.
    while (totalBytes > std::numeric_limits<quint64>::max() / 200) {
        totalBytes >>= 10;
        availableBytes >>= 10;
    }
    // (a*200 + t) / (2t) is a*100/t rounded with halves up: total 8 and available 3 give 608 / 16
    // = 38 (37.5 rounded), so the load is 62.
    const auto freePercent = static_cast<int>((availableBytes * 200 + totalBytes) / (2 * totalBytes));
    return 100 - freePercent;
}

namespace {

// The value of a "Key:   12345 kB" line, in bytes.
std::optional<quint64> MemInfoBytes(QByteArrayView text, QByteArrayView key)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        // Steps past the newline; a last line without one ends at the text's end.
        at = end + 1;
        // The key must be followed directly by ':', so a longer key that merely starts with the
        // same letters is skipped.
        if (!line.startsWith(key) || line.size() <= key.size() || line.at(key.size()) != ':')
            continue;
        QByteArray value = line.sliced(key.size() + 1).trimmed().toByteArray();
        quint64 unit = 1;
        // "MemTotal:  16384 kB" gives 16384 * 1024 = 16777216 bytes; a value without " kB" is
        // taken as bytes.
        if (value.endsWith(" kB")) {
            value.chop(3);
            unit = 1024;
        }
        bool ok = false;
        const quint64 number = value.trimmed().toULongLong(&ok);
        // A first matching line that is unreadable or would overflow ends the search with nothing;
        // later lines are not tried.
        if (!ok || number > std::numeric_limits<quint64>::max() / unit)
            return std::nullopt;
        return number * unit;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryStatus> ParseMemInfo(QByteArrayView text)
{
    const auto total = MemInfoBytes(text, "MemTotal");
    const auto available = MemInfoBytes(text, "MemAvailable");
    // A zero total counts as no status, so Query falls back to sysinfo.
    if (!total || !available || *total == 0)
        return std::nullopt;
    return MemoryStatus{*total, MemoryLoadPercent(*total, *available)};
}

#if defined(Q_OS_LINUX)

MemoryStatus SystemMemoryStatus::Query() const
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        // /proc files report size 0, so read until the end rather than by size.
        if (const auto status = ParseMemInfo(meminfo.readAll()))
            return *status;
    }
    // Kernels before 3.14 have no MemAvailable: count free memory and buffers instead.
    struct sysinfo info {};
    if (sysinfo(&info) != 0 || info.totalram == 0)
        throw std::runtime_error("physical memory status unavailable");
    // A mem_unit of 0 is treated as 1.
    const quint64 unit = info.mem_unit ? info.mem_unit : 1;
    const quint64 total = quint64(info.totalram) * unit;
    return MemoryStatus{total, MemoryLoadPercent(total, (quint64(info.freeram) + info.bufferram) * unit)};
}

#elif defined(Q_OS_WIN)

MemoryStatus SystemMemoryStatus::Query() const
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        throw std::runtime_error("physical memory status unavailable");
    // The system's own load figure is used as it is, not recomputed from the total and available
    // bytes.
    return MemoryStatus{status.ullTotalPhys, static_cast<int>(status.dwMemoryLoad)};
}

#endif
