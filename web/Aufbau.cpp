// The descriptions the page builds its elements from: the window's (aufbau) and the
// magnifier's panel's (lupenAufbau), each made once at start.

#include "web/Aufzaehlung.h"
#include "web/Werte.h"
#include "web/WebForm.h"

#include "form/Ansicht.h"
#include "form/Arbeitsblatt.h"
#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Exportdateien.h"
#include "form/Fenster.h"
#include "form/Lupe.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufExport.h"
#include "form/VerlaufFenster.h"
#include "geometry/BildDatei.h"
#include "geometry/Bildform.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace zackenstern::web {

namespace {

// A shortcut's fields, where it has a key: as the web names the key, as aria-keyshortcuts
// names it, and whether it takes Ctrl.
void kuerzelSetzen(val& objekt, const Kuerzel& kuerzel)
{
    if (kuerzel.taste == Taste::Keine) {
        return;
    }
    const TastenName& taste = kTastenNamen[static_cast<std::size_t>(kuerzel.taste)];
    objekt.set(schluessel("taste"), text(taste.web));
    objekt.set(schluessel("aria"), text(taste.aria));
    objekt.set(schluessel("strg"), kuerzel.strg);
}

val groesse(Groesse g)
{
    val objekt = val::object();
    objekt.set(schluessel("breite"), g.breite);
    objekt.set(schluessel("hoehe"), g.hoehe);
    return objekt;
}

// The fields of the element `e` of the window's table `tabelle` that every window has, from
// which the page's one factory (elemente.js) makes the elements of every window; a key where
// the element has one. What a screen reader calls it ("zugang") each window sets itself.
val element(std::span<const ElementEintrag> tabelle, const ElementEintrag& e)
{
    val objekt = val::object();
    objekt.set(schluessel("name"), text(e.name));
    objekt.set(schluessel("art"), text(name(e.art)));
    objekt.set(schluessel("eltern"), text(tabelle[e.eltern.nummer].name));
    objekt.set(schluessel("x"), e.x);
    objekt.set(schluessel("y"), e.y);
    objekt.set(schluessel("breite"), e.breite);
    objekt.set(schluessel("hoehe"), e.hoehe);
    objekt.set(schluessel("schrift"), e.schrift.pixel);
    objekt.set(schluessel("fett"), e.schrift.fett);
    objekt.set(schluessel("farbe"), e.farbe);
    objekt.set(schluessel("text"), text(e.text));
    objekt.set(schluessel("verborgen"), e.verborgen);
    objekt.set(schluessel("angesagt"), e.angesagt);
    kuerzelSetzen(objekt, e.kuerzel);
    return objekt;
}

// An element of the main window: every element's name, which the page compares with its
// labels' state.
val fensterElement(const ElementEintrag& e)
{
    val objekt = element(kElemente, e);
    objekt.set(schluessel("zugang"), text(zugangsname(kElemente, e, e.text)));
    return objekt;
}

// The window "Verlauf" (form/VerlaufFenster.h, VerlaufDiagramm.h): its names, texts and sizes,
// and how the chart's series and dashed line are drawn; its elements (kVerlaufElemente) with
// their commands. The buttons' tooltips speak of the desktop's selection of rows, which the page
// has not, so the page's elements carry none.
val verlauf()
{
    val v = val::object();
    v.set(schluessel("name"), text(kVerlaufName));
    v.set(schluessel("titel"), text(verlaufTitel()));
    v.set(schluessel("tabelle"), text(kTabelleName));
    v.set(schluessel("tabelleZugang"), text(kTabelleZugang));
    v.set(schluessel("diagramm"), text(kDiagrammName));
    v.set(schluessel("diagrammZugang"), text(kDiagrammZugang));
    v.set(schluessel("groesse"), groesse(kVerlaufStartgroesse));
    v.set(schluessel("diagrammMindestgroesse"), groesse(kDiagrammMindestgroesse));
    v.set(schluessel("schrift"), kVerlaufSchriftPixel);
    v.set(schluessel("reihenBreite"), mass(kReihenBreite));
    v.set(schluessel("punktRadius"), mass(kPunktRadius));
    v.set(schluessel("strichmuster"), liste(kStrichmuster, mass));
    v.set(schluessel("elemente"), liste(kVerlaufElemente, [](const ElementEintrag& e) {
              val objekt = element(kVerlaufElemente, e);
              objekt.set(schluessel("befehl"), text(name(verlaufBefehl(e))));
              return objekt;
          }));
    v.set(schluessel("csvDatei"), text(kCsvDateiname));
    return v;
}

val menue(const MenueEintrag& m)
{
    val objekt = val::object();
    objekt.set(schluessel("name"), text(m.name));
    objekt.set(schluessel("menue"), text(m.menue));
    objekt.set(schluessel("text"), text(m.text));
    objekt.set(schluessel("befehl"), text(name(m.befehl)));
    if (m.kuerzel.taste != Taste::Keine) {
        kuerzelSetzen(objekt, m.kuerzel);
        const TastenName& taste = kTastenNamen[static_cast<std::size_t>(m.kuerzel.taste)];
        objekt.set(schluessel("tasteGezeigt"), text(m.kuerzelGezeigt ? taste.gezeigt : ""));
    }
    val auchTasten = val::array();
    int i = 0;
    for (const Kuerzel& k : m.auchTasten) {
        if (k.taste != Taste::Keine) {
            val kuerzel = val::object();
            kuerzelSetzen(kuerzel, k);
            auchTasten.set(i++, kuerzel);
        }
    }
    objekt.set(schluessel("auchTasten"), auchTasten);
    // Whether it has a check mark (MenueZustand::markiert says when it is set).
    objekt.set(schluessel("schalter"), m.schalter != Schalter::Keiner);
    objekt.set(schluessel("trennerDavor"), m.trennerDavor);
    return objekt;
}

// The printed picture's form `b`: the choice's element name and text, and how the form draws
// (bildformFarben; no "fuellung" where the figure is not filled).
val bildform(const BildformText& b)
{
    const BildformFarben farben = bildformFarben(b.form);
    val objekt = val::object();
    objekt.set(schluessel("name"), text(b.name));
    objekt.set(schluessel("text"), text(b.wahl));
    objekt.set(schluessel("umriss"), b.form == Bildform::Umriss);
    objekt.set(schluessel("grund"), farben.grund);
    if (farben.fuellung) {
        objekt.set(schluessel("fuellung"), *farben.fuellung);
    }
    objekt.set(schluessel("linie"), farben.linie);
    objekt.set(schluessel("linienbreite"), farben.linienbreite);
    return objekt;
}

// The picture's files, in the order the dialog offers them; "form" indexes bildformen.
val bildDateien()
{
    val dateien = val::object();
    dateien.set(schluessel("titel"), text(kBildDialogTitel));
    dateien.set(schluessel("arten"), liste(kBildDateien, [](const BildDatei& datei) {
                    val art = val::object();
                    art.set(schluessel("text"), text(bildDateiText(datei)));
                    art.set(schluessel("faktor"), datei.faktor);
                    art.set(schluessel("endung"), text(datei.endung));
                    art.set(schluessel("form"), static_cast<int>(datei.form));
                    return art;
                }));
    return dateien;
}

// The names of the members of `Enum`, in the order of their numbers.
template <typename Enum>
val namenListe()
{
    return liste(kNamen<Enum>, text);
}

} // namespace

