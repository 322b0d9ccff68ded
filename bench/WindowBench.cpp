// Click to repainted window at step 6, against a bare Qt window repainting one label.

#include "bench/WindowBench.h"
#include "platform/qt/Arbeitsblatt.h"
#include "window/Program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace zackenstern {
namespace {

// One click on the step label that performs step 6 (which draws), and the repaint it causes.
void BM_ClickToRepaintAtStep6(benchmark::State& state)
{
    Program program;
    settle(program.window);
    auto* step = program.window.findChild<QLabel*>(QStringLiteral("Label_Schritt"));
    for (auto _ : state) {
        state.PauseTiming();
        program.form.NeueAnimation();
        for (int i = 0; i < 5; ++i) {
            program.form.Label_SchrittClick();
        }
        program.window.handle([] {});
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(step, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ClickToRepaintAtStep6)->Unit(benchmark::kMicrosecond);

// The yardstick: a bare window whose one label gets a new text and is repainted.
void BM_BareLabelRepaint(benchmark::State& state)
{
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("0"));
    window.setCentralWidget(label);
    window.resize(780, 570);
    settle(window);
    int n = 0;
    for (auto _ : state) {
        label->setText(QString::number(++n));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareLabelRepaint)->Unit(benchmark::kMicrosecond);

// The worksheet at step 36 as a PDF (two pages), as the driver's `pdf` line writes it; its size
// in KiB as a counter.
void BM_WorksheetPdfAtStep36(benchmark::State& state)
{
    Program program;
    for (int i = 0; i < 36; ++i) {
        program.form.Label_SchrittClick();
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = arbeitsblattPdf(program.form, Bildform::Fenster).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_WorksheetPdfAtStep36)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zackenstern
