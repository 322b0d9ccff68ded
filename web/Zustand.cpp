// The form's state for the page, after every handler: the window's labels, the view and the
// menu entries (zustand), the worksheet, the magnifier's panel and the history's rows and
// chart.

#include "web/Aufzaehlung.h"
#include "web/Werte.h"
#include "web/WebForm.h"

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
val label(Element element, const LabelZustand& label, bool mitFarbe)
{
    // Keys come from schluessel, so each property name is built as a JavaScript string only once.
    // A label without a colour gets no "farbe" property at all, rather than one set to null.
    val objekt = val::object();
    objekt.set(schluessel("text"), text(label.Caption));
    objekt.set(schluessel("sichtbar"), label.Visible);
    // The accessible name comes from both the element and the current caption, so it changes
    // whenever the caption does.
    objekt.set(schluessel("zugang"), text(zugangsname(element, label.Caption)));
    if (mitFarbe) {
        objekt.set(schluessel("farbe"), label.Color);
    }
    return objekt;
}

// A chart box as the array [x, y, breite, hoehe]. Each value is rounded to a thousandth of a pixel
// by mass.
val flaeche(const DiagrammFlaeche& f)
{
    val array = val::array();
    array.set(0, mass(f.x));
    array.set(1, mass(f.y));
    array.set(2, mass(f.breite));
    array.set(3, mass(f.hoehe));
    return array;
}

// The history's rows from `ab` on, each the step and the six texts the window showed.
val zeilen(const Verlauf& verlauf, std::size_t ab)
{
    val array = val::array();
    // If `ab` is at or past the history's size, the loop never runs and the page gets an empty
    // array. The step shown is the row's index in the whole history.
    for (std::size_t i = ab; i < verlauf.size(); ++i) {
        val zeile = val::array();
        zeile.set(0, text(std::to_string(i)));
        int spalte = 1;
        for (const WertLabelEintrag& wert : kWertLabels) {
            // Columns follow the order of kWertLabels, starting at column 1 after the step. Each
            // entry names the member of the row's texts it reads.
            zeile.set(spalte++, text(verlauf.zeilen()[i].texte.*wert.text));
        }
        // The page's array starts at 0 whatever `ab` is. For example, with ab = 4, history row 4
        // goes to index 0.
        array.set(static_cast<int>(i - ab), zeile);
    }
    return array;
}

// The view (Ansicht) and how every menu entry shows now (Bedienung::zustand), by its name.
void bedienungSetzen(val& objekt, const Bedienung& bedienung)
{
    const Ansicht& ansicht = bedienung.ansicht();
    val a = val::object();
    a.set(schluessel("stufe"), ansicht.stufe());
    a.set(schluessel("vollbild"), ansicht.vollbild());
    val offen = val::object();
    // Each secondary window is looked up by casting its position in kNamen<Nebenfenster> to the
    // enum. This relies on the names being listed in the order of the enum's numbers.
    for (std::size_t i = 0; i < kNamen<Nebenfenster>.size(); ++i) {
        offen.set(schluessel(kNamen<Nebenfenster>[i]), ansicht.offen(static_cast<Nebenfenster>(i)));
    }
    a.set(schluessel("offen"), offen);
    objekt.set(schluessel("ansicht"), a);
    val menues = val::object();
    for (const MenueEintrag& m : kMenues) {
        // Entries are stored by name, so two menu entries with the same name would leave only the
        // last one.
        const MenueZustand z = bedienung.zustand(m);
        val eintrag = val::object();
        eintrag.set(schluessel("gezeigt"), z.gezeigt);
        eintrag.set(schluessel("aktiv"), z.aktiv);
        eintrag.set(schluessel("markiert"), z.markiert);
        eintrag.set(schluessel("text"), text(z.text));
        eintrag.set(schluessel("tastenAktiv"), z.tastenAktiv);
        menues.set(schluessel(m.name), eintrag);
    }
    objekt.set(schluessel("menues"), menues);
}

} // namespace

val zustand(const WebProgram& program)
{
    const FormElements& e = program.form.elements();
    val z = val::object();
    z.set(schluessel("AnzahlSchritte"), program.form.AnzahlSchritte());
    z.set(schluessel("Timer1"), program.timer1.running());
    // The instruction panel is reported under its element name beside the counters, not among the
    // labels. Only its visibility is sent.
    z.set(schluessel(name(Element::Panel_Anleitung)), e.Panel_Anleitung_Visible);
    z.set(schluessel("bild"), text(bildBeschreibung(program.form.AnzahlSchritte())));
    bedienungSetzen(z, program.bedienung);
    val labels = val::object();
    labels.set(schluessel(name(Element::Label_Schrittzahl)), label(Element::Label_Schrittzahl, e.Label_Schrittzahl, false));
    for (const KlickLabelEintrag& klick : kKlickLabels) {
        labels.set(schluessel(name(klick.element)), label(klick.element, e.*klick.zustand, true));
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        // A value label is shown as a LabelZustand built from the value's current text, always
        // visible, with the colour from the element table. Because mitFarbe is false, that colour
        // is not sent.
        labels.set(schluessel(name(wert.element)), label(wert.element, {e.Werte.*wert.text, true, eintrag(wert.element).farbe}, false));
    }
    z.set(schluessel("labels"), labels);
    return z;
}