val aufbau()
{
    val a = val::object();
    a.set(schluessel("titel"), text(kFenstertitel));
    a.set(schluessel("form"), text(kFormName));
    a.set(schluessel("menueleiste"), text(kMenueleiste));
    a.set(schluessel("menueleisteZugang"), text(kMenueleisteZugang));
    a.set(schluessel("strg"), text(kStrgGezeigt));
    a.set(schluessel("anleitung"), text(name(Element::Panel_Anleitung)));
    a.set(schluessel("elemente"), liste(kElemente, fensterElement));
    a.set(schluessel("klickLabels"), liste(kKlickLabels, [](const KlickLabelEintrag& label) {
              val objekt = val::object();
              objekt.set(schluessel("name"), text(label.name()));
              objekt.set(schluessel("nummer"), static_cast<int>(label.label));
              return objekt;
          }));
    a.set(schluessel("menues"), liste(kMenues, menue));
    // The values the page passes back by name, and those it is told by name.
    a.set(schluessel("befehle"), namenListe<Befehl>());
    a.set(schluessel("auftraege"), namenListe<Auftrag>());
    a.set(schluessel("nebenfenster"), namenListe<Nebenfenster>());
    a.set(schluessel("zeigerArten"), namenListe<ZeigerArt>());
    // The keys by the web's names (KeyboardEvent.key, a letter in lower case), in the order of
    // Taste.
    static_assert(kTastenNamen.size() == kNamen<Taste>.size());
    static_assert([] {
        for (std::size_t i = 0; i < kTastenNamen.size(); ++i) {
            if (kTastenNamen[i].taste != static_cast<Taste>(i)) {
                return false;
            }
        }
        return true;
    }());
    a.set(schluessel("tasten"), liste(kTastenNamen, [](const TastenName& taste) { return text(taste.web); }));
    val farben = val::object();
    farben.set(schluessel("grund"), kFarbeGrund);
    farben.set(schluessel("panel"), kFarbePanel);
    farben.set(schluessel("text"), kFarbeText);
    farben.set(schluessel("bevelHell"), kFarbeBevelHell);
    farben.set(schluessel("bevelSchatten"), kFarbeBevelSchatten);
    a.set(schluessel("farben"), farben);
    a.set(schluessel("schriften"), liste(kSchriftfamilien, text));
    a.set(schluessel("bildSeite"), kBildSeite);
    a.set(schluessel("eckpunkte"), static_cast<double>(Umriss::kEintraege));
    a.set(schluessel("intervallMs"), Timer::kIntervalMs);
    a.set(schluessel("vollbildHinweis"), text(kVollbildHinweis));
    a.set(schluessel("vollbildHinweisMs"), kVollbildHinweisMs);
    a.set(schluessel("vollbildHinweisVergehenMs"), kVollbildHinweisVergehenMs);
    val hinweisSchrift = val::object();
    hinweisSchrift.set(schluessel("pixel"), kVollbildHinweisSchrift.pixel);
    hinweisSchrift.set(schluessel("fett"), kVollbildHinweisSchrift.fett);
    a.set(schluessel("vollbildHinweisSchrift"), hinweisSchrift);
    a.set(schluessel("vollbildHinweisAbstand"), kVollbildHinweisAbstand);
    // The printed picture's forms, in the order of Bildform.
    a.set(schluessel("bildformen"), liste(kBildformTexte, bildform));
    val kopf = val::array();
    kopf.set(0, text(kSchrittTitel));
    int spalte = 1;
    for (const WertLabelEintrag& wert : kWertLabels) {
        kopf.set(spalte++, text(wert.titel()));
    }
    a.set(schluessel("kopf"), kopf);
    a.set(schluessel("verlauf"), verlauf());
    a.set(schluessel("bildDateien"), bildDateien());
    return a;
}

