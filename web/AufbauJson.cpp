// The descriptions the page builds its elements from: the window's (aufbauJson) and the
// magnifier's panel's (lupenAufbauJson), written once at start.

#include "web/Json.h"
#include "web/Namen.h"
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
void kuerzelJson(Json& json, const Kuerzel& kuerzel)
{
    if (kuerzel.taste == Taste::Keine) {
        return;
    }
    const TastenName& taste = kTastenNamen[static_cast<std::size_t>(kuerzel.taste)];
    json.feld("taste").text(taste.web).roh(",").feld("aria").text(taste.aria).roh(",");
    json.feld("strg").wahr(kuerzel.strg).roh(",");
}

// The fields of the element `e` of the window's table `tabelle`, each followed by a comma, from
// which the page's one factory (elemente.js) makes the elements of every window; a key where
// the element has one. What a screen reader calls it ("zugang") each window writes itself.
void elementJson(Json& json, std::span<const ElementEintrag> tabelle, const ElementEintrag& e)
{
    json.feld("name").text(e.name).roh(",");
    json.feld("art").text(artName(e.art)).roh(",");
    json.feld("eltern").text(tabelle[e.eltern.nummer].name).roh(",");
    json.feld("x").zahl(e.x).roh(",").feld("y").zahl(e.y).roh(",");
    json.feld("breite").zahl(e.breite).roh(",").feld("hoehe").zahl(e.hoehe).roh(",");
    json.feld("schrift").zahl(e.schrift.pixel).roh(",").feld("fett").wahr(e.schrift.fett).roh(",");
    json.feld("farbe").zahl(e.farbe).roh(",");
    json.feld("text").text(e.text).roh(",");
    json.feld("verborgen").wahr(e.verborgen).roh(",").feld("angesagt").wahr(e.angesagt).roh(",");
    kuerzelJson(json, e.kuerzel);
}

// The window "Verlauf" (form/VerlaufFenster.h, VerlaufDiagramm.h): its names, texts and sizes,
// and how the chart's series and dashed line are drawn. The buttons' tooltips speak of the
// desktop's selection of rows, which the page has not.
void verlaufJson(Json& json)
{
    const auto groesse = [&json](std::string_view name, Groesse g) {
        json.feld(name).roh("{").feld("breite").zahl(g.breite).roh(",").feld("hoehe").zahl(g.hoehe).roh("},");
    };
    json.feld("verlauf").roh("{").feld("name").text(kVerlaufName).roh(",").feld("titel").text(verlaufTitel()).roh(",");
    json.feld("tabelle").text(kTabelleName).roh(",").feld("tabelleZugang").text(kTabelleZugang).roh(",");
    json.feld("diagramm").text(kDiagrammName).roh(",").feld("diagrammZugang").text(kDiagrammZugang).roh(",");
    groesse("groesse", kVerlaufStartgroesse);
    groesse("diagrammMindestgroesse", kDiagrammMindestgroesse);
    json.feld("schrift").zahl(kVerlaufSchriftPixel).roh(",");
    json.feld("reihenBreite").mass(kReihenBreite).roh(",").feld("punktRadius").mass(kPunktRadius).roh(",");
    json.feld("strichmuster").roh("[").mass(kStrichmuster[0]).roh(",").mass(kStrichmuster[1]).roh("],");
    json.feld("knoepfe").roh("[");
    for (const VerlaufKnopf* k : {&kKopieren, &kCsvSpeichern}) {
        json.roh(k == &kKopieren ? "{" : ",{").feld("name").text(k->name).roh(",");
        json.feld("text").text(k->text).roh("}");
    }
    json.roh("],").feld("csvDatei").text(kCsvDateiname).roh("}");
}
// The names of the values of an enumeration, in the order of their numbers, as a JSON list.
template <typename Enum>
void namenJson(Json& json, std::string_view feld, Enum letzter, const char* (*name)(Enum))
{
    json.feld(feld).roh("[");
    for (int i = 0; i <= static_cast<int>(letzter); ++i) {
        json.roh(i == 0 ? "" : ",").text(name(static_cast<Enum>(i)));
    }
    json.roh("],");
}

} // namespace

