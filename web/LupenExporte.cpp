// The magnifier's panel on the page: its description and state, its clicks, commands and keys,
// and its view's outline (form/Lupe.h).

#include "web/Aufruf.h"
#include "web/WebForm.h"

#include "form/Eingabe.h"
#include "form/Lupe.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

using namespace zackenstern;
using namespace zackenstern::web;

extern "C" {

// The element of the magnifier's panel (its index in kLupenElemente) whose key that is, or -1.
// The page asks it while the panel is open, before the main window's keys.
EMSCRIPTEN_KEEPALIVE int zs_lupe_taste(int taste, int strg, int alt, int umschalt, int meta)
{
    const Tastendruck druck = tastendruck(taste, strg, alt, umschalt, meta);
    for (std::size_t i = 0; i < kLupenElemente.size(); ++i) {
        if (passt(kLupenElemente[i].kuerzel, druck)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The magnifier's panel (lupenAufbauJson).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_aufbau()
{
    antwort = lupenAufbauJson();
    return antwort.c_str();
}

// What the panel shows (lupenZustandJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_zustand()
{
    antwort = program ? lupenZustandJson(*program) : std::string();
    return antwort.c_str();
}

// A click at (x, y) on the main picture, shown `seite` pixels a side (Lupe::imBildGeklickt).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_im_bild(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.imBildGeklickt(x, y, seite); });
}

// A click at (x, y) on the view, shown `seite` pixels a side (Lupe::imAusschnittGeklickt).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_in_ansicht(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.imAusschnittGeklickt(x, y, seite); });
}

// The panel's command number `befehl` (an element's "nummer"), where the Lupe carries it out
// (Lupe::ausfuehren does nothing for the shell's own commands and for any other number);
// `geraetepixel` as the view is drawn.
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_befehl(int befehl, double geraetepixel)
{
    const auto b = static_cast<LupenBefehl>(befehl);
    return handle([b, geraetepixel](WebProgram& p) { p.lupe.ausfuehren(b, geraetepixel); });
}

// The view drawn at `geraetepixel` device pixels per view unit, as lupenBild gives it: 1 where
// it differs from the view this returned last (zs_lupe_punkte then holds its outline), 0 where
// the picture is the same (gleichesBild) and the outline held is still right.
EMSCRIPTEN_KEEPALIVE int zs_lupe_bild(double geraetepixel)
{
    if (!program) {
        return 0;
    }
    const LupenSicht sicht = program->lupe.sicht(geraetepixel);
    if (program->lupenSicht && gleichesBild(*program->lupenSicht, sicht)) {
        return 0;
    }
    program->lupenUmriss = lupenBild(sicht);
    program->lupenSicht = sicht;
    return 1;
}

// The outline of the view last computed: zs_lupe_punkte_anzahl points, x and y as doubles in
// turn, in view units; none where the view lies wholly inside (zs_lupe_innen) or outside.
EMSCRIPTEN_KEEPALIVE const double* zs_lupe_punkte()
{
    static_assert(sizeof(LupenPunkt) == 2 * sizeof(double));
    return program && !program->lupenUmriss.umriss.empty() ? &program->lupenUmriss.umriss.front().x : nullptr;
}

EMSCRIPTEN_KEEPALIVE int zs_lupe_punkte_anzahl()
{
    return program ? static_cast<int>(program->lupenUmriss.umriss.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int zs_lupe_innen()
{
    return program && program->lupenUmriss.innen ? 1 : 0;
}

// The view as the SVG file saves it (lupenSvg at kLupenSvgGeraetepixel), or "".
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_svg()
{
    antwort = program ? lupenSvg(program->lupe.sicht(kLupenSvgGeraetepixel)) : std::string();
    return antwort.c_str();
}

} // extern "C"
