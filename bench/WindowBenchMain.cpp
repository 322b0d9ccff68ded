// main() of the benchmarks that need the window's application object: started as the program
// starts, then Google Benchmark's own main.

#include "window/Start.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    zackenstern::Start start(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
