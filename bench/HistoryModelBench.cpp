// Opening the whole history's table model on a journal of 100,000 lines (read, every line
// split and converted, the rows in date order, the trend) beside a floor that reads the same
// file and splits its lines into fields with plain standard C++ and nothing else. Both in one
// process, by turns, so that a change of load on the machine falls on both; each also on
// 50,000 lines, to show the cost growing linearly. The peak memory of each, above what the
// process held before, is measured after the times.

#include "HistoryTableModel.h"
#include "JournalReader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString kName = QStringLiteral("Marie Dupont");

// A journal as the program writes it, one weigh-in a week with a few odd gaps.
QByteArray Journal(int lines)
{
    QByteArray bytes = "\xef\xbb\xbf" "Date;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%)\r\n";
    QDate date(1800, 1, 1);
    for (int i = 0; i < lines; ++i) {
        date = date.addDays(i % 13 == 0 ? 9 : 7);
        const int grams = 70000 + (i * 37) % 15000;
        bytes += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";Marie Dupont;" + QByteArray::number(grams / 1000)
                 + ',' + QByteArray::number(grams % 1000 / 100) + ";-" + QByteArray::number(i % 90) + ",4;"
                 + QByteArray::number(i % 7) + ",69\r\n";
    }
    return bytes;
}

// The floor: the file read whole, its lines split at ';' into five views.
std::size_t Floor(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string text(std::size_t(file.tellg()), '\0');
    file.seekg(0);
    file.read(text.data(), std::streamsize(text.size()));
    std::vector<std::array<std::string_view, 5>> lines;
    lines.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        std::array<std::string_view, 5> fields{};
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::size_t cut = line.find(';');
            fields[f] = line.substr(0, cut);
            line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 1);
        }
        lines.push_back(fields);
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

std::size_t Model(const QString& path)
{
    HistoryTableModel model;
    model.SetRows(ReadJournal(path, kName).rows);
    benchmark::DoNotOptimize(model.Trend().data());
    return model.Rows().size();
}

double Milliseconds(Clock::duration time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM").
double StatusKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::strlen(key)));
    return 0;
}

// The peak memory of `run` above what the process held before, in MiB.
template <class Run>
double PeakMiB(Run&& run)
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // VmHWM back to VmRSS
    const double before = StatusKiB("VmRSS:");
    run();
    return (StatusKiB("VmHWM:") - before) / 1024.0;
}

struct Size {
    int lines;
    QString path;
    double model = 0, floor = 0, modelPeak = 0, floorPeak = 0;
};
std::array<Size, 2> sizes = {Size{50'000, {}}, Size{100'000, {}}};

void BM_HistoryModel(benchmark::State& state)
{
    QTemporaryDir folder;
    for (Size& size : sizes) {
        size.path = folder.filePath(QStringLiteral("journal-%1.csv").arg(size.lines));
        QFile file(size.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Journal(size.lines)) < 0) {
            state.SkipWithError("cannot write the journal");
            return;
        }
    }
    std::array<std::vector<double>, 4> times;
    for (auto _ : state) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            auto start = Clock::now();
            const std::size_t rows = Model(sizes[s].path);
            times[2 * s].push_back(Milliseconds(Clock::now() - start));
            start = Clock::now();
            const std::size_t lines = Floor(QFile::encodeName(sizes[s].path).toStdString());
            times[2 * s + 1].push_back(Milliseconds(Clock::now() - start));
            if (rows != std::size_t(sizes[s].lines) || lines != std::size_t(sizes[s].lines) + 1) {
                state.SkipWithError("the model or the floor lost lines");
                return;
            }
        }
        state.SetIterationTime(times[2].back() / 1e3);
    }
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        sizes[s].model = Median(times[2 * s]);
        sizes[s].floor = Median(times[2 * s + 1]);
        const std::string path = QFile::encodeName(sizes[s].path).toStdString();
        sizes[s].floorPeak = PeakMiB([&] { Floor(path); });
        sizes[s].modelPeak = PeakMiB([&] { Model(sizes[s].path); });
    }
    state.counters["model_100k_ms"] = sizes[1].model;
    state.counters["floor_100k_ms"] = sizes[1].floor;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_HistoryModel/50k_and_100k_lines", BM_HistoryModel)
        ->Iterations(15)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    const Size& half = sizes[0];
    const Size& full = sizes[1];
    if (full.model > 0) {
        std::printf("\n%-36s %12s %12s %8s\n", "whole-history model (median)", "measured", "floor", "ratio");
        std::printf("%-36s %12.2f %12.2f %8.2f\n", "history_model_100k_ms", full.model, full.floor, full.model / full.floor);
        std::printf("%-36s %12.2f %12.2f %8.2f\n", "history_model_100k_peak_MiB", full.modelPeak, full.floorPeak,
                    full.modelPeak / full.floorPeak);
        // Each against itself on half the lines: 2 is linear.
        std::printf("%-36s %12.2f %12.2f %8.2f\n", "history_model_ms_100k_over_50k", full.model, half.model,
                    full.model / half.model);
        std::printf("%-36s %12.2f %12.2f %8.2f\n", "history_floor_ms_100k_over_50k", full.floor, half.floor,
                    full.floor / half.floor);
        std::printf("%-36s %12.2f %12.2f %8.2f\n", "history_model_MiB_100k_over_50k", full.modelPeak, half.modelPeak,
                    full.modelPeak / half.modelPeak);
    }
    benchmark::Shutdown();
    return 0;
}