val lupenAufbau()
{
    const ElementEintrag& grund = kLupenElemente.front();
    const BildformFarben farben = bildformFarben(Bildform::Fenster);
    val a = val::object();
    a.set(schluessel("titel"), text(kLupenTitel));
    a.set(schluessel("name"), text(grund.name));
    a.set(schluessel("breite"), kLupenClientBreite);
    a.set(schluessel("hoehe"), kLupenClientHoehe);
    a.set(schluessel("seite"), kLupenSeite);
    a.set(schluessel("erklaerungRand"), kErklaerungRand);
    a.set(schluessel("grund"), farben.grund);
    a.set(schluessel("figur"), farben.fuellung.value_or(farben.linie));
    a.set(schluessel("elemente"), liste(kLupenElemente, [](const ElementEintrag& e) {
              val objekt = element(kLupenElemente, e);
              // A name only where it is not the element's text, which the Lupe's state gives.
              objekt.set(schluessel("zugang"), text(e.zugang == Zugang::Name ? e.zugangsname : ""));
              objekt.set(schluessel("befehl"), text(name(lupenBefehl(e))));
              objekt.set(schluessel("aktion"), istLupenAktion(lupenBefehl(e)));
              return objekt;
          }));
    a.set(schluessel("bildDateien"), static_cast<double>(kLupenBildDateien));
    return a;
}

} // namespace zackenstern::web
