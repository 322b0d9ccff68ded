#pragma once

// The form with everything it needs and nothing it does not: no picture, no clock, no events.

#include "form/EventPump.h"
#include "form/Programm.h"
#include "form/Timer.h"
#include "geometry/NullCanvas.h"

#include <cstdint>
#include <utility>

namespace zackenstern::testing {

class StoppedTimer final : public Timer {
public:
    void start() override {}
    void stop() override {}
    bool running() const override { return false; }
};

class NoEvents final : public EventPump {
public:
    void processWaitingEvents() override {}
};

// A form after `steps` steps since its creation, with German separators unless told otherwise.
struct Engine : Programmteile<NullCanvas, StoppedTimer, NoEvents> {
    explicit Engine(std::uint32_t steps, Trennzeichen trennzeichen = {".", ","})
    {
        kennzahlen.setTrennzeichen(std::move(trennzeichen));
        form.FormCreate();
        for (std::uint32_t i = 0; i < steps; ++i) {
            form.Label_SchrittClick();
        }
    }
};

} // namespace zackenstern::testing
