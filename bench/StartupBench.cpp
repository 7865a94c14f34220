// Start-up of the program against a floor, in the same run: from process start to the first
// painted main window, and the peak memory of the process up to then.
//
// The program is Kelmora itself, as built: a copy of it and of its libraries in a temporary
// folder, with a settings file beside it that holds a patient with a full weigh-in history.
// The floor (StartupFloor.cpp) is a plain Qt widget program with Kelmora's main window's size
// and as many widgets of each kind, counted here on the same window built in this process.
// Both run on the offscreen platform; their first paint is seen from outside
// (FirstPaintProbe.h). The two are started by turns, so that a change of load on the machine
// falls on both.
//
//   bench_startup [--program=<kelmora>] [--prepare=<folder>] [benchmark options]
//     --program  measures another build of the program (an older one, for a before and after),
//                with the libraries beside it, against the floor of this build's window
//     --prepare  lays the copy out in <folder> (made if missing), prints the floor's command
//                line and ends, for a profiler (scripts/profile-startup) to run the two under
//                the same conditions

#include "DialogSwitch.h"
#include "FirstPaintProbe.h"
#include "OffscreenByDefault.h"
#include "PatientFile.h"
#include "PatientFileSession.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace {

constexpr auto kTimeout = std::chrono::seconds(30);

// A patient as the program saves her, with nine weigh-ins, so that the curve has data.
QByteArray StoredPatient()
{
    PatientFile patient = StatusDone(QStringLiteral("10"));
    patient.texts.insert(QStringLiteral("edNom"), QStringLiteral("Marie Dupont"));
    for (int row = 1; row <= 9; ++row) {
        const QString n = QString::number(row);
        patient.texts.insert("aledDate" + n, QString::number(row + 10) + "/03/2026");
        patient.texts.insert("aledPesee" + n, QString::number(86 - row));
        patient.texts.insert("aledRR" + n, QString::number(85 - (86 - row)));
    }
    return patient.Bytes();
}

// The copy of the program with its settings file, and what the floor must match.
struct StartupSetup {
    QTemporaryDir temporary;
    QDir folder;
    QString program;
    std::vector<std::string> widgetKinds;  // "<Qt class>=<count>"
    QSize windowSize;
    QString failure;
};

// The Qt class a widget is, or derives from.
std::string QtKind(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta->superClass() && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta->className();
}

// Kinds and numbers of the widgets of `window`, itself included.
std::vector<std::string> WidgetKinds(const QWidget& window)
{
    std::map<std::string, int> counts;
    ++counts[QtKind(&window)];
    for (const QWidget* child : window.findChildren<QWidget*>())
        ++counts[QtKind(child)];
    std::vector<std::string> kinds;
    for (const auto& [kind, count] : counts)
        kinds.push_back(kind + '=' + std::to_string(count));
    return kinds;
}

