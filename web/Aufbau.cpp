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
    objekt.set("taste", text(taste.web));
    objekt.set("aria", text(taste.aria));
    objekt.set("strg", kuerzel.strg);
}

val groesse(Groesse g)
{
    val objekt = val::object();
    objekt.set("breite", g.breite);
    objekt.set("hoehe", g.hoehe);
    return objekt;
}

// The window "Verlauf" (form/VerlaufFenster.h, VerlaufDiagramm.h): its names, texts and sizes,
// and how the chart's series and dashed line are drawn. The buttons' tooltips speak of the
// desktop's selection of rows, which the page has not.
val verlauf()
{
    val v = val::object();
    v.set("name", text(kVerlaufName));
    v.set("titel", text(verlaufTitel()));
    v.set("tabelle", text(kTabelleName));
    v.set("tabelleZugang", text(kTabelleZugang));
    v.set("diagramm", text(kDiagrammName));
    v.set("diagrammZugang", text(kDiagrammZugang));
    v.set("groesse", groesse(kVerlaufStartgroesse));
    v.set("diagrammMindestgroesse", groesse(kDiagrammMindestgroesse));
    v.set("schrift", kVerlaufSchriftPixel);
    v.set("reihenBreite", mass(kReihenBreite));
    v.set("punktRadius", mass(kPunktRadius));
    v.set("strichmuster", liste(kStrichmuster, mass));
    v.set("knoepfe", liste(std::array{&kKopieren, &kCsvSpeichern}, [](const VerlaufKnopf* k) {
              val knopf = val::object();
              knopf.set("name", text(k->name));
              knopf.set("text", text(k->text));
              return knopf;
          }));
    v.set("csvDatei", text(kCsvDateiname));
    return v;
}

val element(const ElementEintrag& e)
{
    val objekt = val::object();
    objekt.set("name", text(e.name));
    objekt.set("art", text(name(e.art)));
    objekt.set("eltern", text(name(e.eltern)));
    objekt.set("x", e.x);
    objekt.set("y", e.y);
    objekt.set("breite", e.breite);
    objekt.set("hoehe", e.hoehe);
    objekt.set("schrift", e.schrift.pixel);
    objekt.set("fett", e.schrift.fett);
    objekt.set("farbe", e.farbe);
    objekt.set("text", text(e.text));
    objekt.set("zugang", text(zugangsname(e.element, e.text)));
    objekt.set("angesagt", e.angesagt);
    return objekt;
}

