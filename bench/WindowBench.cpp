// Click to repainted window at step 6, against a bare Qt window repainting one label; the same
// at 300 %, and a zoom change to 300 % with its repaint; the worksheet as a PDF.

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

// One click on the step label that performs step 6 (which draws), and the repaint it causes,
// at the zoom range(0) in percent: at 100 % the view shows the canvas the step drew on, above
// that the picture is drawn afresh at the zoom's resolution.
void BM_ClickToRepaintAtStep6(benchmark::State& state)
{
    Program program;
    settle(program.window);
    program.window.setZoom(static_cast<double>(state.range(0)));
    QCoreApplication::processEvents();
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
BENCHMARK(BM_ClickToRepaintAtStep6)->ArgName("zoom")->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The zoom from 250 to 300 % at step 6 and the repaint it causes: the layout placed afresh,
// the picture drawn afresh at the new resolution, the window grown to follow. Run on a screen
// that holds the whole window at 300 % (see run.sh), so that all of it is repainted.
void BM_ZoomTo300AtStep6(benchmark::State& state)
{
    Program program;
    settle(program.window);
    for (int i = 0; i < 6; ++i) {
        program.form.Label_SchrittClick();
    }
    program.window.handle([] {});
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        program.window.setZoom(250);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        program.window.setZoom(300);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ZoomTo300AtStep6)->Unit(benchmark::kMillisecond);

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
// in KB (1000 bytes) as a counter.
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
    state.counters["KB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(BM_WorksheetPdfAtStep36)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zackenstern
