// The magnifier's window: opening it with F4, a click on "× 3 vergrößern" to the repainted view
// at 100 % and 300 %, and a step of the main window with the magnifier open on "Schritt N"
// against the same step without it. Run through bench/run.sh, which prints the figures.

#include "bench/WindowBench.h"
#include "window/LupeWindow.h"
#include "window/Program.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cstdint>

namespace zackenstern {
namespace {

QString nameVon(LupenElement e)
{
    return QString::fromUtf8(eintrag(e).name.data(), static_cast<qsizetype>(eintrag(e).name.size()));
}

void klick(LupeWindow& lupe, LupenElement e)
{
    lupe.findChild<QAbstractButton*>(nameVon(e))->click();
    QCoreApplication::processEvents();
}

// From the key to the painted window, the first time: built, placed and drawn.
void BM_OpenLupe(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        settle(program->window);
        state.ResumeTiming();
        QTest::keyClick(&program->window, Qt::Key_F4);
        auto* lupe = program->window.findChild<LupeWindow*>();
        (void)QTest::qWaitForWindowExposed(lupe);
        QCoreApplication::processEvents();
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLupe)->Unit(benchmark::kMillisecond);

// One click on "× 3 vergrößern" and the repaint, around the corner of the start triangle at
// (460, 372) in the limit figure, through all factors and back to 1 between rounds; at the
// window's zoom range(0).
void BM_Vergroessern(benchmark::State& state)
{
    Program program;
    program.window.setZoom(static_cast<double>(state.range(0)));
    settle(program.window);
    QTest::keyClick(&program.window, Qt::Key_F4);
    auto& lupe = *program.window.findChild<LupeWindow*>();
    (void)QTest::qWaitForWindowExposed(&lupe);
    const double seite = kBildSeite * state.range(0) / 100.0;
    lupe.imBildGeklickt(QPointF(460, 372) * seite / kBildSeite, seite);
    for (auto _ : state) {
        if (lupe.lupe().stufe() == kLupeGroessteStufe) {
            state.PauseTiming();
            while (lupe.lupe().stufe() > 0) {
                klick(lupe, LupenElement::Verkleinern);
            }
            state.ResumeTiming();
        }
        klick(lupe, LupenElement::Vergroessern);
    }
}
BENCHMARK(BM_Vergroessern)->ArgName("zoom")->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// One step of the main window and the repaint of both windows, cycling through the steps 1 to
// 36; with range(0) = 1 the magnifier is open on "Schritt N" at the factor 1.
void BM_StepMitLupe(benchmark::State& state)
{
    Program program;
    settle(program.window);
    if (state.range(0) == 1) {
        QTest::keyClick(&program.window, Qt::Key_F4);
        auto& lupe = *program.window.findChild<LupeWindow*>();
        (void)QTest::qWaitForWindowExposed(&lupe);
        klick(lupe, LupenElement::WahlSchritt);
    }
    for (auto _ : state) {
        if (program.form.AnzahlSchritte() == TForm1::kLetzterAngebotenerSchritt) {
            state.PauseTiming();
            program.window.handle([&] { program.form.NeueAnimation(); });
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        program.window.handle([&] { program.form.Label_SchrittClick(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StepMitLupe)->ArgName("lupe")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zackenstern
