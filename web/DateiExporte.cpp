// The page's files and texts to print or copy: the worksheet, the history's rows, chart, copy
// and CSV, and the picture as SVG and PNG, each as the desktop writes it.

#include "web/Aufruf.h"
#include "web/WebForm.h"

#include "form/Exportdateien.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufExport.h"
#include "geometry/BildDatei.h"
#include "geometry/Bildform.h"
#include "statistics/Verlauf.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zackenstern;

// The chart's texts as the page's font sets them: Module.schriftmass, which the page sets before
// it asks for the chart (see web/page/verlauf.js).
EM_JS(double, schriftBreite, (const char* text), { return Module.schriftmass.breite(UTF8ToString(text)); });
EM_JS(double, schriftZeile, (), { return Module.schriftmass.zeile(); });

class WebSchriftmass final : public Schriftmass {
public:
    double breite(std::string_view text) const override { return schriftBreite(std::string(text).c_str()); }
    double zeile() const override { return schriftZeile(); }
};

// The last file made, which `datei` shows to the page until the next one.
std::string letzteDatei;

// `inhalt` as the page takes a file: a view of its bytes in the engine's memory, valid until
// the next call into the engine; the page copies it (slice). A std::string returned as such
// would be read as UTF-8 text, which a PNG is not.
emscripten::val datei(std::string inhalt)
{
    letzteDatei = std::move(inhalt);
    return emscripten::val(emscripten::typed_memory_view(letzteDatei.size(), reinterpret_cast<const std::uint8_t*>(letzteDatei.data())));
}

using namespace zackenstern::web;
using emscripten::val;

// The history's rows from row `ab` on (verlaufZeilen), or null while no program runs.
val verlaufZeilenLesen(int ab)
{
    return program ? verlaufZeilen(*program, static_cast<std::size_t>(std::max(ab, 0))) : val::null();
}

// The history's chart in `breite` x `hoehe` pixels of the page (diagramm), its texts measured
// by Module.schriftmass; null while no program runs.
val verlaufDiagramm(double breite, double hoehe)
{
    return program ? diagramm(*program, breite, hoehe, WebSchriftmass()) : val::null();
}

// What "Kopieren" puts on the clipboard for every row: the tab-separated text, or with `html`
// the HTML table.
std::string verlaufKopie(bool html)
{
    if (!program) {
        return {};
    }
    const Verlauf& verlauf = program->form.verlauf();
    const std::vector<std::size_t> kopiert = kopierteZeilen({}, verlauf.size());
    return html ? verlaufHtml(verlauf, kopiert, program->kennzahlen.trennzeichen()) : verlaufTabText(verlauf, kopiert);
}

// The history as the CSV file "Als CSV speichern …" writes.
val verlaufCsvDatei()
{
    return datei(program ? verlaufCsv(program->form.verlauf(), program->kennzahlen.trennzeichen()) : std::string());
}

// The name the picture's file gets after the current step, without its suffix.
std::string dateiStammLesen()
{
    return program ? dateiStamm(program->form.AnzahlSchritte()) : std::string();
}

// The picture after the current step as the SVG file the desktop saves, in the Bildform `form`.
val bildSvgDatei(Bildform form)
{
    return datei(program ? bildSvg(program->form.bildinhalt(), form) : std::string());
}

// The picture after the current step as the PNG file the desktop saves (bildPng), at `faktor`
// pixels a side per pixel of the picture, one of the kinds offered (kBildDateien), in the
// Bildform `form`. No bytes for another factor.
val bildPngDatei(int faktor, Bildform form)
{
    const bool angeboten = std::any_of(kBildDateien.begin(), kBildDateien.end(),
                                       [faktor](const BildDatei& d) { return d.faktor > 0 && d.faktor == faktor; });
    return datei(program && angeboten ? bildPng(program->form.bildinhalt(), faktor, form) : std::string());
}

} // namespace

EMSCRIPTEN_BINDINGS(zackenstern_dateien)
{
    using emscripten::function;
    function("verlaufZeilen", &verlaufZeilenLesen);
    function("verlaufDiagramm", &verlaufDiagramm);
    function("verlaufKopie", &verlaufKopie);
    function("verlaufCsv", &verlaufCsvDatei);
    function("dateiStamm", &dateiStammLesen);
    function("bildSvg", &bildSvgDatei);
    function("bildPng", &bildPngDatei);
}
