// The magnifier's panel on the page: its description and state, its clicks, commands and keys,
// and its view's outline (form/Lupe.h).

#include "web/Aufruf.h"
#include "web/Werte.h"
#include "web/WebForm.h"

#include "form/Eingabe.h"
#include "form/Lupe.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

namespace {

using namespace zackenstern;
using namespace zackenstern::web;
using emscripten::val;

// The element of the magnifier's panel (its index in kLupenElemente) whose key that is, or -1.
// The page asks it while the panel is open, before the main window's keys.
int lupeTaste(Tastendruck druck)
{
    for (std::size_t i = 0; i < kLupenElemente.size(); ++i) {
        if (passt(kLupenElemente[i].kuerzel, druck)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// What the panel shows (lupenZustand), or null while no program runs.
val lupeZustand()
{
    return program ? lupenZustand(*program) : val::null();
}

// A click at (x, y) on the main picture, shown `seite` pixels a side (Lupe::imBildGeklickt).
Antwort lupeImBild(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.imBildGeklickt(x, y, seite); });
}

// A click at (x, y) on the view, shown `seite` pixels a side (Lupe::imAusschnittGeklickt).
Antwort lupeImAusschnitt(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.imAusschnittGeklickt(x, y, seite); });
}

// The panel's command `befehl` (an element's "befehl"), where the Lupe carries it out
// (Lupe::ausfuehren does nothing for the shell's own commands); `geraetepixel` as the view is
// drawn.
Antwort lupeBefehl(LupenBefehl befehl, double geraetepixel)
{
    return handle([befehl, geraetepixel](WebProgram& p) { p.lupe.ausfuehren(befehl, geraetepixel); });
}

// The view drawn at `geraetepixel` device pixels per view unit, as lupenBild gives it:
// {neu, punkte, innen}. `neu` where it differs from the view this returned last, `punkte` its
// outline (x and y as doubles in turn, in view units; none where the view lies wholly inside,
// `innen`, or outside). The points are a view into the engine's memory, valid until the next
// call into the engine: the page draws them at once, and some hundred thousand of them would
// take far longer to convert one by one than to read in place.
val lupeBild(double geraetepixel)
{
    static_assert(sizeof(LupenPunkt) == 2 * sizeof(double));
    val bild = val::object();
    bool neu = false;
    if (program) {
        const LupenSicht sicht = program->lupe.sicht(geraetepixel);
        if (!program->lupenSicht || !gleichesBild(*program->lupenSicht, sicht)) {
            program->lupenUmriss = lupenBild(sicht);
            program->lupenSicht = sicht;
            neu = true;
        }
    }
    const std::vector<LupenPunkt>* umriss = program ? &program->lupenUmriss.umriss : nullptr;
    const std::size_t anzahl = umriss != nullptr ? umriss->size() : 0;
    bild.set(schluessel("neu"), neu);
    bild.set(schluessel("punkte"), val(emscripten::typed_memory_view(2 * anzahl, anzahl > 0 ? &umriss->front().x : nullptr)));
    bild.set(schluessel("innen"), program && program->lupenUmriss.innen);
    return bild;
}

// The view as the SVG file saves it (lupenSvg at kLupenSvgGeraetepixel), or "".
std::string lupeSvg()
{
    return program ? lupenSvg(program->lupe.sicht(kLupenSvgGeraetepixel)) : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(zackenstern_lupe)
{
    using emscripten::function;
    // The magnifier's panel (lupenAufbau), made once.
    function("lupenAufbau", &lupenAufbau);
    function("lupeTaste", &lupeTaste);
    function("lupeZustand", &lupeZustand);
    function("lupeImBild", &lupeImBild);
    function("lupeImAusschnitt", &lupeImAusschnitt);
    function("lupeBefehl", &lupeBefehl);
    function("lupeBild", &lupeBild);
    function("lupeSvg", &lupeSvg);
}
