#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>


// A whole print of a Letter page to a PDF file: the large drawing boxes, the transfer
// and the PDF written and renamed into place. Run one case per process to read the
// peak memory of a print.
static void BM_PrintToPdf(benchmark::State& state)
{
    const int spots = static_cast<int>(state.range(0));
    const QTemporaryDir dir;
    const auto window = makeBenchWindow(dir.filePath(QStringLiteral("page.pdf")), 1, spots);
    for (auto _ : state) {
        window->cmdPrint_Click();
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PrintToPdf)->ArgName("spots")->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
