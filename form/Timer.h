#pragma once

namespace zackenstern {

// The automatic-mode timer: while running it delivers a tick every 1500 ms as an event of the
// window's event loop.
class Timer {
public:
    static constexpr int kIntervalMs = 1500;
    static constexpr const char* kKeinTimerFrei = "Not enough timers available";

    virtual ~Timer() = default;

    // Starting a running timer changes nothing. Throws PlatformError(kKeinTimerFrei) when the
    // platform has no timer left; the timer then stays stopped.
    virtual void start() = 0;
    // Stopping a stopped timer changes nothing.
    virtual void stop() = 0;
    virtual bool running() const = 0;

protected:
    Timer() = default;
    Timer(const Timer&) = default;
    Timer& operator=(const Timer&) = default;
};

} // namespace zackenstern
