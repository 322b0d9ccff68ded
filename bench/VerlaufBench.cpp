// The window "Verlauf": opening it at the last step, and what it adds to a step while it is open
// (a row appended, the chart repainted) against the same step with the window closed.
// Run through bench/run.sh, which prints the figures.

#include "bench/WindowBench.h"
#include "window/Exports.h"
#include "window/Program.h"
#include "window/VerlaufWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <cstdint>

namespace zackenstern {
namespace {

// Resets and steps to `step` without showing anything in between, then shows the state.
void stepTo(Program& program, std::uint32_t step)
{
    program.form.NeueAnimation();
    for (std::uint32_t n = 0; n < step; ++n) {
        program.form.Label_SchrittClick();
    }
    program.window.handle([] {});
    QCoreApplication::processEvents();
}

// From nothing to the painted window with its 513 rows and the chart.
void BM_OpenVerlaufAtStep512(benchmark::State& state)
{
    Program program;
    settle(program.window);
    stepTo(program, Kennzahlen::kLetzterSchritt);
    Exports exports(program.form);
    for (auto _ : state) {
        auto* verlauf = new VerlaufWindow(program.form, exports, &program.window);
        verlauf->show();
        (void)QTest::qWaitForWindowExposed(verlauf);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete verlauf;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenVerlaufAtStep512)->Unit(benchmark::kMillisecond);

// One step and the repaint it causes, cycling through the steps from range(0) + 1 to range(1);
// with range(2) = 1 the window "Verlauf" is open (opened with F3, as a user does).
void BM_Step(benchmark::State& state)
{
    const auto first = static_cast<std::uint32_t>(state.range(0));
    const auto last = static_cast<std::uint32_t>(state.range(1));
    Program program;
    settle(program.window);
    if (state.range(2) == 1) {
        QTest::keyClick(&program.window, Qt::Key_F3);
        QCoreApplication::processEvents();
    }
    stepTo(program, first);
    for (auto _ : state) {
        if (program.form.AnzahlSchritte() == last) {
            state.PauseTiming();
            stepTo(program, first);
            state.ResumeTiming();
        }
        program.window.handle([&] { program.form.Label_SchrittClick(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Step)
    ->ArgNames({"from", "to", "verlauf"})
    ->Args({0, 36, 0})
    ->Args({0, 36, 1})
    ->Args({480, 512, 0})
    ->Args({480, 512, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zackenstern
