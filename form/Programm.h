#pragma once

#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "statistics/Kennzahlen.h"

#include <tuple>
#include <utility>

namespace zackenstern {

// The engine's parts that every shell and the form's tests wire the same way: the picture,
// the outline drawing into it, the figures, Timer1, the event pump and the form over all of
// them. A shell says only which platform gives the picture, the timer and the event pump.
//
// `CanvasType` is a Canvas, or a reference to one where the shell keeps its picture itself
// (the driver's picture is chosen at run time); `TimerType` a Timer, `EventPumpType` an
// EventPump.
//
// The parts are made in the order of their declaration, each after the parts it refers to,
// and destroyed in reverse: the form goes first, while everything it refers to is still there,
// and the timer after it, whose platform stops it as it goes, so no tick outlives the program.
// A shell that derives from this adds its own parts (its Bedienung, its window) after these:
// they go before the form, and no tick or event reaches the form once they are gone.
//
// The form's creation handler is not run here: each shell runs it where its platform is ready.
template <class CanvasType, class TimerType, class EventPumpType>
struct Programmteile {
    Programmteile() = default;

    // Each tuple holds the arguments of one part's constructor, in the order picture, timer,
    // event pump: `Programmteile(std::tuple{pixelRatio}, std::tuple{intervalMs}, std::tuple{})`.
    // Every part is made in its place from them, so it need be neither copyable nor movable.
    template <class... CanvasArgs, class... TimerArgs, class... EventsArgs>
    Programmteile(std::tuple<CanvasArgs...> canvasArgs, std::tuple<TimerArgs...> timerArgs,
                  std::tuple<EventsArgs...> eventsArgs)
        : picture(std::make_from_tuple<CanvasType>(std::move(canvasArgs))),
          timer1(std::make_from_tuple<TimerType>(std::move(timerArgs))),
          events(std::make_from_tuple<EventPumpType>(std::move(eventsArgs)))
    {
    }

    Programmteile(const Programmteile&) = delete;
    Programmteile& operator=(const Programmteile&) = delete;

    CanvasType picture;
    Umriss umriss{picture};
    Kennzahlen kennzahlen;
    TimerType timer1;
    EventPumpType events;
    TForm1 form{umriss, kennzahlen, timer1, events};
};

} // namespace zackenstern
