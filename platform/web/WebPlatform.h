#pragma once

#include "form/EventPump.h"
#include "form/Timer.h"

namespace zackenstern::web {

// Timer1 on the browser's clock: the page's timer (web/page/uhr.js) runs a setInterval and
// delivers each tick to the form through the page's handler. Starting fails as on the desktop
// when the page reports that it has no timer left.
class WebTimer final : public Timer {
public:
    WebTimer() = default;
    ~WebTimer() override;

    WebTimer(const WebTimer&) = delete;
    WebTimer& operator=(const WebTimer&) = delete;

    void start() override;
    void stop() override;
    bool running() const override { return id_ != 0; }

private:
    int id_ = 0; // the page's timer id; 0 while stopped
};

// The browser dispatches every input event that was queued before a tick's task ahead of that
// task, each to completion. When a tick runs, the events that were waiting have therefore
// already been handled: the browser's own order is the desktop's "let waiting events run",
// and there is nothing left to do here. (A tick that falls due while such an event stops the
// timer still arrives: see web/page/uhr.js.)
class WebEventPump final : public EventPump {
public:
    void processWaitingEvents() override {}
};

} // namespace zackenstern::web
