// The form's state for the page, after every handler: the window's labels, the view and the
// menu entries (zustandJson), the worksheet, the magnifier's panel and the history's rows and
// chart.

#include "web/Json.h"
#include "web/Namen.h"
#include "web/WebForm.h"

#include "form/Arbeitsblatt.h"
#include "form/Bedienung.h"
#include "form/Fenster.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufFenster.h"
#include "geometry/Bildform.h"
#include "statistics/Verlauf.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace zackenstern::web {

namespace {

// One label of the form's state: its text, whether it is shown, what a screen reader hears, and
// for a clickable label its colour.
void labelJson(Json& json, Element element, const LabelZustand& label, bool mitFarbe)
{
    // The object's key is the element's name, so each label sits once under its own key. The
    // accessible name is computed from the element together with the current caption, so it
    // follows text changes.
    json.feld(name(element)).roh("{").feld("text").text(label.Caption).roh(",");
    json.feld("sichtbar").wahr(label.Visible).roh(",");
    json.feld("zugang").text(zugangsname(element, label.Caption));
    // The colour goes last, behind its own comma, so the object is well formed whether or not it
    // is written.
    if (mitFarbe) {
        json.roh(",").feld("farbe").zahl(label.Color);
    }
    json.roh("}");
}

// Writes x and y as two bare numbers with no brackets; the caller adds brackets and commas, so
// points come out flat in lines and series.
void punktJson(Json& json, DiagrammPunkt punkt)
{
    json.mass(punkt.x).roh(",").mass(punkt.y);
}

// A rectangle is written as [x,y,breite,hoehe].
void flaecheJson(Json& json, const DiagrammFlaeche& f)
{
    json.roh("[").mass(f.x).roh(",").mass(f.y).roh(",").mass(f.breite).roh(",").mass(f.hoehe).roh("]");
}

// The history's rows from `ab` on, each the step and the six texts the window showed.
void zeilenJson(Json& json, const Verlauf& verlauf, std::size_t ab)
{
    json.roh("[");
    // If `ab` is at or beyond the size, no row is written and the result is []. Row i begins with
    // its index as a string, e.g. ["3", …], so the first row written, whatever `ab` is, opens
    // without a comma.
    for (std::size_t i = ab; i < verlauf.size(); ++i) {
        json.roh(i == ab ? "[" : ",[").text(std::to_string(i));
        for (const WertLabelEintrag& wert : kWertLabels) {
            // The pointer to member picks one text from the stored row; it is the same one used
            // against Werte elsewhere, so columns line up with the figures.
            json.roh(",").text(verlauf.zeilen()[i].texte.*wert.text);
        }
        json.roh("]");
    }
    json.roh("]");
}

// The view (Ansicht) and how every menu entry shows now (Bedienung::zustand), by its name.
void bedienungJson(Json& json, const Bedienung& bedienung)
{
    const Ansicht& ansicht = bedienung.ansicht();
    json.feld("ansicht").roh("{").feld("stufe").zahl(ansicht.stufe()).roh(",");
    json.feld("vollbild").wahr(ansicht.vollbild()).roh(",").feld("offen").roh("{");
    // Writes one boolean per side window, from value 0 up to and including kLetztesNebenfenster,
    // each under its nebenfensterName.
    for (int i = 0; i <= static_cast<int>(kLetztesNebenfenster); ++i) {
        const auto fenster = static_cast<Nebenfenster>(i);
        json.roh(i == 0 ? "" : ",").feld(nebenfensterName(fenster)).wahr(ansicht.offen(fenster));
    }
    // "}}," closes both "offen" and "ansicht" before the menus start.
    json.roh("}},").feld("menues").roh("{");
    for (const MenueEintrag& m : kMenues) {
        const MenueZustand z = bedienung.zustand(m);
        // Entries are compared by address with kMenues.front() to decide whether a comma is
        // needed.
        json.roh(&m == &kMenues.front() ? "" : ",").feld(m.name).roh("{");
        json.feld("gezeigt").wahr(z.gezeigt).roh(",").feld("aktiv").wahr(z.aktiv).roh(",");
        json.feld("markiert").wahr(z.markiert).roh(",").feld("text").text(z.text).roh(",");
        json.feld("tastenAktiv").wahr(z.tastenAktiv).roh("}");
    }
    json.roh("}");
}

} // namespace

