#pragma once

#include "form/EventPump.h"
#include "form/Timer.h"

#include <QTimer>

#include <functional>

namespace zackenstern {

// Timer1 over a QTimer. Its ticks arrive as events of the window's event loop.
class QtTimer final : public Timer {
public:
    explicit QtTimer(int intervalMs = kIntervalMs);

    // Starting can fail where the QTimer gets no timer from the system; that failure is
    // reported as the platform reports it: PlatformError(kKeinTimerFrei).
    void start() override;
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive() && timer_.timerId() > 0; }

    // `onTick` runs at every tick; set once by the window.
    void setTickHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // Delivers one tick as the running QTimer does. For tests that need events waiting in the
    // queue at the moment a tick arrives.
    void deliverTick();

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

// Lets Qt's event loop handle the events that are waiting.
class QtEventPump final : public EventPump {
public:
    void processWaitingEvents() override;
};

} // namespace zackenstern
