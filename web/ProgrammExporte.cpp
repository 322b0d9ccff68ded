// The engine's interface to the page: functions bound by embind over the one program the page
// runs. The page passes every event to the form's Bedienung in the form's own words, then reads
// the form's state and the picture's new drawing records, and carries out the Auftrag returned;
// no rule of the form is decided on the page's side. The files and the magnifier's panel have
// functions of their own (DateiExporte.cpp, LupenExporte.cpp).

#include "web/Aufruf.h"
#include "web/WebForm.h"

#include "form/Ansicht.h"
#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "statistics/Kennzahlen.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace zackenstern;
using namespace zackenstern::web;
using emscripten::val;

// A setting as the page passes it: a text, or null where it could not be read.
std::optional<std::string_view> einstellung(const val& wert, std::string& text)
{
    if (!wert.isString()) {
        return std::nullopt;
    }
    text = wert.as<std::string>();
    return text;
}

// Starts the program afresh and runs the form's creation handler (see handle). The texts it
// makes have no separators; trennzeichen sets them for every later text.
Antwort start()
{
    program.reset();
    program = std::make_unique<WebProgram>();
    return handle([](WebProgram& p) { p.form.FormCreate(); });
}

// The browser's separator settings (each a text, or null: could not be read; see
// trennzeichenAusEinstellungen) for every text made from now on.
void trennzeichen(val tausender, val dezimal)
{
    if (program) {
        std::string t;
        std::string d;
        program->kennzahlen.setTrennzeichen(
            trennzeichenAusEinstellungen(einstellung(tausender, t), einstellung(dezimal, d)));
    }
}

// Ends the program: the timer stops and the state is gone until the next start.
void ende()
{
    program.reset();
}

// The command of a menu entry (Bedienung::befehl): its Auftrag for the page.
Antwort befehl(Befehl b)
{
    return handle([b](WebProgram& p) { return Ergebnis{.auftrag = p.bedienung.befehl(b)}; });
}

// A key pressed on the page (Bedienung::taste): the entry whose key it is, whether it acted,
// and its Auftrag.
Antwort taste(Tastendruck druck)
{
    return handle([druck](WebProgram& p) {
        const Tastenwirkung w = p.bedienung.taste(druck);
        return Ergebnis{w.auftrag, w.eintrag, w.ausgefuehrt};
    });
}

// The name of the menu entry whose key that is (eintragZurTaste), acting or not, or "": for
// the page to hold the browser's own meaning of the key back while a dialog has the keys.
std::string tasteEintrag(Tastendruck druck)
{
    const MenueEintrag* m = eintragZurTaste(druck);
    return m != nullptr ? std::string(m->name) : std::string();
}

// The wheel turned by `achtelGrad` eighths of a degree, away from the user positive, with Ctrl
// held or not (Bedienung::rad); "genommen" where it zoomed rather than scrolled.
Antwort rad(int achtelGrad, bool strg)
{
    return handle([achtelGrad, strg](WebProgram& p) { return Ergebnis{.genommen = p.bedienung.rad(achtelGrad, strg)}; });
}

// The `klickzahl`-th press of a quick series on the clickable label numbered `label` (its
// "nummer") by a pointer of the kind `art` (Bedienung::klick).
Antwort klick(int label, ZeigerArt art, int klickzahl)
{
    const std::optional<KlickLabel> l = klickLabel(label);
    return handle([l, art, klickzahl](WebProgram& p) {
        if (l) {
            p.bedienung.klick(*l, art, klickzahl);
        }
    });
}

// A pointer of the kind `art` entered (drin) or left the clickable label numbered `label`
// (Bedienung::zeiger).
Antwort zeiger(int label, ZeigerArt art, bool drin)
{
    const std::optional<KlickLabel> l = klickLabel(label);
    return handle([l, art, drin](WebProgram& p) {
        if (l) {
            p.bedienung.zeiger(*l, art, drin);
        }
    });
}

// A click in the main picture (Bedienung::bildKlick), after lupeImBild has centred the
// magnifier on it.
Antwort bildKlick()
{
    return handle([](WebProgram& p) { return Ergebnis{p.bedienung.bildKlick()}; });
}

// The page closed the panel `fenster` by its close button or its key (Bedienung::geschlossen).
Antwort geschlossen(Nebenfenster fenster)
{
    return handle([fenster](WebProgram& p) { p.bedienung.geschlossen(fenster); });
}

// The browser is in full screen or not, whoever started or ended it (Bedienung::vollbildGemeldet).
Antwort vollbildGemeldet(bool an)
{
    return handle([an](WebProgram& p) { p.bedienung.vollbildGemeldet(an); });
}

// One tick of Timer1.
Antwort tick()
{
    return handle([](WebProgram& p) { p.form.Timer1Timer(); });
}

val zustandLesen()
{
    return program ? zustand(*program) : val::null();
}

// The drawing records not yet replayed (see WebCanvas), as a view into the engine's memory,
// valid until the next call into the engine. The page copies it (slice) before gelesen: one
// copy of a few thousand int32s, where a bound std::vector would be converted element by
// element.
val zeichnung()
{
    if (!program) {
        return val(emscripten::typed_memory_view(std::size_t{0}, static_cast<const std::int32_t*>(nullptr)));
    }
    return val(emscripten::typed_memory_view(program->picture.laenge(), program->picture.daten()));
}

void zeichnungGelesen()
{
    if (program) {
        program->picture.gelesen();
    }
}

// The outline buffer: Umriss::kEintraege corners, x and y as int32s in turn, as a view into the
// engine's memory for the same reason.
val ecken()
{
    static_assert(sizeof(TPoint) == 2 * sizeof(std::int32_t));
    if (!program) {
        return val::null();
    }
    return val(emscripten::typed_memory_view(2 * Umriss::kEintraege, &program->umriss.Eckpunkte().front().x));
}

} // namespace

EMSCRIPTEN_BINDINGS(zackenstern_programm)
{
    using emscripten::function;
    // The window's description (aufbau), made once.
    function("aufbau", &aufbau);
    function("start", &start);
    function("trennzeichen", &trennzeichen);
    function("ende", &ende);
    function("befehl", &befehl);
    function("taste", &taste);
    function("tasteEintrag", &tasteEintrag);
    function("rad", &rad);
    function("klick", &klick);
    function("zeiger", &zeiger);
    function("bildKlick", &bildKlick);
    function("geschlossen", &geschlossen);
    function("vollbildGemeldet", &vollbildGemeldet);
    function("tick", &tick);
    // The form's state (zustand), or null while no program runs.
    function("zustand", &zustandLesen);
    // The largest zoom, in percent, at which a layout fits the free room.
    function("passenderZoom", &passenderZoom);
    function("zeichnung", &zeichnung);
    function("zeichnungGelesen", &zeichnungGelesen);
    function("ecken", &ecken);
}