// Builds the worksheet in one object: "titel" from the step count, "kennzahlen", "ecken" and
// "zeilen".
std::string arbeitsblattJson(const WebProgram& program)
{
    const TForm1& form = program.form;
    Json json;
    json.roh("{").feld("titel").text(blattTitel(form.AnzahlSchritte())).roh(",");
    // The six figures in the window's order, each with the panel it stands on.
    json.feld("kennzahlen").roh("[");
    bool erste = true;
    // The outer loop fixes the window's order; the inner one picks the value labels of that
    // element. A value label whose element is not in kElemente is not listed.
    for (const ElementEintrag& e : kElemente) {
        for (const WertLabelEintrag& wert : kWertLabels) {
            if (wert.element != e.element) {
                continue;
            }
            json.roh(erste ? "{" : ",{").feld("titel").text(wert.titel()).roh(",");
            json.feld("wert").text(form.elements().Werte.*wert.text).roh(",");
            json.feld("panel").text(name(e.eltern)).roh("}");
            erste = false;
        }
    }
    // The outline as an SVG polygon's points, in the picture's pixels.
    json.roh("],").feld("ecken").roh("\"");
    // Steps beyond Umriss::kLetzterZeichenschritt draw that step's outline: with a count above it,
    // the constant is used instead.
    const std::uint32_t schritt = std::min(form.AnzahlSchritte(), Umriss::kLetzterZeichenschritt);
    for (const TPoint& ecke : form.umriss().ecken(schritt)) {
        // Each corner adds "x,y " with a space after it, so the string is a whitespace-separated
        // list of coordinate pairs.
        json.roh(std::to_string(ecke.x)).roh(",").roh(std::to_string(ecke.y)).roh(" ");
    }
    // The history's rows from step 0 on, with the texts the window showed.
    json.roh("\",").feld("zeilen");
    // Starts from 0 so the worksheet holds the whole history, unlike verlaufZeilenJson.
    zeilenJson(json, form.verlauf(), 0);
    json.roh("}");
    return json.fertig();
}

std::string zustandJson(const WebProgram& program)
{
    const FormElements& e = program.form.elements();
    Json json;
    json.roh("{").feld("AnzahlSchritte").zahl(program.form.AnzahlSchritte()).roh(",");
    // "Timer1" reports whether the program's timer is running, not a field of the form.
    json.feld("Timer1").wahr(program.timer1.running()).roh(",");
    json.feld(name(Element::Panel_Anleitung)).wahr(e.Panel_Anleitung_Visible).roh(",");
    json.feld("bild").text(bildBeschreibung(program.form.AnzahlSchritte())).roh(",");
    bedienungJson(json, program.bedienung);
    json.roh(",").feld("labels").roh("{");
    // Schrittzahl is written first and without a colour, so each later label can start with a
    // comma.
    labelJson(json, Element::Label_Schrittzahl, e.Label_Schrittzahl, false);
    for (const KlickLabelEintrag& label : kKlickLabels) {
        json.roh(",");
        labelJson(json, label.element, e.*label.zustand, true);
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        json.roh(",");
        // The state is built only for this call: the text comes from Werte and it is always
        // visible. With mitFarbe false, its colour is not written.
        labelJson(json, wert.element, {e.Werte.*wert.text, true, eintrag(wert.element).farbe}, false);
    }
    // Closes "labels" and then the outer object.
    json.roh("}}");
    return json.fertig();
}

// Writes the magnifier's file name, its centre as decimals, its stufe and one entry per
// LupenZustand.
std::string lupenZustandJson(const WebProgram& program)
{
    const LupenZustaende zustaende = program.lupe.zustand();
    Json json;
    json.roh("{").feld("dateiname").text(program.lupe.dateiname()).roh(",");
    json.feld("mitteX").kommazahl(program.lupe.mitteX().toDouble()).roh(",");
    json.feld("mitteY").kommazahl(program.lupe.mitteY().toDouble()).roh(",");
    json.feld("stufe").zahl(program.lupe.stufe()).roh(",").feld("elemente").roh("[");
    // Comparing addresses with front() works because the loop binds by reference into the local
    // copy `zustaende`.
    for (const LupenZustand& z : zustaende) {
        json.roh(&z == &zustaende.front() ? "{" : ",{").feld("text").text(z.text).roh(",");
        json.feld("aktiv").wahr(z.aktiv).roh(",").feld("gewaehlt").wahr(z.gewaehlt).roh("}");
    }
    json.roh("]}");
    return json.fertig();
}

