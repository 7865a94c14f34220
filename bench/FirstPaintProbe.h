#pragma once
// Starts a Qt widget program and waits, from outside, for its first painted window.
//
// The child runs on the offscreen platform with Qt's own widget-painting log switched on
// (QT_LOGGING_RULES, read by Qt, not by the program): the first "Flushing" line of that log
// is written once the first window has been painted into its backing store and handed to
// the platform. The child is killed there and reaped with wait4, whose resource usage gives
// its peak resident memory and page faults.

#include <chrono>
#include <string>
#include <vector>

struct FirstPaint {
    bool painted = false;           // false: the program ended or timed out before painting
    std::chrono::nanoseconds time{}; // from just before the start to the first flush
    long peakRssKiB = 0;            // maximum resident set size of the child
    long pageFaults = 0;            // page faults of the child, minor and major
    std::string failure;            // what went wrong when not painted
};

// Runs `program` with `arguments` in `workingDirectory` until its first paint, at most `timeout`.
FirstPaint RunToFirstPaint(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDirectory, std::chrono::seconds timeout);
