#pragma once

#include "form/Bedienung.h"
#include "form/Lupe.h"
#include "form/Programm.h"
#include "form/VerlaufDiagramm.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebPlatform.h"

#include <emscripten/val.h>

#include <cstddef>
#include <optional>

namespace zackenstern::web {

// Everything the page's program owns while it runs, in the order of start-up: the engine's
// parts (Programmteile: the picture's records, the outline, the figures, the timer on the
// browser's clock, the event pump and the form), then the page's own. Destroyed in reverse
// order, which stops the timer.
struct WebProgram : Programmteile<WebCanvas, WebTimer, WebEventPump> {
    // The view and the input rules: every command, key, wheel turn and pointer event of the
    // page goes through here.
    Bedienung bedienung{form, Oberflaeche::Seite};
    // The magnifier, which follows the form, and the view the page was last given
    // (lupeBild): the page draws the outline from `lupenUmriss`.
    Lupe lupe{form};
    std::optional<LupenSicht> lupenSicht;
    LupenBild lupenUmriss;
};

// What the page reads from the engine, as plain JavaScript objects and arrays (made in
// Aufbau.cpp and Zustand.cpp).
//
// The window's description (form/Fenster.h): every element with its place, look, text and
// accessible name, the menus with their shortcuts and whether they have a check mark, the
// colours and fonts; the clickable labels by number; the names of the commands, the Auftrag
// values, the secondary windows, the kinds of pointer and the keys (as the web names them), each
// list in the order of its numbers; the picture's side, the number of outline entries and the
// timer's interval; the printed picture's forms, each with its choice's name and text and its colours; the history's column titles
// ("kopf"); the window "Verlauf" with its names, texts and sizes; the picture's kinds of file,
// each with its text, resolution, suffix and form. Colours are TColor numbers.
emscripten::val aufbau();
// The form's state after a handler: every label's caption, visibility, accessible name and
// (for the clickable labels) colour, the instruction panel, the step count, whether Timer1
// runs, the picture's description, the view (its zoom step, full screen and which secondary
// windows are open) and every menu entry's state (MenueZustand) by the entry's name.
emscripten::val zustand(const WebProgram& program);
// The magnifier's panel (form/Lupe.h): its title and size, every element of kLupenElemente
// with its place, look, start text, command and key, the commands by name with whether the
// Lupe carries them out, the view's side and colours, the explanation's inner margin, and how
// many of the picture's kinds of file it offers (the first of aufbau's bildDateien).
emscripten::val lupenAufbau();
// What every element of the panel shows now (Lupe::zustand, in the order of kLupenElemente),
// the name a saved file is given, without its suffix, and the Lupe's centre (rounded to
// double) and stufe.
emscripten::val lupenZustand(const WebProgram& program);
// The history's rows from row `ab` on, each the step and the six texts the window showed; with
// the count of histories begun, which changes when the history starts over, and `ab` as far
// as the history reaches.
emscripten::val verlaufZeilen(const WebProgram& program, std::size_t ab);
// The history's chart (form/VerlaufDiagramm.h) in `breite` x `hoehe` pixels, texts measured by
// `mass`: its description for screen readers, and per panel its box, its lines [x1, y1, x2, y2,
// colour, dashed], its texts with their anchors, and its series (colour, dots, frame, the points'
// x and y in turn). Every colour is resolved: the page's text colour where a front end's own is
// meant.
emscripten::val diagramm(const WebProgram& program, double breite, double hoehe, const Schriftmass& mass);

} // namespace zackenstern::web
