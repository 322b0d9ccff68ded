#include "platform/script/ScriptPlatform.h"

#include "form/PlatformError.h"

namespace zackenstern {

void ScriptTimer::start()
{
    if (running_) {
        return;
    }
    if (noTimers_) {
        throw PlatformError(kKeinTimerFrei);
    }
    running_ = true;
}

void ScriptEventPump::processWaitingEvents()
{
    // An action may queue nothing new here, but take them one at a time as a loop would.
    while (!waiting_.empty()) {
        const UserAction next = waiting_.front();
        waiting_.pop_front();
        deliver_(next);
    }
}

} // namespace zackenstern
