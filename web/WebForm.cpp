// The engine's interface to the page: plain C functions over the one program the page runs.
// The page calls a handler, then reads the form's state and the picture's new drawing records;
// no rule of the form is decided on the page's side.

#include "web/WebForm.h"

#include "form/Ansicht.h"
#include "form/Arbeitsblatt.h"
#include "form/Exportdateien.h"
#include "form/Fenster.h"
#include "form/PlatformError.h"
#include "form/UserAction.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufExport.h"
#include "form/VerlaufFenster.h"
#include "geometry/BildDatei.h"
#include "geometry/Bildform.h"
#include "geometry/UmrissSvg.h"
#include "statistics/Verlauf.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace zackenstern::web {

namespace {

class Json {
public:
    Json& roh(std::string_view text)
    {
        text_ += text;
        return *this;
    }

    // A JSON string: quotes, backslashes and control characters escaped, all else as it is.
    Json& text(std::string_view text)
    {
        text_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
                text_ += escape.data();
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }

    Json& zahl(long long wert) { return roh(std::to_string(wert)); }
    // A double as JavaScript reads it back unchanged.
    Json& kommazahl(double wert)
    {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.17g", wert);
        return roh(text.data());
    }
    // A position in pixels, to a thousandth.
    Json& mass(double wert)
    {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.3f", wert);
        return roh(text.data());
    }
    Json& wahr(bool wert) { return roh(wert ? "true" : "false"); }

    // `"name":`
    Json& feld(std::string_view name) { return text(name).roh(":"); }

