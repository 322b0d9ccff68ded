// The worksheet for the page to print: the form's display list (form/ArbeitsblattSeiten.h),
// its texts measured in the page's font, and the picture's outline.

#include "web/Aufruf.h"
#include "web/Json.h"
#include "web/Namen.h"
#include "web/WebForm.h"

#include "form/ArbeitsblattSeiten.h"
#include "geometry/Bildform.h"
#include "geometry/Umriss.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace zackenstern;
using namespace zackenstern::web;

// The worksheet's texts as the page's font sets them: Module.blattmass(text, punkte, fett,
// schriften), which the page sets before it asks for the worksheet (see web/page/blatt.js);
// `schriften` are the font's families, one a line, the first preferred.
EM_JS(double, blattBreite, (const char* text, double punkte, int fett, const char* schriften),
      { return Module.blattmass(UTF8ToString(text), punkte, fett !== 0, UTF8ToString(schriften)); });

std::string zeilenweise(std::span<const std::string_view> texte)
{
    std::string zeilen;
    for (const std::string_view text : texte) {
        zeilen.append(zeilen.empty() ? "" : "\n").append(text);
    }
    return zeilen;
}

class WebBlattmass final : public Blattmass {
public:
    double breite(std::string_view text, double punkte, bool fett) const override
    {
        return blattBreite(std::string(text).c_str(), punkte, fett ? 1 : 0, schriften_.c_str());
    }

private:
    std::string schriften_ = zeilenweise(kBlattSchriften);
};

const char* zeilenlageName(Zeilenlage lage)
{
    switch (lage) {
    case Zeilenlage::Grundlinie:
        return "Grundlinie";
    case Zeilenlage::Mitte:
        return "Mitte";
    }
    return "";
}

void seiteJson(Json& json, const BlattSeite& seite)
{
    json.roh("{").feld("linien").roh("[");
    for (const BlattLinie& l : seite.linien) {
        json.roh(&l == &seite.linien.front() ? "[" : ",[").mass(l.x1).roh(",").mass(l.y1).roh(",");
        json.mass(l.x2).roh(",").mass(l.y2).roh(",").mass(l.breite).roh("]");
    }
    json.roh("],").feld("texte").roh("[");
    for (const BlattText& t : seite.texte) {
        json.roh(&t == &seite.texte.front() ? "{" : ",{").feld("text").text(t.text).roh(",");
        json.feld("x").mass(t.x).roh(",").feld("y").mass(t.y).roh(",");
        json.feld("waagrecht").text(ankerName(t.waagrecht)).roh(",");
        json.feld("senkrecht").text(zeilenlageName(t.senkrecht)).roh(",");
        json.feld("punkte").mass(t.punkte).roh(",").feld("fett").wahr(t.fett).roh("}");
    }
    json.roh("]");
    if (seite.bild) {
        const BlattBild& b = *seite.bild;
        json.roh(",").feld("bild").roh("{").feld("x").mass(b.x).roh(",").feld("y").mass(b.y).roh(",");
        json.feld("seite").mass(b.seite).roh(",").feld("rahmen").mass(b.rahmen).roh("}");
    }
    json.roh("}");
}

// The worksheet of the current step with the picture in `bildform`: the paper's size and the
// font's families, every page's rules [x1, y1, x2, y2, width], texts and, on the first, the
// picture's box; and the outline the picture shows, as an SVG polygon's points in the
// picture's pixels. Lengths in points.
std::string seitenJson(const WebProgram& program, Bildform bildform)
{
    const TForm1& form = program.form;
    const ArbeitsblattSeiten blatt = arbeitsblattSeiten(form, bildform, WebBlattmass());
    Json json;
    json.roh("{").feld("breite").mass(blatt.breite).roh(",").feld("hoehe").mass(blatt.hoehe).roh(",");
    json.feld("schriften").roh("[");
    for (std::size_t i = 0; i < kBlattSchriften.size(); ++i) {
        json.roh(i == 0 ? "" : ",").text(kBlattSchriften[i]);
    }
    json.roh("],").feld("ecken").roh("\"");
    const std::uint32_t schritt = blatt.seiten.front().bild ? blatt.seiten.front().bild->schritt : 0;
    if (schritt > 0) {
        for (const TPoint& ecke : form.umriss().ecken(schritt)) {
            json.roh(std::to_string(ecke.x)).roh(",").roh(std::to_string(ecke.y)).roh(" ");
        }
    }
    json.roh("\",").feld("seiten").roh("[");
    for (const BlattSeite& seite : blatt.seiten) {
        json.roh(&seite == &blatt.seiten.front() ? "" : ",");
        seiteJson(json, seite);
    }
    json.roh("]}");
    return json.fertig();
}

} // namespace

extern "C" {

// The worksheet of the current step (seitenJson) with the picture in the Bildform
// numbered `form`, its texts measured by Module.blattmass; "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_arbeitsblatt_seiten(int form)
{
    antwort = program && (form == 0 || form == 1) ? seitenJson(*program, static_cast<Bildform>(form))
                                                  : std::string();
    return antwort.c_str();
}

} // extern "C"
