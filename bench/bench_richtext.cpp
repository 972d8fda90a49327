#include "BenchWindow.h"
#include "app/frmUserManual.h"
#include "platform/rtf/RichTextReader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>

namespace {

// The manual window's text width in pixels at 15 twips per pixel.
constexpr double ManualTextWidth = 560;

QByteArray shippedManual()
{
    QFile file(QStringLiteral(TARVIK_SOURCE_DIR "/resources/UserManual.rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hostile files of about 16 MB, the largest the manual window reads, each meeting one of
// the reader's limits. Reading includes laying the text out at the window's width.
QByteArray hostileFile(int kind)
{
    constexpr qsizetype Size = 16 * 1024 * 1024;
    switch (kind) {
    case 0: // plain text, stopped at the character limit
        return "{\\rtf1 " + QByteArray(Size, 'a') + '}';
    case 1: // a format change for every character, stopped at the run limit
        return "{\\rtf1 " + QByteArray(R"({\b x}y)").repeated(Size / 7) + '}';
    case 2: // empty paragraphs, stopped at the paragraph limit
        return "{\\rtf1 " + QByteArray(R"(\par )").repeated(Size / 5) + '}';
    case 3: // one picture, skipped whole
        return "{\\rtf1 {\\pict " + QByteArray(Size, 'f') + "}}";
    default: // the largest letters and spacing, cut at the laid-out height
        return "{\\rtf1\\sb31680\\sa31680\\fs3276 " + QByteArray(R"(W\par )").repeated(Size / 6) +
               '}';
    }
}

} // namespace

// Reading the program's own manual into a document.
static void BM_ReadUserManual(benchmark::State& state)
{
    const QByteArray rtf = shippedManual();
    for (auto _ : state) {
        QTextDocument document;
        ReadRichText(rtf, document, 15.0, ManualTextWidth);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ReadUserManual)->Unit(benchmark::kMicrosecond);

// Opening the manual window as the Help command does: reading the file and the load
// steps, then laying the text out to be shown.
static void BM_OpenUserManualWindow(benchmark::State& state)
{
    const QString folder = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(TARVIK_SOURCE_DIR "/resources"));
    for (auto _ : state) {
        frmUserManual window(nullptr);
        window.Form_Load();
        window.show();
        QCoreApplication::processEvents();
    }
    QDir::setCurrent(folder);
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_OpenUserManualWindow)->Unit(benchmark::kMillisecond);

// The worst the reader does with a hostile file of 16 MB.
static void BM_ReadHostileFile(benchmark::State& state)
{
    const QByteArray rtf = hostileFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument document;
        ReadRichText(rtf, document, 15.0, ManualTextWidth);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ReadHostileFile)->ArgName("kind")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
