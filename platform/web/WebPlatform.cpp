#include "platform/web/WebPlatform.h"

#include "form/PlatformError.h"

#include <emscripten.h>

namespace zackenstern::web {

namespace {

// The page's timer (Module.uhr, see web/page/uhr.js): an id > 0, or 0 when no timer is free.
EM_JS(int, uhrStarten, (int intervalMs), { return Module.uhr.start(intervalMs); });
EM_JS(void, uhrAnhalten, (int id), { Module.uhr.stop(id); });

} // namespace

WebTimer::~WebTimer()
{
    stop();
}

void WebTimer::start()
{
    if (running()) {
        return;
    }
    const int id = uhrStarten(kIntervalMs);
    if (id <= 0) {
        throw PlatformError(kKeinTimerFrei);
    }
    id_ = id;
}

void WebTimer::stop()
{
    if (running()) {
        uhrAnhalten(id_);
        id_ = 0;
    }
}

} // namespace zackenstern::web
