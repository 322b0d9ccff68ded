#pragma once

#include <stdexcept>

namespace zackenstern {

// A failure raised by a platform service inside a handler. The event loop ends the handler,
// shows what() followed by a full stop in an error box and carries on with the next event.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// Lets the event loop handle every event that is already waiting, each to completion, until
// none is left. The only place where a handler lets other handlers run.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processWaitingEvents() = 0;

protected:
    EventPump() = default;
    EventPump(const EventPump&) = default;
    EventPump& operator=(const EventPump&) = default;
};

} // namespace zackenstern
