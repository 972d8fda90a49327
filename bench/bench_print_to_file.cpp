#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// The real executable, run as a user runs it from a script: no display, no print system.
bool runTarvik(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("CUPS_SERVER"), folder + QStringLiteral("/no-cups.sock"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TARVIK_EXECUTABLE), arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The largest peak resident memory of the processes this one has waited for.
double childrenPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

// The baseline: the same executable started and ended with nothing to print (it only
// reads its arguments and answers with its version).
static void BM_ProcessVersion(benchmark::State& state)
{
    const QTemporaryDir dir;
    for (auto _ : state) {
        if (!runTarvik({QStringLiteral("--version")}, dir.path())) {
            state.SkipWithError("tarvik --version failed");
            return;
        }
    }
    state.counters["peak_MB"] = childrenPeakMegabytes();
}
BENCHMARK(BM_ProcessVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

// `tarvik --print-to-file` as a whole process: start, Qt, the page drawn and the PDF
// written into place, on Letter paper.
static void BM_ProcessPrintToFile(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QStringList arguments{QStringLiteral("--print-to-file"),
                                dir.filePath(QStringLiteral("page.pdf")),
                                QStringLiteral("--paper"),
                                QStringLiteral("letter"),
                                QStringLiteral("--spots"),
                                QString::number(state.range(0))};
    for (auto _ : state) {
        if (!runTarvik(arguments, dir.path())) {
            state.SkipWithError("tarvik --print-to-file failed");
            return;
        }
    }
    state.counters["peak_MB"] = childrenPeakMegabytes();
}
BENCHMARK(BM_ProcessPrintToFile)
    ->ArgName("spots")
    ->Arg(1)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