val lupenZustand(const WebProgram& program)
{
    // The state is fetched once, so all elements come from the same moment. liste then keeps the
    // order of kLupenElemente.
    const LupenZustaende zustaende = program.lupe.zustand();
    val z = val::object();
    z.set(schluessel("dateiname"), text(program.lupe.dateiname()));
    z.set(schluessel("mitteX"), program.lupe.mitteX().toDouble());
    z.set(schluessel("mitteY"), program.lupe.mitteY().toDouble());
    z.set(schluessel("stufe"), program.lupe.stufe());
    z.set(schluessel("elemente"), liste(zustaende, [](const LupenZustand& e) {
              val objekt = val::object();
              objekt.set(schluessel("text"), text(e.text));
              objekt.set(schluessel("aktiv"), e.aktiv);
              objekt.set(schluessel("gewaehlt"), e.gewaehlt);
              return objekt;
          }));
    return z;
}

val verlaufZeilen(const WebProgram& program, std::size_t ab)
{
    const Verlauf& verlauf = program.form.verlauf();
    val z = val::object();
    // Both numbers go out as doubles, since the page reads them as JavaScript numbers. `ab` is
    // clamped: with ab = 10 and a size of 7, the page gets ab = 7 and no rows.
    z.set(schluessel("anfaenge"), static_cast<double>(verlauf.anfaenge()));
    z.set(schluessel("ab"), static_cast<double>(std::min(ab, verlauf.size())));
    z.set(schluessel("zeilen"), zeilen(verlauf, ab));
    return z;
}

val diagramm(const WebProgram& program, double breite, double hoehe, const Schriftmass& mass)
{
    const Verlauf& verlauf = program.form.verlauf();
    const Trennzeichen& t = program.kennzahlen.trennzeichen();
    // An empty optional means a front end's own colour. On the page that is kFarbeText.
    const auto farbe = [](std::optional<TColor> f) { return f.value_or(kFarbeText); };
    val d = val::object();
    d.set(schluessel("beschreibung"), text(diagrammBeschreibung(verlauf, t)));
    // The engine's chart function needs its full name here, because this function's own name hides
    // it. Likewise, the parameter `mass` hides web::mass, which is why the lambdas below name
    // web::mass explicitly.
    d.set(schluessel("tafeln"), liste(zackenstern::diagramm(verlauf, t, breite, hoehe, mass), [&farbe](const DiagrammTafel& tafel) {
              val objekt = val::object();
              objekt.set(schluessel("aussen"), flaeche(tafel.aussen));
              objekt.set(schluessel("linien"), liste(tafel.linien, [&farbe](const DiagrammLinie& l) {
                             val linie = val::array();
                             linie.set(0, web::mass(l.a.x));
                             linie.set(1, web::mass(l.a.y));
                             linie.set(2, web::mass(l.b.x));
                             linie.set(3, web::mass(l.b.y));
                             linie.set(4, farbe(l.farbe));
                             linie.set(5, l.gestrichelt);
                             return linie;
                         }));
              // Each text carries its anchor point, its horizontal and vertical alignment by name,
              // and its scale.
              objekt.set(schluessel("texte"), liste(tafel.texte, [&farbe](const DiagrammText& t) {
                             val objekt = val::object();
                             objekt.set(schluessel("text"), text(t.text));
                             objekt.set(schluessel("x"), web::mass(t.anker.x));
                             objekt.set(schluessel("y"), web::mass(t.anker.y));
                             objekt.set(schluessel("waagrecht"), text(name(t.waagrecht)));
                             objekt.set(schluessel("senkrecht"), text(name(t.senkrecht)));
                             objekt.set(schluessel("skala"), web::mass(t.skala));
                             objekt.set(schluessel("farbe"), farbe(t.farbe));
                             return objekt;
                         }));
              const DiagrammReihe& reihe = tafel.reihe;
              val r = val::object();
              r.set(schluessel("farbe"), reihe.farbe);
              r.set(schluessel("mitPunkten"), reihe.mitPunkten);
              r.set(schluessel("rahmen"), flaeche(reihe.rahmen));
              // Points are flattened into one array with x and y in turn. For example, (3, 5) and
              // (4, 6) become [3, 5, 4, 6], which is twice as long as the list of points.
              val punkte = val::array();
              int i = 0;
              for (const DiagrammPunkt& p : reihe.punkte) {
                  punkte.set(i++, web::mass(p.x));
                  punkte.set(i++, web::mass(p.y));
              }
              r.set(schluessel("punkte"), punkte);
              objekt.set(schluessel("reihe"), r);
              return objekt;
          }));
    return d;
}

} // namespace zackenstern::web
