#include "web/Aufruf.h"

#include "web/Aufzaehlung.h"

#include "form/Ansicht.h"
#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "form/Lupe.h"
#include "form/VerlaufDiagramm.h"
#include "geometry/Bildform.h"

#include <emscripten/bind.h>

#include <cstddef>
#include <string>
#include <utility>

namespace zackenstern::web {

std::unique_ptr<WebProgram> program;

Antwort antwort(const Ergebnis& ergebnis, std::string fehler)
{
    return {.fehler = std::move(fehler),
            .auftrag = std::string(name(ergebnis.auftrag)),
            .eintrag = ergebnis.eintrag != nullptr ? std::string(ergebnis.eintrag->name) : std::string(),
            .ausgefuehrt = ergebnis.ausgefuehrt,
            .genommen = ergebnis.genommen};
}

namespace {

// The names read from the compiler, checked where the form counts or names members itself: a
// compiler that spelt them otherwise would fail here, not on the page.
static_assert(kNamen<Nebenfenster>.size() == kNebenfensterAnzahl);
static_assert(kNamen<Befehl>.front() == "Menue" && kNamen<Befehl>.back() == "Keiner");
static_assert(name(Taste::F11) == "F11" && name(LupenBefehl::AnEineEcke) == "AnEineEcke");
static_assert([] {
    for (const MenueEintrag& m : kMenues) {
        if (name(m.befehl).empty()) {
            return false;
        }
    }
    return true;
}());

// `Enum` as Module[`name`] on the page: each member as Module[name][member's name], and by its
// number as Module[name].values[number]. Every member is registered (web/Aufzaehlung.h).
template <typename Enum>
void registrieren(const char* name)
{
    emscripten::enum_<Enum> aufzaehlung(name);
    for (std::size_t i = 0; i < kNamen<Enum>.size(); ++i) {
        aufzaehlung.value(std::string(kNamen<Enum>[i]).c_str(), static_cast<Enum>(i));
    }
}

} // namespace

} // namespace zackenstern::web

EMSCRIPTEN_BINDINGS(zackenstern_aufruf)
{
    using namespace zackenstern;
    using namespace zackenstern::web;
    // The enumerations the page passes in or reads by name.
    registrieren<Befehl>("Befehl");
    registrieren<Auftrag>("Auftrag");
    registrieren<Nebenfenster>("Nebenfenster");
    registrieren<ZeigerArt>("ZeigerArt");
    registrieren<Taste>("Taste");
    registrieren<Art>("Art");
    registrieren<LupenBefehl>("LupenBefehl");
    registrieren<Anker>("Anker");
    registrieren<Bildform>("Bildform");

    // A key pressed, as the page passes it: {taste (a Taste), strg, alt, umschalt, meta}.
    emscripten::value_object<Tastendruck>("Tastendruck")
        .field("taste", &Tastendruck::taste)
        .field("strg", &Tastendruck::strg)
        .field("alt", &Tastendruck::alt)
        .field("umschalt", &Tastendruck::umschalt)
        .field("meta", &Tastendruck::meta);
    emscripten::value_object<Antwort>("Antwort")
        .field("fehler", &Antwort::fehler)
        .field("auftrag", &Antwort::auftrag)
        .field("eintrag", &Antwort::eintrag)
        .field("ausgefuehrt", &Antwort::ausgefuehrt)
        .field("genommen", &Antwort::genommen);
}
