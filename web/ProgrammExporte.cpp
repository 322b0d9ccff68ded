// The engine's interface to the page: plain C functions over the one program the page runs.
// The page passes every event to the form's Bedienung in the form's own words, then reads the
// form's state and the picture's new drawing records, and carries out the Auftrag returned;
// no rule of the form is decided on the page's side. The files and the magnifier's panel have
// exports of their own (DateiExporte.cpp, LupenExporte.cpp).

#include "web/Aufruf.h"
#include "web/Namen.h"
#include "web/WebForm.h"

#include "form/Ansicht.h"
#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "statistics/Kennzahlen.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::string_view> einstellung(const char* text)
{
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string_view(text);
}

} // namespace

using namespace zackenstern;
using namespace zackenstern::web;

extern "C" {

// The element tables (aufbauJson).
EMSCRIPTEN_KEEPALIVE const char* zs_aufbau()
{
    antwort = aufbauJson();
    return antwort.c_str();
}

// Starts the program afresh and runs the form's creation handler (see handle). The texts it makes have no separators; zs_trennzeichen sets them for every later text.
EMSCRIPTEN_KEEPALIVE const char* zs_start()
{
    program.reset();
    program = std::make_unique<WebProgram>();
    return handle([](WebProgram& p) { p.form.FormCreate(); });
}

// The browser's separator settings (null: could not be read; see trennzeichenAusEinstellungen)
// for every text made from now on.
EMSCRIPTEN_KEEPALIVE void zs_trennzeichen(const char* tausender, const char* dezimal)
{
    if (program) {
        program->kennzahlen.setTrennzeichen(
            trennzeichenAusEinstellungen(einstellung(tausender), einstellung(dezimal)));
    }
}

// Ends the program: the timer stops and the state is gone until the next zs_start.
EMSCRIPTEN_KEEPALIVE void zs_ende()
{
    program.reset();
}

// The command of a menu entry, numbered as aufbau's "befehle" (Bedienung::befehl): its Auftrag
// for the page.
EMSCRIPTEN_KEEPALIVE const char* zs_befehl(int befehl)
{
    const std::optional<Befehl> b = ausNummer(befehl, kLetzterBefehl);
    return handle([b](WebProgram& p) {
        Ergebnis e;
        if (b) {
            e.auftrag = p.bedienung.befehl(*b);
        }
        return e;
    });
}

// A key pressed on the page (Bedienung::taste; see tastendruck): the entry whose key it is,
// whether it acted, and its Auftrag.
EMSCRIPTEN_KEEPALIVE const char* zs_taste(int taste, int strg, int alt, int umschalt, int meta)
{
    const Tastendruck druck = tastendruck(taste, strg, alt, umschalt, meta);
    return handle([druck](WebProgram& p) {
        const Tastenwirkung w = p.bedienung.taste(druck);
        return Ergebnis{w.auftrag, w.eintrag, w.ausgefuehrt};
    });
}

// The name of the menu entry whose key that is (eintragZurTaste), acting or not, or "": for
// the page to hold the browser's own meaning of the key back while a dialog has the keys.
EMSCRIPTEN_KEEPALIVE const char* zs_taste_eintrag(int taste, int strg, int alt, int umschalt, int meta)
{
    const MenueEintrag* m = eintragZurTaste(tastendruck(taste, strg, alt, umschalt, meta));
    antwort = m != nullptr ? std::string(m->name) : std::string();
    return antwort.c_str();
}

// The wheel turned by `achtelGrad` eighths of a degree, away from the user positive, with Ctrl
// held (strg != 0) or not (Bedienung::rad); "genommen" where it zoomed rather than scrolled.
EMSCRIPTEN_KEEPALIVE const char* zs_rad(int achtelGrad, int strg)
{
    return handle([achtelGrad, strg](WebProgram& p) {
        Ergebnis e;
        e.genommen = p.bedienung.rad(achtelGrad, strg != 0);
        return e;
    });
}

// The `klickzahl`-th press of a quick series on the clickable label numbered `label` (its
// "nummer"), by a pointer of the kind numbered `art` (aufbau's "zeigerArten"; Bedienung::klick).
EMSCRIPTEN_KEEPALIVE const char* zs_klick(int label, int art, int klickzahl)
{
    const std::optional<KlickLabel> l = klickLabel(label);
    const std::optional<ZeigerArt> a = ausNummer(art, kLetzteZeigerArt);
    return handle([l, a, klickzahl](WebProgram& p) {
        if (l && a) {
            p.bedienung.klick(*l, *a, klickzahl);
        }
    });
}

// A pointer of the kind numbered `art` entered (drin != 0) or left the clickable label
// numbered `label` (Bedienung::zeiger).
EMSCRIPTEN_KEEPALIVE const char* zs_zeiger(int label, int art, int drin)
{
    const std::optional<KlickLabel> l = klickLabel(label);
    const std::optional<ZeigerArt> a = ausNummer(art, kLetzteZeigerArt);
    return handle([l, a, drin](WebProgram& p) {
        if (l && a) {
            p.bedienung.zeiger(*l, *a, drin != 0);
        }
    });
}

// A click in the main picture (Bedienung::bildKlick), after zs_lupe_im_bild has centred the
// magnifier on it.
EMSCRIPTEN_KEEPALIVE const char* zs_bild_klick()
{
    return handle([](WebProgram& p) { return Ergebnis{p.bedienung.bildKlick()}; });
}

// The page closed the panel numbered `fenster` (aufbau's "nebenfenster") by its close button
// or its key (Bedienung::geschlossen).
EMSCRIPTEN_KEEPALIVE const char* zs_geschlossen(int fenster)
{
    const std::optional<Nebenfenster> f = ausNummer(fenster, kLetztesNebenfenster);
    return handle([f](WebProgram& p) {
        if (f) {
            p.bedienung.geschlossen(*f);
        }
    });
}

// The browser is in full screen (an != 0) or not, whoever started or ended it
// (Bedienung::vollbildGemeldet).
EMSCRIPTEN_KEEPALIVE const char* zs_vollbild_gemeldet(int an)
{
    return handle([an](WebProgram& p) { p.bedienung.vollbildGemeldet(an != 0); });
}

// One tick of Timer1.
EMSCRIPTEN_KEEPALIVE const char* zs_tick()
{
    return handle([](WebProgram& p) { p.form.Timer1Timer(); });
}

// The form's state (zustandJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_zustand()
{
    antwort = program ? zustandJson(*program) : std::string();
    return antwort.c_str();
}

// The largest zoom, in percent, at which a layout fits the free room (passenderZoom).
EMSCRIPTEN_KEEPALIVE double zs_zoom_passend(int breite, int hoehe, int frei_breite, int frei_hoehe)
{
    return passenderZoom(breite, hoehe, frei_breite, frei_hoehe);
}

// The drawing records not yet replayed (see WebCanvas): their address and count of int32s.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zs_zeichnung()
{
    return program ? program->picture.daten() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int zs_zeichnung_laenge()
{
    return program ? static_cast<int>(program->picture.laenge()) : 0;
}

EMSCRIPTEN_KEEPALIVE void zs_zeichnung_gelesen()
{
    if (program) {
        program->picture.gelesen();
    }
}

// The outline buffer: Umriss::kEintraege corners, x and y as int32s in turn.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zs_ecken()
{
    static_assert(sizeof(TPoint) == 2 * sizeof(std::int32_t));
    return program ? &program->umriss.Eckpunkte().front().x : nullptr;
}

} // extern "C"