std::string aufbauJson()
{
    Json json;
    json.roh("{").feld("titel").text(kFenstertitel).roh(",");
    json.feld("form").text(kFormName).roh(",").feld("menueleiste").text(kMenueleiste).roh(",");
    json.feld("menueleisteZugang").text(kMenueleisteZugang).roh(",").feld("strg").text(kStrgGezeigt).roh(",");
    json.feld("anleitung").text(name(Element::Panel_Anleitung)).roh(",");
    json.feld("elemente").roh("[");
    for (const ElementEintrag& e : kElemente) {
        json.roh(&e == &kElemente.front() ? "{" : ",{");
        elementJson(json, kElemente, e);
        // Every element's name, which the page compares with its labels' state.
        json.feld("zugang").text(zugangsname(kElemente, e, e.text)).roh("}");
    }
    json.roh("],").feld("klickLabels").roh("[");
    for (const KlickLabelEintrag& label : kKlickLabels) {
        json.roh(label.label == kKlickLabels.front().label ? "{" : ",{");
        json.feld("name").text(label.name()).roh(",");
        json.feld("nummer").zahl(static_cast<int>(label.label)).roh("}");
    }
    json.roh("],").feld("menues").roh("[");
    for (const MenueEintrag& m : kMenues) {
        json.roh(&m == &kMenues.front() ? "{" : ",{");
        json.feld("name").text(m.name).roh(",");
        json.feld("menue").text(m.menue).roh(",");
        json.feld("text").text(m.text).roh(",");
        json.feld("befehl").text(befehlName(m.befehl)).roh(",");
        if (m.kuerzel.taste != Taste::Keine) {
            kuerzelJson(json, m.kuerzel);
            const TastenName& taste = kTastenNamen[static_cast<std::size_t>(m.kuerzel.taste)];
            json.feld("tasteGezeigt").text(m.kuerzelGezeigt ? taste.gezeigt : "").roh(",");
        }
        json.feld("auchTasten").roh("[");
        bool erste = true;
        for (const Kuerzel& k : m.auchTasten) {
            if (k.taste == Taste::Keine) {
                continue;
            }
            const TastenName& taste = kTastenNamen[static_cast<std::size_t>(k.taste)];
            json.roh(erste ? "{" : ",{").feld("taste").text(taste.web).roh(",");
            json.feld("aria").text(taste.aria).roh(",").feld("strg").wahr(k.strg).roh("}");
            erste = false;
        }
        // Whether it has a check mark (MenueZustand::markiert says when it is set).
        json.roh("],").feld("schalter").wahr(m.schalter != Schalter::Keiner).roh(",");
        json.feld("trennerDavor").wahr(m.trennerDavor).roh("}");
    }
    // The values the page passes back by number, and those it is told by name.
    json.roh("],");
    namenJson(json, "befehle", kLetzterBefehl, befehlName);
    namenJson(json, "auftraege", kLetzterAuftrag, auftragName);
    namenJson(json, "nebenfenster", kLetztesNebenfenster, nebenfensterName);
    namenJson(json, "zeigerArten", kLetzteZeigerArt, zeigerArtName);
    // The keys by the web's names (KeyboardEvent.key, a letter in lower case), numbered as Taste.
    json.feld("tasten").roh("[");
    for (const TastenName& taste : kTastenNamen) {
        json.roh(&taste == &kTastenNamen.front() ? "" : ",").text(taste.web);
    }
    json.roh("],");
    static_assert(kTastenNamen.back().taste == kLetzteTaste);
    json.feld("farben").roh("{");
    json.feld("grund").zahl(kFarbeGrund).roh(",");
    json.feld("panel").zahl(kFarbePanel).roh(",");
    json.feld("text").zahl(kFarbeText).roh(",");
    json.feld("bevelHell").zahl(kFarbeBevelHell).roh(",");
    json.feld("bevelSchatten").zahl(kFarbeBevelSchatten).roh("},");
    json.feld("schriften").roh("[");
    for (const std::string_view familie : kSchriftfamilien) {
        json.roh(familie == kSchriftfamilien.front() ? "" : ",").text(familie);
    }
    json.roh("],").feld("bildSeite").zahl(kBildSeite).roh(",");
    json.feld("eckpunkte").zahl(static_cast<long long>(Umriss::kEintraege)).roh(",");
    json.feld("intervallMs").zahl(Timer::kIntervalMs).roh(",");
    json.feld("vollbildHinweis").text(kVollbildHinweis).roh(",");
    json.feld("vollbildHinweisMs").zahl(kVollbildHinweisMs).roh(",");
    json.feld("vollbildHinweisVergehenMs").zahl(kVollbildHinweisVergehenMs).roh(",");
    json.feld("vollbildHinweisSchrift").roh("{").feld("pixel").zahl(kVollbildHinweisSchrift.pixel).roh(",");
    json.feld("fett").wahr(kVollbildHinweisSchrift.fett).roh("},");
    json.feld("vollbildHinweisAbstand").zahl(kVollbildHinweisAbstand).roh(",");
    json.feld("blatt").roh("{").feld("name").text(kBlattName).roh(",").feld("datum").text(kBlattDatum).roh(",");
    json.feld("seite").text(kBlattSeite).roh(",").feld("von").text(kBlattVon).roh(",");
    json.feld("fuss").text(blattFuss()).roh("},");
    // The printed picture's forms, in the order of Bildform: the choice's element name and
    // text, and how the form draws (bildformFarben; no "fuellung" where the figure is not filled).
    json.feld("bildformen").roh("[");
    for (const BildformText& b : kBildformTexte) {
        const BildformFarben farben = bildformFarben(b.form);
        json.roh(b.form == kBildformTexte.front().form ? "{" : ",{");
        json.feld("name").text(b.name).roh(",").feld("text").text(b.wahl).roh(",");
        json.feld("umriss").wahr(b.form == Bildform::Umriss).roh(",");
        json.feld("grund").zahl(farben.grund).roh(",");
        if (farben.fuellung) {
            json.feld("fuellung").zahl(*farben.fuellung).roh(",");
        }
        json.feld("linie").zahl(farben.linie).roh(",").feld("linienbreite").zahl(farben.linienbreite).roh("}");
    }
    json.roh("],").feld("kopf").roh("[").text(kSchrittTitel);
    for (const WertLabelEintrag& wert : kWertLabels) {
        json.roh(",").text(wert.titel());
    }
    json.roh("],");
    verlaufJson(json);
    // The picture's files, in the order the dialog offers them; "form" indexes bildformen.
    json.roh(",").feld("bildDateien").roh("{").feld("titel").text(kBildDialogTitel).roh(",");
    json.feld("arten").roh("[");
    for (const BildDatei& datei : kBildDateien) {
        json.roh(&datei == &kBildDateien.front() ? "{" : ",{").feld("text").text(bildDateiText(datei)).roh(",");
        json.feld("faktor").zahl(datei.faktor).roh(",").feld("endung").text(datei.endung).roh(",");
        json.feld("form").zahl(static_cast<int>(datei.form)).roh("}");
    }
    json.roh("]}}");
    return json.fertig();
}

