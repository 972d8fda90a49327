#include "platform/Screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The benchmarks drive the real widgets on Qt's offscreen platform at 96 dots per inch.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Screen::setTwipsPerPixel(15.0f);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
