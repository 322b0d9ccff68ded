#pragma once

#include <QApplication>

#include <optional>
#include <thread>

namespace zackenstern {

// The program's start up to a running application object, shared by main(), the window's tests,
// the window's benchmarks and the start-up probe, so that they all start alike:
// - extended precision for the figures, from the first computation on;
// - where no window system can be reached, a plain message and exit status 1 instead of Qt's
//   abort;
// - the fonts are looked up on a second thread: the desktop's font configuration (fontconfig's
//   XML files and caches, the largest single part of start-up) while the application object
//   connects to the window system, which needs no font; then Qt's list of the installed fonts
//   while the caller builds its objects. The first font the window asks for waits, where it
//   has to, for the rest of that work, which it would otherwise have done itself;
// - the application's style is wrapped in LazyIconStyle.
// One per process, before any other Qt object; `argc` and `argv` must outlive it.
class Start {
public:
    Start(int& argc, char** argv);

    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    QApplication& application() { return *application_; }

private:
    std::optional<QApplication> application_;
    // Declared after the application object, so it ends before that goes.
    std::jthread fontList_;
};

} // namespace zackenstern