// Lays the copy of `program` out in `folder`, or in a temporary folder when `folder` is empty.
std::unique_ptr<StartupSetup> Prepare(const QString& program, const QString& folder)
{
    auto setup = std::make_unique<StartupSetup>();
    setup->folder.setPath(folder.isEmpty() ? setup->temporary.path() : folder);
    if (!setup->folder.mkpath(QStringLiteral("."))) {
        setup->failure = QStringLiteral("cannot make ") + folder;
        return setup;
    }
    const QFileInfo built(program);
    const QDir buildRoot = built.absoluteDir();
    // The program and every shared library beside it: the program finds them there ($ORIGIN).
    QStringList files = buildRoot.entryList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files);
    files << built.fileName();
    for (const QString& name : files) {
        QFile::remove(setup->folder.filePath(name));
        if (!QFile::copy(buildRoot.filePath(name), setup->folder.filePath(name))) {
            setup->failure = QStringLiteral("cannot copy ") + name;
            return setup;
        }
    }
    setup->program = setup->folder.filePath(built.fileName());
    QFile::setPermissions(setup->program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(setup->folder.filePath(built.completeBaseName() + QStringLiteral(".ini")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(StoredPatient()) < 0) {
        setup->failure = QStringLiteral("cannot write the settings file");
        return setup;
    }
    settings.close();

    // The same window in this process, to count its widgets and take its size.
    QtDialogs boxes;
    DialogSwitch dialogs(boxes);
    PatientFileSession session(settings.fileName());
    TForm1::Environment environment;
    environment.session = &session;
    environment.dialogs = &dialogs;
    TForm1 form(environment);
    setup->widgetKinds = WidgetKinds(form);
    setup->windowSize = form.size();
    return setup;
}

StartupSetup* setup = nullptr;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// Medians of the last run, for the ratio table.
struct StartupResult {
    double kelmoraMs = 0, floorMs = 0, kelmoraMiB = 0, floorMiB = 0, kelmoraFaults = 0, floorFaults = 0;
    int pairs = 0;
} result;

std::vector<std::string> FloorArguments()
{
    std::vector<std::string> arguments{std::to_string(setup->windowSize.width()),
                                       std::to_string(setup->windowSize.height())};
    arguments.insert(arguments.end(), setup->widgetKinds.begin(), setup->widgetKinds.end());
    return arguments;
}

FirstPaint RunKelmora()
{
    return RunToFirstPaint(setup->program.toStdString(), {}, setup->folder.path().toStdString(), kTimeout);
}

FirstPaint RunFloor()
{
    return RunToFirstPaint(STARTUP_FLOOR, FloorArguments(), setup->folder.path().toStdString(), kTimeout);
}

double Milliseconds(std::chrono::nanoseconds time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

void BM_StartupToFirstPaint(benchmark::State& state)
{
    if (!setup->failure.isEmpty()) {
        state.SkipWithError(qPrintable(setup->failure));
        return;
    }
    std::vector<double> kelmoraMs, floorMs, kelmoraMiB, floorMiB, kelmoraFaults, floorFaults;
    bool kelmoraFirst = true;
    for (auto _ : state) {
        FirstPaint kelmora, floor;
        if (kelmoraFirst) {
            kelmora = RunKelmora();
            floor = RunFloor();
        } else {
            floor = RunFloor();
            kelmora = RunKelmora();
        }
        kelmoraFirst = !kelmoraFirst;
        if (!kelmora.painted || !floor.painted) {
            state.SkipWithError((kelmora.painted ? "floor: " + floor.failure : "kelmora: " + kelmora.failure).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(kelmora.time).count());
        kelmoraMs.push_back(Milliseconds(kelmora.time));
        floorMs.push_back(Milliseconds(floor.time));
        kelmoraMiB.push_back(double(kelmora.peakRssKiB) / 1024.0);
        floorMiB.push_back(double(floor.peakRssKiB) / 1024.0);
        kelmoraFaults.push_back(double(kelmora.pageFaults));
        floorFaults.push_back(double(floor.pageFaults));
    }
    result = {Median(kelmoraMs),     Median(floorMs),     Median(kelmoraMiB), Median(floorMiB),
              Median(kelmoraFaults), Median(floorFaults), int(kelmoraMs.size())};
    state.counters["kelmora_ms"] = result.kelmoraMs;
    state.counters["floor_ms"] = result.floorMs;
    state.counters["time_ratio"] = result.kelmoraMs / result.floorMs;
    state.counters["kelmora_MiB"] = result.kelmoraMiB;
    state.counters["floor_MiB"] = result.floorMiB;
    state.counters["memory_ratio"] = result.kelmoraMiB / result.floorMiB;
    state.counters["widget_kinds"] = double(setup->widgetKinds.size());
}
BENCHMARK(BM_StartupToFirstPaint)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QString program = QStringLiteral(KELMORA_PROGRAM);
    QString folder;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--program=")))
            program = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--prepare=")))
            folder = argument.section(u'=', 1);
    }
    const std::unique_ptr<StartupSetup> prepared = Prepare(program, folder);
    setup = prepared.get();
    if (!folder.isEmpty()) {
        if (!setup->failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(setup->failure));
            return 1;
        }
        std::printf("%s", STARTUP_FLOOR);
        for (const std::string& argument : FloorArguments())
            std::printf(" %s", argument.c_str());
        std::printf("\n");
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (result.pairs > 0) {
        std::printf("\n%-32s %12s %12s %8s\n", "startup (median of runs)", "kelmora", "floor", "ratio");
        std::printf("%-32s %12.1f %12.1f %8.2f\n", "startup_first_paint_ms", result.kelmoraMs, result.floorMs,
                    result.kelmoraMs / result.floorMs);
        std::printf("%-32s %12.1f %12.1f %8.2f\n", "startup_peak_memory_MiB", result.kelmoraMiB, result.floorMiB,
                    result.kelmoraMiB / result.floorMiB);
        std::printf("%-32s %12.0f %12.0f %8.2f\n", "startup_page_faults", result.kelmoraFaults, result.floorFaults,
                    result.kelmoraFaults / result.floorFaults);
    }
    benchmark::Shutdown();
    return 0;
}
