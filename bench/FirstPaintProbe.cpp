/*
 * Runs a program in a forked child whose stderr is piped back, then times how long it takes until
 * its log shows the first painted window. The parent polls the pipe and feeds each read to a
 * LogScanner, which keeps partial lines between reads. The wait ends on the marker line, on the
 * deadline, or on end of file. In every case the child is then killed and reaped with wait4, whose
 * resource usage fills the memory and fault fields.
 */
#include "FirstPaintProbe.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The log line of the first flush of a painted top-level window.
constexpr const char* kFirstFlush = "qt.widgets.painting: Flushing QRegion(";

// Scans the child's log as it arrives; true once the first flush line is complete.
class LogScanner {
public:
    bool Feed(const char* data, std::size_t size)
    {
        pending_.append(data, size);
        // Each complete line is checked from its start and then erased. An unfinished tail stays
        // in pending_ for the next call, so a marker split across two reads still matches.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            if (pending_.compare(0, std::strlen(kFirstFlush), kFirstFlush) == 0)
                return true;
        }
        return false;
    }

private:
    std::string pending_;
};

} // namespace

FirstPaint RunToFirstPaint(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDirectory, std::chrono::seconds timeout)
{
    FirstPaint result;
    int log[2];
    // O_CLOEXEC keeps the original pipe ends out of the exec'd program; the stderr copy made by
    // dup2 does not carry the flag, so it survives execv.
    if (pipe2(log, O_CLOEXEC) != 0) {
        result.failure = "pipe: " + std::string(std::strerror(errno));
        return result;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    // Exit codes 126 (chdir failed) and 127 (execv failed) both close the pipe, which the parent
    // then reports as ending before the first paint.
    if (child == 0) {
        dup2(log[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // Closing the parent's write end is needed so read returns 0 when the child exits; otherwise
    // the wait would run to the timeout.
    close(log[1]);
    if (child < 0) {
        close(log[0]);
        result.failure = "fork: " + std::string(std::strerror(errno));
        return result;
    }

    LogScanner scanner;
    const auto deadline = start + timeout;
    while (!result.painted) {
        // The remaining time is recomputed from a fixed deadline on each pass. With a 5 s timeout
        // and 1.2 s gone, poll waits 3800 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{log[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) {
            result.failure = "no paint within the time limit";
            break;
        }
        char buffer[4096];
        const ssize_t n = read(log[0], buffer, sizeof buffer);
        if (n <= 0) {
            result.failure = "the program ended before its first paint";
            break;
        }
        if (scanner.Feed(buffer, std::size_t(n))) {
            result.time = std::chrono::steady_clock::now() - start;
            result.painted = true;
        }
    }
    // A painted child is still running, so it is killed in every case before reaping.
    kill(child, SIGKILL);
    close(log[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // On Linux ru_maxrss is in KiB; if wait4 fails other than by EINTR, usage stays zeroed.
    result.peakRssKiB = usage.ru_maxrss;
    result.pageFaults = usage.ru_minflt + usage.ru_majflt;
    return result;
}
