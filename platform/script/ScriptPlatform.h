#pragma once

// The driver's platform: the script is its clock and its event queue.

#include "form/EventPump.h"
#include "form/Timer.h"
#include "form/UserAction.h"

#include <deque>
#include <functional>

namespace zackenstern {

// Timer1 without a clock: the script says when 1500 ms have passed.
class ScriptTimer final : public Timer {
public:
    void start() override;
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

    // From now on starting fails as it does on a platform with no timer left.
    void runOutOfTimers() { noTimers_ = true; }

private:
    bool running_ = false;
    bool noTimers_ = false;
};

// The event queue without a window: the actions that are waiting when a tick arrives, which
// the script names on the tick's line.
class ScriptEventPump final : public EventPump {
public:
    // `deliver` handles one action as the event loop would, failures included.
    explicit ScriptEventPump(std::function<void(UserAction)> deliver) : deliver_(std::move(deliver)) {}

    void push(UserAction action) { waiting_.push_back(action); }

    void processWaitingEvents() override;

private:
    std::function<void(UserAction)> deliver_;
    std::deque<UserAction> waiting_;
};

} // namespace zackenstern