val menue(const MenueEintrag& m)
{
    val objekt = val::object();
    objekt.set("name", text(m.name));
    objekt.set("menue", text(m.menue));
    objekt.set("text", text(m.text));
    objekt.set("befehl", text(name(m.befehl)));
    if (m.kuerzel.taste != Taste::Keine) {
        kuerzelSetzen(objekt, m.kuerzel);
        const TastenName& taste = kTastenNamen[static_cast<std::size_t>(m.kuerzel.taste)];
        objekt.set("tasteGezeigt", text(m.kuerzelGezeigt ? taste.gezeigt : ""));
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
    objekt.set("auchTasten", auchTasten);
    // Whether it has a check mark (MenueZustand::markiert says when it is set).
    objekt.set("schalter", m.schalter != Schalter::Keiner);
    objekt.set("trennerDavor", m.trennerDavor);
    return objekt;
}

// The printed picture's form `b`: the choice's element name and text, and how the form draws
// (bildformFarben; no "fuellung" where the figure is not filled).
val bildform(const BildformText& b)
{
    const BildformFarben farben = bildformFarben(b.form);
    val objekt = val::object();
    objekt.set("name", text(b.name));
    objekt.set("text", text(b.wahl));
    objekt.set("umriss", b.form == Bildform::Umriss);
    objekt.set("grund", farben.grund);
    if (farben.fuellung) {
        objekt.set("fuellung", *farben.fuellung);
    }
    objekt.set("linie", farben.linie);
    objekt.set("linienbreite", farben.linienbreite);
    return objekt;
}

// The picture's files, in the order the dialog offers them; "form" indexes bildformen.
val bildDateien()
{
    val dateien = val::object();
    dateien.set("titel", text(kBildDialogTitel));
    dateien.set("arten", liste(kBildDateien, [](const BildDatei& datei) {
                    val art = val::object();
                    art.set("text", text(bildDateiText(datei)));
                    art.set("faktor", datei.faktor);
                    art.set("endung", text(datei.endung));
                    art.set("form", static_cast<int>(datei.form));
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
    a.set("titel", text(kFenstertitel));
    a.set("form", text(kFormName));
    a.set("menueleiste", text(kMenueleiste));
    a.set("menueleisteZugang", text(kMenueleisteZugang));
    a.set("strg", text(kStrgGezeigt));
    a.set("anleitung", text(name(Element::Panel_Anleitung)));
    a.set("elemente", liste(kElemente, element));
    a.set("klickLabels", liste(kKlickLabels, [](const KlickLabelEintrag& label) {
              val objekt = val::object();
              objekt.set("name", text(label.name()));
              objekt.set("nummer", static_cast<int>(label.label));
              return objekt;
          }));
    a.set("menues", liste(kMenues, menue));
    // The values the page passes back by name, and those it is told by name.
    a.set("befehle", namenListe<Befehl>());
    a.set("auftraege", namenListe<Auftrag>());
    a.set("nebenfenster", namenListe<Nebenfenster>());
    a.set("zeigerArten", namenListe<ZeigerArt>());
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
    a.set("tasten", liste(kTastenNamen, [](const TastenName& taste) { return text(taste.web); }));
    val farben = val::object();
    farben.set("grund", kFarbeGrund);
    farben.set("panel", kFarbePanel);
    farben.set("text", kFarbeText);
    farben.set("bevelHell", kFarbeBevelHell);
    farben.set("bevelSchatten", kFarbeBevelSchatten);
    a.set("farben", farben);
    a.set("schriften", liste(kSchriftfamilien, text));
    a.set("bildSeite", kBildSeite);
    a.set("eckpunkte", static_cast<double>(Umriss::kEintraege));
    a.set("intervallMs", Timer::kIntervalMs);
    a.set("vollbildHinweis", text(kVollbildHinweis));
    a.set("vollbildHinweisMs", kVollbildHinweisMs);
    a.set("vollbildHinweisVergehenMs", kVollbildHinweisVergehenMs);
    val hinweisSchrift = val::object();
    hinweisSchrift.set("pixel", kVollbildHinweisSchrift.pixel);
    hinweisSchrift.set("fett", kVollbildHinweisSchrift.fett);
    a.set("vollbildHinweisSchrift", hinweisSchrift);
    a.set("vollbildHinweisAbstand", kVollbildHinweisAbstand);
    val blatt = val::object();
    blatt.set("name", text(kBlattName));
    blatt.set("datum", text(kBlattDatum));
    blatt.set("seite", text(kBlattSeite));
    blatt.set("von", text(kBlattVon));
    blatt.set("fuss", text(blattFuss()));
    a.set("blatt", blatt);
    // The printed picture's forms, in the order of Bildform.
    a.set("bildformen", liste(kBildformTexte, bildform));
    val kopf = val::array();
    kopf.set(0, text(kSchrittTitel));
    int spalte = 1;
    for (const WertLabelEintrag& wert : kWertLabels) {
        kopf.set(spalte++, text(wert.titel()));
    }
    a.set("kopf", kopf);
    a.set("verlauf", verlauf());
    a.set("bildDateien", bildDateien());
    return a;
}

val lupenAufbau()
{
    const LupenEintrag& grund = kLupenElemente.front();
    const BildformFarben farben = bildformFarben(Bildform::Fenster);
    val a = val::object();
    a.set("titel", text(kLupenTitel));
    a.set("name", text(grund.name));
    a.set("breite", kLupenClientBreite);
    a.set("hoehe", kLupenClientHoehe);
    a.set("seite", kLupenSeite);
    a.set("erklaerungRand", kLupenErklaerungRand);
    a.set("grund", farben.grund);
    a.set("figur", farben.fuellung.value_or(farben.linie));
    a.set("elemente", liste(kLupenElemente, [](const LupenEintrag& e) {
              val objekt = val::object();
              objekt.set("name", text(e.name));
              objekt.set("art", text(name(e.art)));
              objekt.set("x", e.x);
              objekt.set("y", e.y);
              objekt.set("breite", e.breite);
              objekt.set("hoehe", e.hoehe);
              objekt.set("schrift", e.schrift.pixel);
              objekt.set("fett", e.schrift.fett);
              objekt.set("farbe", e.farbe);
              objekt.set("text", text(e.text));
              objekt.set("zugang", text(e.zugangsname));
              kuerzelSetzen(objekt, e.kuerzel);
              objekt.set("befehl", text(name(e.befehl)));
              objekt.set("aktion", istLupenAktion(e.befehl));
              return objekt;
          }));
    a.set("bildDateien", static_cast<double>(kLupenBildDateien));
    return a;
}

} // namespace zackenstern::web
