#pragma once

// What the benchmarks of windows share; defined beside their main() in WindowBenchMain.cpp.

class QWidget;

namespace zackenstern {

// Shows `window`, makes it the active window and waits until it is exposed and the events
// its showing posted have run, so that a benchmark measures nothing of the start.
void settle(QWidget& window);

} // namespace zackenstern
