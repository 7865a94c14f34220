// An append to the weigh-in journal costs the same on a journal of 100,000 lines as on one that
// holds only its header: the append reads no more than the last line and rewrites nothing. Each is measured
// beside a floor, a plain POSIX append of the same line (open, write, fsync, close), the four
// by turns in one process so that a change of load on the machine falls on all of them. Each
// file goes back to its size after every append, outside the measure. The time is mostly the
// disk's sync, which varies; the processor time this thread spends, which a reading of the file
// would raise at once, is measured too.

#include "WeighInJournal.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 100'000;
const JournalEntry kEntry{"12/03/2026", "Marie Dupont", "84,5", "-0,799999999999997", "12,6984126984127"};

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration time)
{
    return std::chrono::duration<double, std::micro>(time).count();
}

// The processor time this thread has used.
Clock::duration ThreadTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// Writes `bytes` durably at `path`, replacing what was there.
bool WriteDurably(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// Cuts the file back to `size` and syncs it, so that the next append starts from the same state.
bool CutBack(const QByteArray& path, qsizetype size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::ftruncate(fd, off_t(size)) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The floor: a durable append of the same line with nothing around it.
void FloorAppend(const QByteArray& path, const QByteArray& line)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, line.constData(), std::size_t(line.size())) == line.size())
        ::fsync(fd);
    ::close(fd);
}

struct Journal {
    QByteArray path;
    qsizetype size = 0;
    bool program = false; // appended by the program, else by the floor
    std::vector<double> times;
    std::vector<double> cpuTimes;
};

struct Result {
    double empty = 0, full = 0, emptyFloor = 0, fullFloor = 0;
    double emptyCpu = 0, fullCpu = 0;
};
Result result;

void BM_JournalAppend(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray line = "12/03/2026;Marie Dupont;84,5;-0,799999999999997;12,6984126984127\r\n";
    const QByteArray header = "\xef\xbb\xbf" "Date;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%)\r\n";
    const QByteArray full = header + line.repeated(kLines);
    const QByteArray base = QFile::encodeName(folder.path()) + '/';
    // By turns: program on the empty journal, floor on the empty one, program on the full
    // journal, floor on the full one.
    std::array<Journal, 4> journals = {Journal{base + "vide-journal.csv", header.size(), true, {}, {}},
                                       Journal{base + "vide-plancher.csv", header.size(), false, {}, {}},
                                       Journal{base + "plein-journal.csv", full.size(), true, {}, {}},
                                       Journal{base + "plein-plancher.csv", full.size(), false, {}, {}}};
    for (const Journal& journal : journals) {
        if (!WriteDurably(journal.path, journal.size == header.size() ? header : full)) {
            state.SkipWithError("cannot write the journals");
            return;
        }
    }
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < journals.size(); ++turn) {
            Journal& journal = journals[(first + turn) % journals.size()];
            const auto start = Clock::now();
            const auto cpuStart = ThreadTime();
            if (journal.program)
                WeighInJournal(QFile::decodeName(journal.path), QFile::decodeName(base + "kelmora.ini")).Append(kEntry);
            else
                FloorAppend(journal.path, line);
            journal.cpuTimes.push_back(Microseconds(ThreadTime() - cpuStart));
            journal.times.push_back(Microseconds(Clock::now() - start));
            if (!CutBack(journal.path, journal.size)) {
                state.SkipWithError("cannot cut a journal back");
                return;
            }
        }
        first = (first + 1) % journals.size();
        state.SetIterationTime(journals[2].times.back() / 1e6);
    }
    result = {Median(journals[0].times), Median(journals[2].times), Median(journals[1].times),
              Median(journals[3].times), Median(journals[0].cpuTimes), Median(journals[2].cpuTimes)};
    state.counters["empty_us"] = result.empty;
    state.counters["full_us"] = result.full;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_JournalAppend/100k_lines_and_empty", BM_JournalAppend)
        ->Iterations(300)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    if (result.full > 0) {
        std::printf("\n%-36s %12s %12s %8s\n", "journal append (median, us)", "measured", "floor", "ratio");
        std::printf("%-36s %12.1f %12.1f %8.2f\n", "journal_append_empty_us", result.empty, result.emptyFloor,
                    result.empty / result.emptyFloor);
        std::printf("%-36s %12.1f %12.1f %8.2f\n", "journal_append_100k_lines_us", result.full, result.fullFloor,
                    result.full / result.fullFloor);
        // The program against itself: the full journal's append over the empty one's.
        std::printf("%-36s %12.1f %12.1f %8.2f\n", "journal_100k_lines_over_empty", result.full, result.empty,
                    result.full / result.empty);
        std::printf("%-36s %12.1f %12.1f %8.2f\n", "journal_cpu_100k_lines_over_empty", result.fullCpu,
                    result.emptyCpu, result.fullCpu / result.emptyCpu);
    }
    benchmark::Shutdown();
    return 0;
}
