// main() of the benchmarks that need the window's application object: started as the program
// starts, then Google Benchmark's own main. Also what those benchmarks share (WindowBench.h).

#include "bench/WindowBench.h"
#include "window/Start.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

namespace zackenstern {

void settle(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();
}

} // namespace zackenstern

int main(int argc, char** argv)
{
    zackenstern::Start start(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
