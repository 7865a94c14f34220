// Load and save of the patient file on large and hostile files, against a floor: plainly reading
// the same bytes and writing them durably (write, fsync) to another file. Measured through the
// real window (ChargeOptions, then SauveOptions), the floor and the program by turns in one
// process, so that a change of load on the machine falls on both. Also the peak memory of a
// load and save above what the process held before it, against the file's size.
//
// The files: a 50 MB line that opens like a section; 500,000 copies of the patient section;
// 40 million blank lines inside the section that holds the name; a 200 MB file, mostly a
// section written by another tool.

#include "DialogSwitch.h"
#include "OffscreenByDefault.h"
#include "PatientFile.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// A woman with her initial status done and nine weigh-ins, as the program saves her.
QByteArray Patient()
{
    PatientFile patient = StatusDone(QStringLiteral("10"));
    patient.texts.insert(QStringLiteral("edNom"), QStringLiteral("Marie"));
    for (int row = 1; row <= 9; ++row) {
        const QString n = QString::number(row);
        patient.texts.insert("aledDate" + n, "1" + n + "/03/2026");
        patient.texts.insert("aledPesee" + n, "8" + n);
        patient.texts.insert("aledRR" + n, "-" + n);
    }
    return patient.Bytes();
}

// The file's first section, the patient's data.
QByteArray PatientSection()
{
    const QByteArray file = Patient();
    return file.first(file.indexOf("\r\n[") + 2);
}

// The patient's file up to the section of the name, and that section with `blankLines` empty
// lines before the name, in lines that end in a bare line feed.
QByteArray NameAfterBlankLines(qsizetype blankLines)
{
    const PatientSetting& name = SettingOf(QStringLiteral("edNom"));
    const QByteArray file = Patient();
    return file.first(file.indexOf(SectionLine(name))) + SectionLine(name) + '\n' + QByteArray(blankLines, '\n')
           + KeyLine(name, "Marie") + '\n';
}

struct FileCase {
    const char* name;
    QByteArray (*make)();
};

const FileCase kCases[] = {
    {"line_50MB", [] { return '[' + QByteArray(50 << 20, 'x') + "\r\n" + Patient(); }},
    {"sections_500k", [] { return PatientSection().repeated(500000 - 1) + Patient(); }},
    {"blank_lines_40M", [] { return NameAfterBlankLines(40'000'000); }},
    {"file_200MB",
     [] {
         const QByteArray entry = "Entr\xe9" "e=une ligne qu'un autre outil a \xe9" "crite ici\r\n";
         return Patient() + "[Journal]\r\n" + entry.repeated((200 << 20) / entry.size());
     }},
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM").
double StatusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').front().toDouble();
    }
    return 0;
}

// Reads the whole file and writes the same bytes durably to `copy`: what any durable save of
// these bytes costs.
void Floor(const QString& path, const QString& copy)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = in.readAll();
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (qsizetype done = 0; out >= 0 && done < bytes.size();) {
        const ssize_t n = ::write(out, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (out >= 0) {
        ::fsync(out);
        ::close(out);
    }
}

struct CaseResult {
    double kelmoraMs = 0, floorMs = 0, peakMiB = 0, fileMiB = 0;
};
std::vector<std::pair<std::string, CaseResult>> results;

class CaseFiles {
public:
    explicit CaseFiles(const FileCase& fileCase)
    {
        const QByteArray bytes = fileCase.make();
        size = bytes.size();
        QFile original(Original());
        ok = original.open(QIODevice::WriteOnly) && original.write(bytes) == bytes.size();
    }
    QString Original() const { return folder.filePath(QStringLiteral("original.ini")); }
    QString Settings() const { return folder.filePath(QStringLiteral("kelmora.ini")); }
    QString FloorCopy() const { return folder.filePath(QStringLiteral("floor.ini")); }
    // The file as it was before the last save, on disk: otherwise the save's folder sync would
    // also pay for writing out the copy.
    bool Restore() const
    {
        QFile::remove(Settings());
        if (!QFile::copy(Original(), Settings()))
            return false;
        const int copy = ::open(QFile::encodeName(Settings()).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = copy >= 0 && ::fsync(copy) == 0;
        if (copy >= 0)
            ::close(copy);
        return synced;
    }

    QTemporaryDir folder;
    qsizetype size = 0;
    bool ok = false;
};

void BM_LoadAndSave(benchmark::State& state, const FileCase& fileCase)
{
    CaseFiles files(fileCase);
    if (!files.ok || !files.Restore()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    ScriptedDialogs dialogs;
    DialogSwitch dialogSwitch(dialogs);
    TForm1 form({files.Settings(), &dialogSwitch, QString()});
    std::vector<double> kelmoraMs, floorMs;
    bool kelmoraFirst = true;
    for (auto _ : state) {
        double kelmora = 0, floor = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == kelmoraFirst) {
                files.Restore();
                const auto start = Clock::now();
                form.ChargeOptions();
                form.SauveOptions();
                kelmora = Milliseconds(Clock::now() - start);
            } else {
                const auto start = Clock::now();
                Floor(files.Original(), files.FloorCopy());
                floor = Milliseconds(Clock::now() - start);
            }
        }
        kelmoraFirst = !kelmoraFirst;
        state.SetIterationTime(kelmora / 1000.0);
        kelmoraMs.push_back(kelmora);
        floorMs.push_back(floor);
    }

    // The peak of one load and save above what the process held before it.
    files.Restore();
    QFile::remove(files.FloorCopy());
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    const double before = StatusKiB("VmRSS:");
    form.ChargeOptions();
    form.SauveOptions();
    const double peak = peakReset ? StatusKiB("VmHWM:") - before : 0;

    if (!dialogs.shown.empty()) {
        state.SkipWithError(qPrintable(QStringLiteral("a dialog: ") + dialogs.shown.back().text));
        return;
    }
    CaseResult result{Median(kelmoraMs), Median(floorMs), peak / 1024.0, double(files.size) / (1 << 20)};
    state.counters["kelmora_ms"] = result.kelmoraMs;
    state.counters["floor_ms"] = result.floorMs;
    state.counters["peak_MiB"] = result.peakMiB;
    state.counters["file_MiB"] = result.fileMiB;
    results.emplace_back(fileCase.name, result);
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const FileCase& fileCase : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_LoadAndSave/") + fileCase.name).c_str(),
                                     [&fileCase](benchmark::State& state) { BM_LoadAndSave(state, fileCase); })
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    if (!results.empty()) {
        std::printf("\n%-32s %12s %12s %8s\n", "settings file (median of runs)", "kelmora", "floor", "ratio");
        for (const auto& [name, r] : results) {
            std::printf("%-32s %12.1f %12.1f %8.2f\n", ("settings_" + name + "_ms").c_str(), r.kelmoraMs, r.floorMs,
                        r.kelmoraMs / r.floorMs);
            std::printf("%-32s %12.1f %12.1f %8.2f\n", ("settings_" + name + "_peak_MiB").c_str(), r.peakMiB,
                        r.fileMiB, r.peakMiB / r.fileMiB);
        }
    }
    benchmark::Shutdown();
    return 0;
}