std::string lupenAufbauJson()
{
    const ElementEintrag& grund = kLupenElemente.front();
    const BildformFarben farben = bildformFarben(Bildform::Fenster);
    Json json;
    json.roh("{").feld("titel").text(kLupenTitel).roh(",").feld("name").text(grund.name).roh(",");
    json.feld("breite").zahl(kLupenClientBreite).roh(",").feld("hoehe").zahl(kLupenClientHoehe).roh(",");
    json.feld("seite").zahl(kLupenSeite).roh(",").feld("erklaerungRand").zahl(kErklaerungRand).roh(",");
    json.feld("grund").zahl(farben.grund).roh(",").feld("figur").zahl(farben.fuellung.value_or(farben.linie)).roh(",");
    json.feld("elemente").roh("[");
    for (const ElementEintrag& e : kLupenElemente) {
        json.roh(&e == &grund ? "{" : ",{");
        elementJson(json, kLupenElemente, e);
        // A name only where it is not the element's text, which the Lupe's state gives.
        json.feld("zugang").text(e.zugang == Zugang::Name ? e.zugangsname : "").roh(",");
        json.feld("befehl").text(lupenBefehlName(lupenBefehl(e))).roh(",");
        json.feld("nummer").zahl(static_cast<int>(e.befehl)).roh(",");
        json.feld("aktion").wahr(istLupenAktion(lupenBefehl(e))).roh("}");
    }
    json.roh("],").feld("bildDateien").zahl(static_cast<long long>(kLupenBildDateien)).roh("}");
    return json.fertig();
}

} // namespace zackenstern::web