// Writes rows for the page from `ab` on, with "anfaenge" from the history.
std::string verlaufZeilenJson(const WebProgram& program, std::size_t ab)
{
    const Verlauf& verlauf = program.form.verlauf();
    Json json;
    json.roh("{").feld("anfaenge").zahl(static_cast<long long>(verlauf.anfaenge())).roh(",");
    // "ab" is clamped to the size, e.g. ab 12 on 10 rows reports 10 with "zeilen" [].
    json.feld("ab").zahl(static_cast<long long>(std::min(ab, verlauf.size()))).roh(",").feld("zeilen");
    zeilenJson(json, verlauf, ab);
    json.roh("}");
    return json.fertig();
}

// Writes the chart panels that diagramm() lays out for breite × hoehe with `mass`. Each panel
// carries its outer area, lines, texts and one series.
std::string diagrammJson(const WebProgram& program, double breite, double hoehe, const Schriftmass& mass)
{
    const Verlauf& verlauf = program.form.verlauf();
    const Trennzeichen& t = program.kennzahlen.trennzeichen();
    Json json;
    json.roh("{").feld("beschreibung").text(diagrammBeschreibung(verlauf, t)).roh(",").feld("tafeln").roh("[");
    // A missing colour falls back to kFarbeText; it is widened to long long for zahl.
    const auto farbe = [](std::optional<TColor> f) { return static_cast<long long>(f.value_or(kFarbeText)); };
    bool ersteTafel = true;
    for (const DiagrammTafel& tafel : diagramm(verlauf, t, breite, hoehe, mass)) {
        json.roh(ersteTafel ? "{" : ",{").feld("aussen");
        flaecheJson(json, tafel.aussen);
        json.roh(",").feld("linien").roh("[");
        for (const DiagrammLinie& l : tafel.linien) {
            json.roh(&l == &tafel.linien.front() ? "[" : ",[");
            punktJson(json, l.a);
            json.roh(",");
            punktJson(json, l.b);
            // A line is a flat array: [ax,ay,bx,by,farbe,gestrichelt].
            json.roh(",").zahl(farbe(l.farbe)).roh(",").wahr(l.gestrichelt).roh("]");
        }
        json.roh("],").feld("texte").roh("[");
        for (const DiagrammText& text : tafel.texte) {
            json.roh(&text == &tafel.texte.front() ? "{" : ",{").feld("text").text(text.text).roh(",");
            json.feld("x").mass(text.anker.x).roh(",").feld("y").mass(text.anker.y).roh(",");
            // Both anchors are written as names from ankerName, one per axis.
            json.feld("waagrecht").text(ankerName(text.waagrecht)).roh(",");
            json.feld("senkrecht").text(ankerName(text.senkrecht)).roh(",");
            json.feld("skala").mass(text.skala).roh(",").feld("farbe").zahl(farbe(text.farbe)).roh("}");
        }
        const DiagrammReihe& reihe = tafel.reihe;
        json.roh("],").feld("reihe").roh("{").feld("farbe").zahl(reihe.farbe).roh(",");
        json.feld("mitPunkten").wahr(reihe.mitPunkten).roh(",").feld("rahmen");
        flaecheJson(json, reihe.rahmen);
        json.roh(",").feld("punkte").roh("[");
        // A series' points form one flat list [x1,y1,x2,y2,…].
        for (const DiagrammPunkt& p : reihe.punkte) {
            json.roh(&p == &reihe.punkte.front() ? "" : ",");
            punktJson(json, p);
        }
        json.roh("]}}");
        ersteTafel = false;
    }
    json.roh("]}");
    return json.fertig();
}
} // namespace zackenstern::web