    std::string fertig() { return std::move(text_); }

private:
    std::string text_;
};

const char* artName(Art art)
{
    switch (art) {
    case Art::Grund:
        return "Grund";
    case Art::Bild:
        return "Bild";
    case Art::Text:
        return "Text";
    case Art::Klick:
        return "Klick";
    case Art::Panel:
        return "Panel";
    case Art::Textfeld:
        return "Textfeld";
    }
    return "";
}

const char* befehlName(Befehl befehl)
{
    switch (befehl) {
    case Befehl::Menue:
        return "Menue";
    case Befehl::Neu:
        return "Neu";
    case Befehl::Schritt:
        return "Schritt";
    case Befehl::Automatik:
        return "Automatik";
    case Befehl::Anleitung:
        return "Anleitung";
    case Befehl::Verlauf:
        return "Verlauf";
    case Befehl::Lupe:
        return "Lupe";
    case Befehl::BildSpeichern:
        return "BildSpeichern";
    case Befehl::Drucken:
        return "Drucken";
    case Befehl::AlsPdf:
        return "AlsPdf";
    case Befehl::Groesser:
        return "Groesser";
    case Befehl::Kleiner:
        return "Kleiner";
    case Befehl::Originalgroesse:
        return "Originalgroesse";
    case Befehl::Vollbild:
        return "Vollbild";
    case Befehl::Beenden:
        return "Beenden";
    case Befehl::Keiner:
        return "Keiner";
    }
    return "";
}

// One label of the form's state: its text, whether it is shown, what a screen reader hears, and
// for a clickable label its colour.
void labelJson(Json& json, Element element, const LabelZustand& label, bool mitFarbe)
{
    json.feld(name(element)).roh("{").feld("text").text(label.Caption).roh(",");
    json.feld("sichtbar").wahr(label.Visible).roh(",");
    json.feld("zugang").text(zugangsname(element, label.Caption));
    if (mitFarbe) {
        json.roh(",").feld("farbe").zahl(label.Color);
    }
    json.roh("}");
}

const char* lupenArtName(LupenArt art)
{
    switch (art) {
    case LupenArt::Grund:
        return "Grund";
    case LupenArt::Ansicht:
        return "Ansicht";
    case LupenArt::Text:
        return "Text";
    case LupenArt::Knopf:
        return "Knopf";
    case LupenArt::Wahl:
        return "Wahl";
    case LupenArt::Erklaerung:
        return "Erklaerung";
    }
    return "";
}

const char* lupenBefehlName(LupenBefehl befehl)
{
    switch (befehl) {
    case LupenBefehl::Keiner:
        return "Keiner";
    case LupenBefehl::Vergroessern:
        return "Vergroessern";
    case LupenBefehl::Verkleinern:
        return "Verkleinern";
    case LupenBefehl::AnEineEcke:
        return "AnEineEcke";
    case LupenBefehl::Schritt:
        return "Schritt";
    case LupenBefehl::Grenzfigur:
        return "Grenzfigur";
    case LupenBefehl::BildSpeichern:
        return "BildSpeichern";
    case LupenBefehl::Schliessen:
        return "Schliessen";
    }
    return "";
}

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

// The page's one program, and the text the last call returned (valid until the next call).
std::unique_ptr<WebProgram> program;
std::string antwort;

// Runs one handler as the desktop's event loop does: a failure ends the handler and its text
// (see fehlermeldung) goes back to the page, which shows it and carries on.
template <typename Handler>
const char* handle(Handler&& handler)
{
    antwort.clear();
    if (!program) {
        return antwort.c_str();
    }
    try {
        handler(*program);
    } catch (const std::exception& failure) {
        antwort = fehlermeldung(failure);
    }
    return antwort.c_str();
}

std::optional<std::string_view> einstellung(const char* text)
{
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string_view(text);
}

// The chart's texts as the page's font sets them: Module.schriftmass, which the page sets before
// it asks for the chart (see web/page/verlauf.js).
EM_JS(double, schriftBreite, (const char* text), { return Module.schriftmass.breite(UTF8ToString(text)); });
EM_JS(double, schriftZeile, (), { return Module.schriftmass.zeile(); });

class WebSchriftmass final : public Schriftmass {
public:
    double breite(std::string_view text) const override { return schriftBreite(std::string(text).c_str()); }
    double zeile() const override { return schriftZeile(); }
};

void punktJson(Json& json, DiagrammPunkt punkt)
{
    json.mass(punkt.x).roh(",").mass(punkt.y);
}

void flaecheJson(Json& json, const DiagrammFlaeche& f)
{
    json.roh("[").mass(f.x).roh(",").mass(f.y).roh(",").mass(f.breite).roh(",").mass(f.hoehe).roh("]");
}

const char* ankerName(Anker anker)
{
    switch (anker) {
    case Anker::Anfang:
        return "Anfang";
    case Anker::Mitte:
        return "Mitte";
    case Anker::Ende:
        return "Ende";
    }
    return "";
}

// The history's rows from `ab` on, each the step and the six texts the window showed.
void zeilenJson(Json& json, const Verlauf& verlauf, std::size_t ab)
{
    json.roh("[");
    for (std::size_t i = ab; i < verlauf.size(); ++i) {
        json.roh(i == ab ? "[" : ",[").text(std::to_string(i));
        for (const WertLabelEintrag& wert : kWertLabels) {
            json.roh(",").text(verlauf.zeilen()[i].texte.*wert.text);
        }
        json.roh("]");
    }
    json.roh("]");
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

std::string aufbauJson()
{
    Json json;
    json.roh("{").feld("titel").text(kFenstertitel).roh(",");
    json.feld("form").text(kFormName).roh(",").feld("menueleiste").text(kMenueleiste).roh(",");
    json.feld("menueleisteZugang").text(kMenueleisteZugang).roh(",").feld("strg").text(kStrgGezeigt).roh(",");
    json.feld("anleitung").text(name(Element::Panel_Anleitung)).roh(",");
    json.feld("elemente").roh("[");
    for (const ElementEintrag& e : kElemente) {
        json.roh(e.element == kElemente.front().element ? "{" : ",{");
        json.feld("name").text(e.name).roh(",");
        json.feld("art").text(artName(e.art)).roh(",");
        json.feld("eltern").text(name(e.eltern)).roh(",");
        json.feld("x").zahl(e.x).roh(",").feld("y").zahl(e.y).roh(",");
        json.feld("breite").zahl(e.breite).roh(",").feld("hoehe").zahl(e.hoehe).roh(",");
        json.feld("schrift").zahl(e.schrift.pixel).roh(",").feld("fett").wahr(e.schrift.fett).roh(",");
        json.feld("farbe").zahl(e.farbe).roh(",");
        json.feld("text").text(e.text).roh(",");
        json.feld("zugang").text(zugangsname(e.element, e.text)).roh(",");
        json.feld("angesagt").wahr(e.angesagt).roh("}");
    }
    json.roh("],").feld("klickLabels").roh("[");
    for (const KlickLabelEintrag& label : kKlickLabels) {
        json.roh(label.label == kKlickLabels.front().label ? "{" : ",{");
        json.feld("name").text(label.name()).roh(",");
        json.feld("nummer").zahl(static_cast<int>(label.label)).roh(",");
        json.feld("klick").zahl(static_cast<int>(label.klick)).roh("}");
    }
    json.roh("],").feld("menues").roh("[");
    for (const MenueEintrag& m : kMenues) {
        json.roh(&m == &kMenues.front() ? "{" : ",{");
        json.feld("name").text(m.name).roh(",");
        json.feld("menue").text(m.menue).roh(",");
        json.feld("text").text(m.text).roh(",");
        json.feld("befehl").text(befehlName(m.befehl)).roh(",");
        if (const std::optional<UserAction> aktion = aktionVon(m.befehl)) {
            json.feld("aktion").zahl(static_cast<int>(*aktion)).roh(",");
        }
        if (m.kuerzel.taste != Taste::Keine) {
            kuerzelJson(json, m.kuerzel);
            const TastenName& taste = kTastenNamen[static_cast<std::size_t>(m.kuerzel.taste)];
            json.feld("gezeigt").text(m.kuerzelGezeigt ? taste.gezeigt : "").roh(",");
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
        json.roh("],").feld("nurOhneAnleitung").wahr(m.nurOhneAnleitung).roh(",");
        if (m.aktivMitLabel != Element::Client) {
            json.feld("aktivMitLabel").text(name(m.aktivMitLabel)).roh(",");
        }
        if (m.textVomLabel != Element::Client) {
            json.feld("textVomLabel").text(name(m.textVomLabel)).roh(",");
        }
        json.feld("umschalter").wahr(m.schalter == Schalter::Vollbild).roh(",");
        json.feld("nurImFenster").wahr(m.nurImFenster).roh(",");
        json.feld("trennerDavor").wahr(m.trennerDavor).roh(",");
        json.feld("fehltImBrowser").text(m.fehltImBrowser).roh("}");
    }
    json.roh("],").feld("aktionen").roh("{");
    for (const AktionName& a : kAktionen) {
        json.roh(a.aktion == kAktionen.front().aktion ? "" : ",").feld(a.name).zahl(static_cast<int>(a.aktion));
    }
    json.roh("},").feld("farben").roh("{");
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
    json.feld("zoomStart").zahl(kZoomStart).roh(",");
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

std::string arbeitsblattJson(const WebProgram& program)
{
    const TForm1& form = program.form;
    Json json;
    json.roh("{").feld("titel").text(blattTitel(form.AnzahlSchritte())).roh(",");
    // The six figures in the window's order, each with the panel it stands on.
    json.feld("kennzahlen").roh("[");
    bool erste = true;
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
    const std::uint32_t schritt = std::min(form.AnzahlSchritte(), Umriss::kLetzterZeichenschritt);
    for (const TPoint& ecke : form.umriss().ecken(schritt)) {
        json.roh(std::to_string(ecke.x)).roh(",").roh(std::to_string(ecke.y)).roh(" ");
    }
    // The history's rows from step 0 on, with the texts the window showed.
    json.roh("\",").feld("zeilen");
    zeilenJson(json, form.verlauf(), 0);
    json.roh("}");
    return json.fertig();
}

std::string zustandJson(const WebProgram& program)
{
    const FormElements& e = program.form.elements();
    Json json;
    json.roh("{").feld("AnzahlSchritte").zahl(program.form.AnzahlSchritte()).roh(",");
    json.feld("Timer1").wahr(program.timer1.running()).roh(",");
    json.feld(name(Element::Panel_Anleitung)).wahr(e.Panel_Anleitung_Visible).roh(",");
    json.feld("bild").text(bildBeschreibung(program.form.AnzahlSchritte())).roh(",");
    json.feld("labels").roh("{");
    labelJson(json, Element::Label_Schrittzahl, e.Label_Schrittzahl, false);
    for (const KlickLabelEintrag& label : kKlickLabels) {
        json.roh(",");
        labelJson(json, label.element, e.*label.zustand, true);
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        json.roh(",");
        labelJson(json, wert.element, {e.Werte.*wert.text, true, eintrag(wert.element).farbe}, false);
    }
    json.roh("}}");
    return json.fertig();
}

std::string lupenAufbauJson()
{
    const LupenEintrag& grund = kLupenElemente.front();
    const BildformFarben farben = bildformFarben(Bildform::Fenster);
    Json json;
    json.roh("{").feld("titel").text(kLupenTitel).roh(",").feld("name").text(grund.name).roh(",");
    json.feld("breite").zahl(kLupenClientBreite).roh(",").feld("hoehe").zahl(kLupenClientHoehe).roh(",");
    json.feld("seite").zahl(kLupenSeite).roh(",").feld("erklaerungRand").zahl(kLupenErklaerungRand).roh(",");
    json.feld("grund").zahl(farben.grund).roh(",").feld("figur").zahl(farben.fuellung.value_or(farben.linie)).roh(",");
    json.feld("elemente").roh("[");
    for (const LupenEintrag& e : kLupenElemente) {
        json.roh(&e == &grund ? "{" : ",{");
        json.feld("name").text(e.name).roh(",").feld("art").text(lupenArtName(e.art)).roh(",");
        json.feld("x").zahl(e.x).roh(",").feld("y").zahl(e.y).roh(",");
        json.feld("breite").zahl(e.breite).roh(",").feld("hoehe").zahl(e.hoehe).roh(",");
        json.feld("schrift").zahl(e.schrift.pixel).roh(",").feld("fett").wahr(e.schrift.fett).roh(",");
        json.feld("farbe").zahl(e.farbe).roh(",").feld("text").text(e.text).roh(",");
        json.feld("zugang").text(e.zugangsname).roh(",");
        kuerzelJson(json, e.kuerzel);
        json.feld("befehl").text(lupenBefehlName(e.befehl)).roh(",");
        json.feld("nummer").zahl(static_cast<int>(e.befehl)).roh(",");
        json.feld("aktion").wahr(istLupenAktion(e.befehl)).roh("}");
    }
    json.roh("],").feld("bildDateien").zahl(static_cast<long long>(kLupenBildDateien)).roh("}");
    return json.fertig();
}

std::string lupenZustandJson(const WebProgram& program)
{
    const LupenZustaende zustaende = program.lupe.zustand();
    Json json;
    json.roh("{").feld("dateiname").text(program.lupe.dateiname()).roh(",");
    json.feld("mitteX").kommazahl(program.lupe.mitteX().toDouble()).roh(",");
    json.feld("mitteY").kommazahl(program.lupe.mitteY().toDouble()).roh(",");
    json.feld("stufe").zahl(program.lupe.stufe()).roh(",").feld("elemente").roh("[");
    for (const LupenZustand& z : zustaende) {
        json.roh(&z == &zustaende.front() ? "{" : ",{").feld("text").text(z.text).roh(",");
        json.feld("aktiv").wahr(z.aktiv).roh(",").feld("gewaehlt").wahr(z.gewaehlt).roh("}");
    }
    json.roh("]}");
    return json.fertig();
}

std::string verlaufZeilenJson(const WebProgram& program, std::size_t ab)
{
    const Verlauf& verlauf = program.form.verlauf();
    Json json;
    json.roh("{").feld("anfaenge").zahl(static_cast<long long>(verlauf.anfaenge())).roh(",");
    json.feld("ab").zahl(static_cast<long long>(std::min(ab, verlauf.size()))).roh(",").feld("zeilen");
    zeilenJson(json, verlauf, ab);
    json.roh("}");
    return json.fertig();
}

std::string diagrammJson(const WebProgram& program, double breite, double hoehe, const Schriftmass& mass)
{
    const Verlauf& verlauf = program.form.verlauf();
    const Trennzeichen& t = program.kennzahlen.trennzeichen();
    Json json;
    json.roh("{").feld("beschreibung").text(diagrammBeschreibung(verlauf, t)).roh(",").feld("tafeln").roh("[");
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
            json.roh(",").zahl(farbe(l.farbe)).roh(",").wahr(l.gestrichelt).roh("]");
        }
        json.roh("],").feld("texte").roh("[");
        for (const DiagrammText& text : tafel.texte) {
            json.roh(&text == &tafel.texte.front() ? "{" : ",{").feld("text").text(text.text).roh(",");
            json.feld("x").mass(text.anker.x).roh(",").feld("y").mass(text.anker.y).roh(",");
            json.feld("waagrecht").text(ankerName(text.waagrecht)).roh(",");
            json.feld("senkrecht").text(ankerName(text.senkrecht)).roh(",");
            json.feld("skala").mass(text.skala).roh(",").feld("farbe").zahl(farbe(text.farbe)).roh("}");
        }
        const DiagrammReihe& reihe = tafel.reihe;
        json.roh("],").feld("reihe").roh("{").feld("farbe").zahl(reihe.farbe).roh(",");
        json.feld("mitPunkten").wahr(reihe.mitPunkten).roh(",").feld("rahmen");
        flaecheJson(json, reihe.rahmen);
        json.roh(",").feld("punkte").roh("[");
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

using namespace zackenstern;
using namespace zackenstern::web;

extern "C" {

// The element tables (aufbauJson).
EMSCRIPTEN_KEEPALIVE const char* zs_aufbau()
{
    antwort = aufbauJson();
    return antwort.c_str();
}

// Starts the program afresh and runs the form's creation handler. Returns the failure's text,
// or "". The texts it makes have no separators; zs_trennzeichen sets them for every later text.
EMSCRIPTEN_KEEPALIVE const char* zs_start()
{
    program.reset();
    program = std::make_unique<WebProgram>();
    return handle([](WebProgram& p) { p.form.FormCreate(); });
}

// The browser's separator settings (null: could not be read; see trennzeichenAusEinstellungen)
// for every text made from now on.
EMSCRIPTEN_KEEPALIVE void zs_trennzeichen(const char* tausender, const char* dezimal)
{
    if (program) {
        program->kennzahlen.setTrennzeichen(
            trennzeichenAusEinstellungen(einstellung(tausender), einstellung(dezimal)));
    }
}

// Ends the program: the timer stops and the state is gone until the next zs_start.
EMSCRIPTEN_KEEPALIVE void zs_ende()
{
    program.reset();
}

// The handler of a UserAction (a value of "aktionen"), as perform() runs it.
EMSCRIPTEN_KEEPALIVE const char* zs_aktion(int aktion)
{
    const bool bekannt = std::any_of(kAktionen.begin(), kAktionen.end(),
                                     [aktion](const AktionName& a) { return static_cast<int>(a.aktion) == aktion; });
    if (!bekannt) {
        antwort.clear();
        return antwort.c_str();
    }
    return handle([aktion](WebProgram& p) { perform(p.form, static_cast<UserAction>(aktion)); });
}

// The pointer entered (drin != 0) or left the clickable label number `label` (its "nummer").
EMSCRIPTEN_KEEPALIVE const char* zs_maus(int label, int drin)
{
    if (label < 0 || label >= static_cast<int>(kKlickLabels.size())) {
        antwort.clear();
        return antwort.c_str();
    }
    const KlickLabel sender = kKlickLabels[static_cast<std::size_t>(label)].label;
    return handle([sender, drin](WebProgram& p) {
        if (drin != 0) {
            p.form.Label_MouseEnter(sender);
        } else {
            p.form.Label_MouseLeave(sender);
        }
    });
}

// One tick of Timer1.
EMSCRIPTEN_KEEPALIVE const char* zs_tick()
{
    return handle([](WebProgram& p) { p.form.Timer1Timer(); });
}

// The form's state (zustandJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_zustand()
{
    antwort = program ? zustandJson(*program) : std::string();
    return antwort.c_str();
}

// The worksheet of the current step (arbeitsblattJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_arbeitsblatt()
{
    antwort = program ? arbeitsblattJson(*program) : std::string();
    return antwort.c_str();
}

// The zoom steps' rules (form/Ansicht.h), in percent.
EMSCRIPTEN_KEEPALIVE int zs_zoom_groesser(int zoom)
{
    return groessereStufe(zoom);
}

EMSCRIPTEN_KEEPALIVE int zs_zoom_kleiner(int zoom)
{
    return kleinereStufe(zoom);
}

EMSCRIPTEN_KEEPALIVE double zs_zoom_passend(int breite, int hoehe, int frei_breite, int frei_hoehe)
{
    return passenderZoom(breite, hoehe, frei_breite, frei_hoehe);
}

// 1 where the key of "beenden" leaves full screen rather than ending the program.
EMSCRIPTEN_KEEPALIVE int zs_esc_verlaesst_vollbild(int vollbild)
{
    return vollbild != 0 ? 1 : 0;
}

// The drawing records not yet replayed (see WebCanvas): their address and count of int32s.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zs_zeichnung()
{
    return program ? program->picture.daten() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int zs_zeichnung_laenge()
{
    return program ? static_cast<int>(program->picture.laenge()) : 0;
}

EMSCRIPTEN_KEEPALIVE void zs_zeichnung_gelesen()
{
    if (program) {
        program->picture.gelesen();
    }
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
        antwort = umrissSvg(f.umriss().ecken(f.AnzahlSchritte()), static_cast<Bildform>(form));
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
        antwort = bildPng(program->form.AnzahlSchritte(), faktor, static_cast<Bildform>(form));
    }
    return antwort.c_str();
}

// The outline buffer: Umriss::kEintraege corners, x and y as int32s in turn.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zs_ecken()
{
    static_assert(sizeof(TPoint) == 2 * sizeof(std::int32_t));
    return program ? &program->umriss.Eckpunkte().front().x : nullptr;
}

// The magnifier's panel (lupenAufbauJson).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_aufbau()
{
    antwort = lupenAufbauJson();
    return antwort.c_str();
}

// What the panel shows (lupenZustandJson), or "" while no program runs.
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_zustand()
{
    antwort = program ? lupenZustandJson(*program) : std::string();
    return antwort.c_str();
}

// A click at (x, y) on the main picture, shown `seite` pixels a side (Lupe::imBildGeklickt).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_im_bild(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.imBildGeklickt(x, y, seite); });
}

// A click at (x, y) on the view, shown `seite` pixels a side (Lupe::inAnsichtGeklickt).
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_in_ansicht(double x, double y, double seite)
{
    return handle([x, y, seite](WebProgram& p) { p.lupe.inAnsichtGeklickt(x, y, seite); });
}

// The panel's command number `befehl` (an element's "nummer"), where the Lupe carries it out
// (Lupe::ausfuehren does nothing for the shell's own commands and for any other number);
// `geraetepixel` as the view is drawn.
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_befehl(int befehl, double geraetepixel)
{
    const auto b = static_cast<LupenBefehl>(befehl);
    return handle([b, geraetepixel](WebProgram& p) { p.lupe.ausfuehren(b, geraetepixel); });
}

// The view drawn at `geraetepixel` device pixels per view unit, as lupenBild gives it: 1 where
// it differs from the view this returned last (zs_lupe_punkte then holds its outline), 0 where
// the picture is the same (gleichesBild) and the outline held is still right.
EMSCRIPTEN_KEEPALIVE int zs_lupe_bild(double geraetepixel)
{
    if (!program) {
        return 0;
    }
    const LupenSicht sicht = program->lupe.sicht(geraetepixel);
    if (program->lupenSicht && gleichesBild(*program->lupenSicht, sicht)) {
        return 0;
    }
    program->lupenUmriss = lupenBild(sicht);
    program->lupenSicht = sicht;
    return 1;
}

// The outline of the view last computed: zs_lupe_punkte_anzahl points, x and y as doubles in
// turn, in view units; none where the view lies wholly inside (zs_lupe_innen) or outside.
EMSCRIPTEN_KEEPALIVE const double* zs_lupe_punkte()
{
    static_assert(sizeof(LupenPunkt) == 2 * sizeof(double));
    return program && !program->lupenUmriss.umriss.empty() ? &program->lupenUmriss.umriss.front().x : nullptr;
}

EMSCRIPTEN_KEEPALIVE int zs_lupe_punkte_anzahl()
{
    return program ? static_cast<int>(program->lupenUmriss.umriss.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int zs_lupe_innen()
{
    return program && program->lupenUmriss.innen ? 1 : 0;
}

// The view as the SVG file saves it (lupenSvg at kLupenSvgGeraetepixel), or "".
EMSCRIPTEN_KEEPALIVE const char* zs_lupe_svg()
{
    antwort = program ? lupenSvg(program->lupe.sicht(kLupenSvgGeraetepixel)) : std::string();
    return antwort.c_str();
}

} // extern "C"
