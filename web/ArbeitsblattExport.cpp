// The worksheet for the page to print: the form's display list (form/ArbeitsblattSeiten.h),
// its texts measured in the page's font, and the picture's outline.

#include "web/Aufruf.h"
#include "web/Aufzaehlung.h"
#include "web/Werte.h"
#include "web/WebForm.h"

#include "form/ArbeitsblattSeiten.h"
#include "geometry/Bildform.h"
#include "geometry/Umriss.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace zackenstern;
using namespace zackenstern::web;

// The worksheet's texts as the page's font sets them: `blattmass(text, punkte, fett,
// schriften)`, a function of the page (see web/page/blatt.js); `schriften` are the font's
// families, one a line, the first preferred.
class WebBlattmass final : public Blattmass {
public:
    explicit WebBlattmass(val blattmass) : blattmass_(std::move(blattmass))
    {
        for (const std::string_view schrift : kBlattSchriften) {
            schriften_.append(schriften_.empty() ? "" : "\n").append(schrift);
        }
    }

    double breite(std::string_view text, double punkte, bool fett) const override
    {
        return blattmass_(std::string(text), punkte, fett, schriften_).as<double>();
    }

private:
    val blattmass_;
    std::string schriften_;
};

val seiteWert(const BlattSeite& seite)
{
    val s = val::object();
    s.set(schluessel("linien"), liste(seite.linien, [](const BlattLinie& l) {
              val linie = val::array();
              linie.set(0, mass(l.x1));
              linie.set(1, mass(l.y1));
              linie.set(2, mass(l.x2));
              linie.set(3, mass(l.y2));
              linie.set(4, mass(l.breite));
              return linie;
          }));
    s.set(schluessel("texte"), liste(seite.texte, [](const BlattText& t) {
              val objekt = val::object();
              objekt.set(schluessel("text"), text(t.text));
              objekt.set(schluessel("x"), mass(t.x));
              objekt.set(schluessel("y"), mass(t.y));
              objekt.set(schluessel("waagrecht"), text(name(t.waagrecht)));
              objekt.set(schluessel("senkrecht"), text(name(t.senkrecht)));
              objekt.set(schluessel("punkte"), mass(t.punkte));
              objekt.set(schluessel("fett"), t.fett);
              return objekt;
          }));
    if (seite.bild) {
        val bild = val::object();
        bild.set(schluessel("x"), mass(seite.bild->x));
        bild.set(schluessel("y"), mass(seite.bild->y));
        bild.set(schluessel("seite"), mass(seite.bild->seite));
        bild.set(schluessel("rahmen"), mass(seite.bild->rahmen));
        s.set(schluessel("bild"), bild);
    }
    return s;
}

// The worksheet of the current step with the picture in `bildform`, its texts measured by
// `blattmass`: the paper's size and the font's families, every page's rules [x1, y1, x2, y2,
// width], texts and, on the first, the picture's box; and the outline the picture shows, as an
// SVG polygon's points in the picture's pixels. Lengths in points. Null while no program runs.
val arbeitsblattSeitenLesen(Bildform bildform, val blattmass)
{
    if (!program) {
        return val::null();
    }
    const TForm1& form = program->form;
    const ArbeitsblattSeiten blatt = arbeitsblattSeiten(form, bildform, WebBlattmass(std::move(blattmass)));
    val b = val::object();
    b.set(schluessel("breite"), mass(blatt.breite));
    b.set(schluessel("hoehe"), mass(blatt.hoehe));
    b.set(schluessel("schriften"), liste(kBlattSchriften, [](std::string_view s) { return text(s); }));
    std::string ecken;
    const std::uint32_t schritt = blatt.seiten.front().bild ? blatt.seiten.front().bild->schritt : 0;
    if (schritt > 0) {
        for (const TPoint& ecke : form.umriss().ecken(schritt)) {
            ecken += std::to_string(ecke.x) + ',' + std::to_string(ecke.y) + ' ';
        }
    }
    b.set(schluessel("ecken"), text(ecken));
    b.set(schluessel("seiten"), liste(blatt.seiten, seiteWert));
    return b;
}

} // namespace

EMSCRIPTEN_BINDINGS(zackenstern_arbeitsblatt)
{
    emscripten::function("arbeitsblattSeiten", &arbeitsblattSeitenLesen);
}
