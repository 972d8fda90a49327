#include "BenchWindow.h"

#include <benchmark/benchmark.h>

// One preview redraw as an option click runs it: clear, fit the page, lay out, draw
// every spot, show them.
static void BM_PreviewRedraw(benchmark::State& state)
{
    const int face = static_cast<int>(state.range(0));
    const int spots = static_cast<int>(state.range(1));
    const auto window = makeBenchWindow(QString(), face, spots);
    for (auto _ : state) {
        window->optLayout_Click(static_cast<qint16>(spots - 1));
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PreviewRedraw)
    ->ArgNames({"face", "spots"})
    ->ArgsProduct({{1, 2, 3}, {1, 6}})
    ->Unit(benchmark::kMillisecond);
