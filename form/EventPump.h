#pragma once

namespace zackenstern {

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
