#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

// A whole print of a Letter page to a PDF file: the large drawing boxes, the transfer
// and the PDF written and renamed into place. Run one case per process to read the
// peak memory of a print.
static void BM_PrintToPdf(benchmark::State& state)
{
    const int spots = static_cast<int>(state.range(0));
    const QTemporaryDir dir;
    const auto window = makeBenchWindow(dir.filePath(QStringLiteral("page.pdf")), 1, spots);
    const double before = peakResidentMegabytes();
    for (auto _ : state) {
        window->cmdPrint_Click();
    }
    state.counters["peak_MB"] = peakResidentMegabytes();
    state.counters["peak_growth_MB"] = peakResidentMegabytes() - before;
}
BENCHMARK(BM_PrintToPdf)->ArgName("spots")->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
