// The page's files and texts to print or copy: the worksheet, the history's rows, chart, copy
// and CSV, and the picture as SVG and PNG, each as the desktop writes it.

#include "web/Aufruf.h"
#include "web/WebForm.h"

#include "form/Exportdateien.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufExport.h"
#include "geometry/BildDatei.h"
#include "geometry/Bildform.h"
#include "geometry/UmrissSvg.h"
#include "statistics/Verlauf.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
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

// Row indices as the page writes them, separated by blanks.
std::vector<std::size_t> zeilenAus(const char* text)
{
    std::vector<std::size_t> zeilen;
    for (char* ende = nullptr; text != nullptr && *text != '\0'; text = ende) {
        const unsigned long zeile = std::strtoul(text, &ende, 10);
        if (ende == text) {
            break;
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

} // namespace

using namespace zackenstern;
using namespace zackenstern::web;

extern "C" {

// The worksheet of the current step (arbeitsblattJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_arbeitsblatt()
{
    antwort = program ? arbeitsblattJson(*program) : std::string();
    return antwort.c_str();
}

// The history's rows from row `ab` on (verlaufZeilenJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_verlauf_zeilen(int ab)
{
    antwort = program ? verlaufZeilenJson(*program, static_cast<std::size_t>(std::max(ab, 0))) : std::string();
    return antwort.c_str();
}

// The history's chart in `breite` x `hoehe` pixels of the page (diagrammJson), its texts
// measured by Module.schriftmass; "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_verlauf_diagramm(double breite, double hoehe)
{
    antwort = program ? diagrammJson(*program, breite, hoehe, WebSchriftmass()) : std::string();
    return antwort.c_str();
}

// What "Kopieren" puts on the clipboard for the rows `zeilen` (indices separated by blanks;
// none: every row): the tab-separated text, or with `html` != 0 the HTML table.
EMSCRIPTEN_KEEPALIVE const char* zs_verlauf_kopie(const char* zeilen, int html)
{
    antwort.clear();
    if (program) {
        const Verlauf& verlauf = program->form.verlauf();
        const std::vector<std::size_t> kopiert = kopierteZeilen(zeilenAus(zeilen), verlauf.size());
        antwort = html != 0 ? verlaufHtml(verlauf, kopiert, program->kennzahlen.trennzeichen())
                            : verlaufTabText(verlauf, kopiert);
    }
    return antwort.c_str();
}

// The history as the CSV file "Als CSV speichern …" writes; zs_laenge gives its bytes.
EMSCRIPTEN_KEEPALIVE const char* zs_verlauf_csv()
{
    antwort = program ? verlaufCsv(program->form.verlauf(), program->kennzahlen.trennzeichen()) : std::string();
    return antwort.c_str();
}

// The name the picture's file gets after the current step, without its suffix.
EMSCRIPTEN_KEEPALIVE const char* zs_datei_stamm()
{
    antwort = program ? dateiStamm(program->form.AnzahlSchritte()) : std::string();
    return antwort.c_str();
}

// The picture after the current step as the SVG file the desktop saves, in the Bildform
// numbered `form`; zs_laenge gives its bytes.
EMSCRIPTEN_KEEPALIVE const char* zs_bild_svg(int form)
{
    antwort.clear();
    if (program && (form == 0 || form == 1)) {
        const TForm1& f = program->form;
        antwort = bildSvg(f.bildinhalt(), static_cast<Bildform>(form));
    }
    return antwort.c_str();
}

// The bytes of the last text returned, for a file that must be written as it is.
EMSCRIPTEN_KEEPALIVE int zs_laenge()
{
    return static_cast<int>(antwort.size());
}

// The picture after the current step as the PNG file the desktop saves (bildPng), at `faktor`
// pixels a side per pixel of the picture, one of the kinds offered (kBildDateien), in the
// Bildform numbered `form`; zs_laenge gives its bytes. Nothing for another factor or form.
EMSCRIPTEN_KEEPALIVE const char* zs_bild_png(int faktor, int form)
{
    antwort.clear();
    const bool angeboten = std::any_of(kBildDateien.begin(), kBildDateien.end(),
                                       [faktor](const BildDatei& datei) { return datei.faktor > 0 && datei.faktor == faktor; });
    if (program && angeboten && (form == 0 || form == 1)) {
        antwort = bildPng(program->form.bildinhalt(), faktor, static_cast<Bildform>(form));
    }
    return antwort.c_str();
}

} // extern "C"
