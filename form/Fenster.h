#pragma once

#include "form/Tabelle.h"
#include "form/UserAction.h"
#include "geometry/Bildform.h"
#include "geometry/Canvas.h"
#include "geometry/TColor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <type_traits>

// The window's whole look, written once: every element with its place, size, font, colours,
// start text and accessible name, the menus with their shortcuts, and the window's texts. Every
// front end (the Qt window, the driver, the web page) builds its elements, menus and keys by
// iterating these tables; it keeps only how an element of a kind is made on its platform.
//
// Places and sizes are pixels at 96 dpi, relative to the top-left corner of the parent's client
// area; font heights are character heights in pixels. Texts are UTF-8.

namespace zackenstern {

// The caption of the window, and the title of its message boxes.
inline constexpr std::string_view kFenstertitel = "Zackenstern";
// What the program is, in one line: the menu "Info" says it, and so does the web page installed
// as an app.
inline constexpr std::string_view kKurzbeschreibung = "Die Schneeflocke aus Dreiecken, Schritt für Schritt";
// The element names of the window itself and of its menu bar, and what a screen reader calls
// the menu bar.
inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kMenueleiste = "MainMenu1";
inline constexpr std::string_view kMenueleisteZugang = "Menüleiste";

// The colours of the window; the clickable labels' highlight colours are in FormElements.h.
inline constexpr TColor kFarbeGrund = clCream;
inline constexpr TColor kFarbePanel = 0xDCFFFF; // red 255, green 255, blue 220
inline constexpr TColor kFarbeOK = 0x80E0FF;    // red 255, green 224, blue 128
inline constexpr TColor kFarbeText = 0x000000;
// A panel's raised bevel, one pixel wide: light on the top and left edges, shadow on the others.
inline constexpr TColor kFarbeBevelHell = 0xFFFFFF;
inline constexpr TColor kFarbeBevelSchatten = 0xA0A0A0; // red, green and blue 160

// The font families in order of preference. The layout was drawn for "MS Sans Serif";
// Liberation Sans and Arial come within 2 px of its title widths at these heights. After them
// each front end falls back on its platform's own sans-serif font.
inline constexpr std::array<std::string_view, 3> kSchriftfamilien{"MS Sans Serif", "Liberation Sans", "Arial"};

struct Schrift {
    int pixel = 0; // character height; 0 for an element without text
    bool fett = false;
};

// A label that fits its text is this high for 16 px text.
inline constexpr int kZeilenhoehe16px = 20;

// Every element of the window, in stacking order: an element lies in front of those before it.
// A parent comes before its children.
enum class Element : std::uint8_t {
    Client, // the client area below the menu bar, which scrolls when the window is smaller
    Image1,
    Label_Schritte,
    Label_Schrittzahl,
    Label_Schritt,
    Label_Automatik,
    Panel_Neu,
    Label_DreieckeNeu,
    Label_DreieckeNeuAnzahl,
    Label_UmfangNeu,
    Label_MeterNeu,
    Label_FlaecheNeu,
    Label_QMeterNeu,
    Panel1,
    Label_DreieckeGesamt,
    Label_DreieckeGesamtAnzahl,
    Label_UmfangGesamt,
    Label_MeterGesamt,
    Label_FlaecheGesamt,
    Label_QMeterGesamt,
    Panel_Anleitung,
    Memo_Anleitung,
    Label_AnleitungOK,
};

// The keys of the shortcuts; each front end maps them to its own key codes.
enum class Taste { Keine, F1, F2, F3, F4, F11, Escape, S, P, A, Leertaste, BildAb, Rechts, Plus, Gleich, Minus, Null };

struct Kuerzel {
    Taste taste = Taste::Keine;
    // With Ctrl, and only so; never with Alt, and with Shift only for a symbol (see passt in
    // Eingabe.h).
    bool strg = false;
};

// The kinds of element of every window and panel; each front end knows how to make each kind.
enum class Art {
    Grund,      // the client area: filled with its colour
    Bild,       // a picture drawn by the engine, unscaled from its top-left corner
    Text,       // a label, opaque in its colour, left-aligned; as wide as its text where it has
                // no width
    Klick,      // a label of fixed size that acts as a button, its text centred
    Panel,      // a rectangle in its colour with a raised bevel
    Textfeld,   // the editable multi-line text box, with word wrap and no border or scroll bars
    Knopf,      // a push button; disabled while it cannot act
    Wahl,       // one of a group of exclusive choices (a radio button): those of one parent
    Erklaerung, // a text of several lines with word wrap, on a bevelled panel in its colour,
                // kErklaerungRand inside its edges
};

// The text of an Art::Erklaerung lies this far inside the edges of its panel.
inline constexpr int kErklaerungRand = 6;

// How a screen reader names an element.
enum class Zugang {
    Text,         // by its text
    Name,         // by `zugangsname`
    TitelUndWert, // by the text of the title element, ": " and its own text ("neue Fläche: 0 m²")
};

// An element as a table of elements names it: by the number of its window's own element
// enumeration (Element for the main window, LupenElement for the magnifier), which is its index
// in that window's table. The main window's Element converts back without a cast, as the form
// and the shells name those elements everywhere; any other window's by als<E>().
struct ElementNummer {
    std::uint8_t nummer = 0;

    constexpr ElementNummer() = default;
    template <typename E>
        requires std::is_enum_v<E>
    constexpr ElementNummer(E e) : nummer(static_cast<std::uint8_t>(e))
    {
    }
    constexpr operator Element() const { return static_cast<Element>(nummer); }
    template <typename E>
        requires std::is_enum_v<E>
    constexpr E als() const
    {
        return static_cast<E>(nummer);
    }
};

// One element of a window or panel: every window's table (kElemente, kLupenElemente) is made
// of these, and each front end has one factory that makes the elements of any such table.
struct ElementEintrag {
    ElementNummer element;
    std::string_view name; // the element name: the widget's object name, the page's id
    Art art;
    ElementNummer eltern; // the client area's own entry names itself
    int x = 0;
    int y = 0;
    // 0 for a label as wide as its text. An element of width and height 0 has no place of its
    // own: it lies in its window's layout, which places and sizes it (the Verlauf window's
    // buttons below its table and chart), and it looks as that window's own controls do, in the
    // window's font and colours, without a bevel of the form's.
    int breite = 0;
    int hoehe = 0;
    Schrift schrift{};
    TColor farbe = kFarbeGrund;
    std::string_view text{}; // as the window is built; the form writes some texts later
    Zugang zugang = Zugang::Text;
    std::string_view zugangsname{};  // with Zugang::Name
    ElementNummer titel{};           // with Zugang::TitelUndWert
    // Screen readers announce its text when it changes, where a front end can tell them: the
    // step count, which says that a step happened.
    bool angesagt = false;
    // Hidden as the window opens, with what lies on it; the form shows it.
    bool verborgen = false;
    // In a window whose elements act by themselves (a button, a choice): what a click on it
    // does, as the number of that window's command enumeration (LupenBefehl), and its key
    // while the window is active. The client area's key acts on the whole window.
    std::uint8_t befehl = 0;
    Kuerzel kuerzel{};
    // Its tooltip, where the front end shows one; empty for none.
    std::string_view tipp{};
};

// Whether the window's layout places `e` (see ElementEintrag::breite).
constexpr bool imLayout(const ElementEintrag& e)
{
    return e.breite == 0 && e.hoehe == 0;
}

// Whether `tabelle` can be indexed by its window's element enumeration, each parent comes
// before its children, and a title is named by its text. For static_assert over every table.
template <typename Tabelle>
constexpr bool gutGeordnet(const Tabelle& tabelle)
{
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const ElementEintrag& e = tabelle[i];
        const bool wurzel = i == 0 && e.eltern.nummer == e.element.nummer;
        if (e.element.nummer != i || (!wurzel && e.eltern.nummer >= i)) {
            return false;
        }
        if (e.zugang == Zugang::TitelUndWert && tabelle[e.titel.nummer].zugang != Zugang::Text) {
            return false;
        }
    }
    return true;
}

// What a screen reader hears for the element `e` of `tabelle` whose text is now `text`.
std::string zugangsname(std::span<const ElementEintrag> tabelle, const ElementEintrag& e, std::string_view text);

// The text of the instruction panel: four lines, of which the first and the third end in a blank.
inline constexpr std::string_view kAnleitungText =
    "Bei einem Gleichseitigen Dreieck werden auf die mittleren \n"
    "Drittel der Seiten wieder gleichseitige Dreiecke aufgesetzt.\n"
    "Mit den neuen Seiten der so entstandenen Figur wird \n"
    "wieder genauso verfahren.";

namespace fenster_detail {
using enum Element;
using enum Art;
inline constexpr Schrift k16{16, false};
inline constexpr Schrift k16Fett{16, true};
inline constexpr int kPasst = 0; // as wide as the text
inline constexpr int kH = kZeilenhoehe16px;

// A title above a value on a figure panel: the title at (6, top), the value 18 px below it.
constexpr ElementEintrag titelLabel(Element e, std::string_view name, Element panel, int top, std::string_view text)
{
    return {e, name, Text, panel, 6, top, kPasst, kH, k16, kFarbePanel, text};
}
constexpr ElementEintrag wertLabel(Element e, std::string_view name, Element panel, int top, Element titel)
{
    return {e, name, Text, panel, 6, top + 18, kPasst, kH, k16Fett, kFarbePanel, {}, Zugang::TitelUndWert, {}, titel};
}
} // namespace fenster_detail

inline constexpr std::array<ElementEintrag, 23> kElemente = [] {
    using namespace fenster_detail;
    return std::array<ElementEintrag, 23>{{
        {Client, "Client", Grund, Client, 0, 0, 760, 514, {11, false}, kFarbeGrund, {}, Zugang::Name, kFenstertitel},
        {Image1, "Image1", Bild, Client, 9, 9, kBildSeite, kBildSeite, {}, kBildGrund, {}, Zugang::Name,
         "Bild der Schneeflocke"},
        {Label_Schritte, "Label_Schritte", Text, Client, 525, 30, kPasst, kH, k16, kFarbeGrund, "Schrittzahl"},
        {Label_Schrittzahl, "Label_Schrittzahl", Text, Client, 525, 54, kPasst, kH, k16Fett, kFarbeGrund, "0",
         Zugang::TitelUndWert, {}, Label_Schritte, true},
        // The two clickable labels were drawn 120 px wide from x 555; in the fonts we ship
        // "Automatik aus" is 127 px wide at 20 px, so both grow by 5 px on each side, about the
        // same centres, and every caption shows whole.
        {Label_Schritt, "Label_Schritt", Klick, Client, 550, 420, 130, 30, {20, false}, kFarbePanel, "Schritt 1"},
        {Label_Automatik, "Label_Automatik", Klick, Client, 550, 468, 130, 30, {20, false}, kFarbePanel,
         "Automatik ein"},
        {Panel_Neu, "Panel_Neu", Panel, Client, 519, 88, 240, 150, {}, kFarbePanel, {}, Zugang::Name,
         "Der letzte Schritt"},
        titelLabel(Label_DreieckeNeu, "Label_DreieckeNeu", Panel_Neu, 6, "neue Dreiecke"),
        wertLabel(Label_DreieckeNeuAnzahl, "Label_DreieckeNeuAnzahl", Panel_Neu, 6, Label_DreieckeNeu),
        titelLabel(Label_UmfangNeu, "Label_UmfangNeu", Panel_Neu, 54, "neuer Umfang"),
        wertLabel(Label_MeterNeu, "Label_MeterNeu", Panel_Neu, 54, Label_UmfangNeu),
        titelLabel(Label_FlaecheNeu, "Label_FlaecheNeu", Panel_Neu, 102, "neue Fläche"),
        wertLabel(Label_QMeterNeu, "Label_QMeterNeu", Panel_Neu, 102, Label_FlaecheNeu),
        {Panel1, "Panel1", Panel, Client, 519, 240, 240, 150, {}, kFarbePanel, {}, Zugang::Name, "Insgesamt"},
        titelLabel(Label_DreieckeGesamt, "Label_DreieckeGesamt", Panel1, 6, "Dreiecke insgesamt"),
        wertLabel(Label_DreieckeGesamtAnzahl, "Label_DreieckeGesamtAnzahl", Panel1, 6, Label_DreieckeGesamt),
        titelLabel(Label_UmfangGesamt, "Label_UmfangGesamt", Panel1, 54, "Gesamt-Umfang"),
        wertLabel(Label_MeterGesamt, "Label_MeterGesamt", Panel1, 54, Label_UmfangGesamt),
        titelLabel(Label_FlaecheGesamt, "Label_FlaecheGesamt", Panel1, 102, "Gesamt-Fläche"),
        wertLabel(Label_QMeterGesamt, "Label_QMeterGesamt", Panel1, 102, Label_FlaecheGesamt),
        {Panel_Anleitung, "Panel_Anleitung", Panel, Client, 30, 45, 432, 132, {}, kFarbePanel, {}, Zugang::Name,
         "Anleitung", {}, false, true},
        {Memo_Anleitung, "Memo_Anleitung", Textfeld, Panel_Anleitung, 6, 6, 423, 87, k16, kFarbePanel,
         kAnleitungText, Zugang::Name, "Anleitungstext"},
        {Label_AnleitungOK, "Label_AnleitungOK", Klick, Panel_Anleitung, 186, 93, 60, 30, {13, true}, kFarbeOK, "OK"},
    }};
}();

constexpr const ElementEintrag& eintrag(Element e)
{
    return kElemente[static_cast<std::size_t>(e)];
}

constexpr std::string_view name(Element e)
{
    return eintrag(e).name;
}

static_assert(gutGeordnet(kElemente), "kElemente must be in the order of Element, each parent before its children, "
                                      "and a title named by its text");

// The client area's size: what scrolls when the window is smaller.
inline constexpr int kClientBreite = eintrag(Element::Client).breite;
inline constexpr int kClientHoehe = eintrag(Element::Client).hoehe;

// What a screen reader hears for element `e` whose text is now `text`.
std::string zugangsname(Element e, std::string_view text);

// What the picture shows after `n` steps, for screen readers.
std::string bildBeschreibung(std::uint32_t n);

// ---------------------------------------------------------------------------------------------
// The menus.

// What a menu entry does. Entries that run a handler of the form name its UserAction.
enum class Befehl {
    Menue,          // opens a menu; the entries that name it as their `menue` are in it
    Neu,            // UserAction::Neu
    Schritt,        // UserAction::Schritt
    Automatik,      // UserAction::Automatik
    Anleitung,      // UserAction::Anleitung
    Verlauf,        // shows the window "Verlauf"
    Lupe,           // shows the magnifier (see Lupe.h)
    BildSpeichern,  // asks for a file and saves the picture
    Drucken,        // prints the worksheet, after the platform's print dialog
    AlsPdf,         // asks for a file and saves the worksheet as PDF
    Groesser,       // the next larger zoom step (see Ansicht.h)
    Kleiner,        // the next smaller zoom step
    Originalgroesse, // zoom 100 %
    Vollbild,       // full screen on or off
    Beenden,        // ends the program, asking nothing and saving nothing; in full screen
                    // it leaves full screen instead (see Bedienung::befehl)
    Keiner,         // does nothing (the maker's notice)
};

// What a checkable entry switches on and off; the view (Ansicht.h) tells whether it is on.
enum class Schalter { Keiner, Vollbild };

struct MenueEintrag {
    std::string_view name;  // the element name
    std::string_view menue; // the name of the menu it is in; empty for the menu bar itself
    std::string_view text;
    Befehl befehl;
    Kuerzel kuerzel{};
    bool kuerzelGezeigt = true; // beside the entry; a command on the menu bar shows none
    bool trennerDavor = false;  // a separator line above it
    // Empty where every front end has the entry; otherwise why the web page lacks it.
    std::string_view fehltImBrowser{};
    // Further keys that do the same, shown nowhere: a presenter's remote sends Page Down or
    // Right for "next", and Ctrl+= is Ctrl++ without Shift on many keyboards.
    std::array<Kuerzel, 2> auchTasten{};
    // Its keys act only while the instruction panel is hidden: while it is shown, its text
    // box keeps every key it takes.
    bool nurOhneAnleitung = false;
    // The entry is enabled exactly while this label is shown, and its text is the label's
    // text; Element::Client for neither.
    Element aktivMitLabel = Element::Client;
    Element textVomLabel = Element::Client;
    // Shows a check mark while what it switches is on.
    Schalter schalter = Schalter::Keiner;
    // Disabled in full screen, keys and the wheel included: full screen shows the largest zoom
    // that fits, so the zoom steps wait for the window.
    bool nurImFenster = false;
};

namespace fenster_detail {
inline constexpr std::array<Kuerzel, 2> kWeiterTasten{{{Taste::BildAb}, {Taste::Rechts}}};
inline constexpr std::array<Kuerzel, 2> kGroesserTasten{{{Taste::Gleich, true}}};
} // namespace fenster_detail

inline constexpr std::array<MenueEintrag, 20> kMenues{{
    {"MainMenu_Spiel", "", "Animation", Befehl::Menue},
    {"MainMenu_SpielNeu", "MainMenu_Spiel", "neu", Befehl::Neu, {Taste::F2}},
    {"MainMenu_SpielSchritt", "MainMenu_Spiel", "Schritt", Befehl::Schritt, {Taste::Leertaste}, true, false, {},
     fenster_detail::kWeiterTasten, true, Element::Label_Schritt},
    {"MainMenu_SpielAutomatik", "MainMenu_Spiel", "Automatik ein/aus", Befehl::Automatik, {Taste::A}, true, false,
     {}, {}, true, Element::Client, Element::Label_Automatik},
    {"MainMenu_SpielVerlauf", "MainMenu_Spiel", "Verlauf …", Befehl::Verlauf, {Taste::F3}, true, true},
    {"MainMenu_SpielLupe", "MainMenu_Spiel", "Lupe …", Befehl::Lupe, {Taste::F4}},
    {"MainMenu_SpielBildSpeichern", "MainMenu_Spiel", "Bild speichern …", Befehl::BildSpeichern,
     {Taste::S, true}},
    {"MainMenu_SpielDrucken", "MainMenu_Spiel", "Drucken …", Befehl::Drucken, {Taste::P, true}},
    {"MainMenu_SpielPdf", "MainMenu_Spiel", "Als PDF speichern …", Befehl::AlsPdf, {}, true, false,
     "Die Seite speichert ihr Arbeitsblatt über „Drucken …“ als PDF: der Druckdialog des Browsers bietet es an."},
    {"MainMenu_SpielBeenden", "MainMenu_Spiel", "beenden", Befehl::Beenden, {Taste::Escape}, true, true},
    {"MainMenu_Ansicht", "", "Ansicht", Befehl::Menue},
    {.name = "MainMenu_AnsichtGroesser", .menue = "MainMenu_Ansicht", .text = "Größer", .befehl = Befehl::Groesser,
     .kuerzel = {Taste::Plus, true}, .auchTasten = fenster_detail::kGroesserTasten, .nurImFenster = true},
    {.name = "MainMenu_AnsichtKleiner", .menue = "MainMenu_Ansicht", .text = "Kleiner", .befehl = Befehl::Kleiner,
     .kuerzel = {Taste::Minus, true}, .nurImFenster = true},
    {.name = "MainMenu_AnsichtOriginal", .menue = "MainMenu_Ansicht", .text = "Originalgröße",
     .befehl = Befehl::Originalgroesse, .kuerzel = {Taste::Null, true}, .nurImFenster = true},
    {"MainMenu_AnsichtVollbild", "MainMenu_Ansicht", "Vollbild", Befehl::Vollbild, {Taste::F11}, true, true, {}, {},
     false, Element::Client, Element::Client, Schalter::Vollbild},
    {"MainMenu_Anleitung", "", "Anleitung", Befehl::Anleitung, {Taste::F1}, false},
    {"MainMenu_Info0", "", "Info", Befehl::Menue},
    {"MainMenu_Info1", "MainMenu_Info0", "Zackenstern " ZACKENSTERN_VERSION, Befehl::Keiner},
    {"MainMenu_Info2", "MainMenu_Info0", kKurzbeschreibung, Befehl::Keiner},
    {"MainMenu_Info3", "MainMenu_Info0", "Freie Software unter der MIT-Lizenz", Befehl::Keiner},
}};

// The handler of the form that `befehl` runs; nothing for a command that runs none. A new
// command must be named here, or the build fails.
constexpr std::optional<UserAction> aktionVon(Befehl befehl)
{
    switch (befehl) {
    case Befehl::Neu:
        return UserAction::Neu;
    case Befehl::Schritt:
        return UserAction::Schritt;
    case Befehl::Automatik:
        return UserAction::Automatik;
    case Befehl::Anleitung:
        return UserAction::Anleitung;
    case Befehl::Menue:
    case Befehl::Verlauf:
    case Befehl::Lupe:
    case Befehl::BildSpeichern:
    case Befehl::Drucken:
    case Befehl::AlsPdf:
    case Befehl::Groesser:
    case Befehl::Kleiner:
    case Befehl::Originalgroesse:
    case Befehl::Vollbild:
    case Befehl::Beenden:
    case Befehl::Keiner:
        return std::nullopt;
    }
    return std::nullopt;
}

static_assert([] {
    for (std::size_t i = 0; i < kMenues.size(); ++i) {
        const MenueEintrag& m = kMenues[i];
        if (m.menue.empty()) {
            continue;
        }
        bool gefunden = false;
        for (std::size_t j = 0; j < i; ++j) {
            gefunden = gefunden || (kMenues[j].name == m.menue && kMenues[j].befehl == Befehl::Menue);
        }
        if (!gefunden || m.befehl == Befehl::Menue) {
            return false;
        }
    }
    return true;
}(), "every entry of kMenues must name a menu on the menu bar listed before it");

// A key as the web's KeyboardEvent.key names it, as aria-keyshortcuts names it, and as a menu
// shows it; in the order of Taste.
struct TastenName {
    Taste taste;
    std::string_view web;
    std::string_view aria;
    std::string_view gezeigt;
};
inline constexpr std::array<TastenName, 17> kTastenNamen{{
    {Taste::Keine, "", "", ""},
    {Taste::F1, "F1", "F1", "F1"},
    {Taste::F2, "F2", "F2", "F2"},
    {Taste::F3, "F3", "F3", "F3"},
    {Taste::F4, "F4", "F4", "F4"},
    {Taste::F11, "F11", "F11", "F11"},
    {Taste::Escape, "Escape", "Escape", "Esc"},
    {Taste::S, "s", "S", "S"},
    {Taste::P, "p", "P", "P"},
    {Taste::A, "a", "A", "A"},
    {Taste::Leertaste, " ", "Space", "Leertaste"},
    {Taste::BildAb, "PageDown", "PageDown", "Bild ab"},
    {Taste::Rechts, "ArrowRight", "ArrowRight", "Rechts"},
    {Taste::Plus, "+", "Plus", "+"},
    {Taste::Gleich, "=", "=", "="},
    {Taste::Minus, "-", "-", "-"},
    {Taste::Null, "0", "0", "0"},
}};
static_assert(inReihenfolge(kTastenNamen, &TastenName::taste), "kTastenNamen must be in the order of Taste");

// How a menu shows Ctrl in a shortcut, in German ("Strg+S").
inline constexpr std::string_view kStrgGezeigt = "Strg";

// A text put together at compile time, in fixed storage of N bytes, so that a text naming a
// key can take the key from kMenues and still be a constant. A part that does not fit clears
// `passt` and is left out; a constant made of it checks `passt` in a static_assert.
template <std::size_t N>
struct FesterText {
    std::array<char, N> zeichen{};
    std::size_t laenge = 0;
    bool passt = true;

    constexpr FesterText& operator<<(std::string_view teil)
    {
        if (teil.size() > N - laenge) {
            passt = false;
            return *this;
        }
        for (const char c : teil) {
            zeichen[laenge++] = c;
        }
        return *this;
    }
    constexpr std::string_view text() const { return {zeichen.data(), laenge}; }
};

// The longest shortcut a menu shows: "Strg+" and the longest key name.
inline constexpr std::size_t kKuerzelTextLaenge = [] {
    std::size_t laengste = 0;
    for (const TastenName& t : kTastenNamen) {
        laengste = t.gezeigt.size() > laengste ? t.gezeigt.size() : laengste;
    }
    return kStrgGezeigt.size() + 1 + laengste;
}();

// A shortcut as a menu shows it: "F11", "Esc", "Strg+S"; empty for no key.
constexpr FesterText<kKuerzelTextLaenge> kuerzelText(Kuerzel kuerzel)
{
    FesterText<kKuerzelTextLaenge> text;
    if (kuerzel.taste == Taste::Keine) {
        return text;
    }
    if (kuerzel.strg) {
        text << kStrgGezeigt << "+";
    }
    text << kTastenNamen[static_cast<std::size_t>(kuerzel.taste)].gezeigt;
    return text;
}

// The shortcut of the entry of kMenues that runs `befehl` (the first such entry); no key for a
// command that no entry runs.
constexpr Kuerzel kuerzelVon(Befehl befehl)
{
    for (const MenueEintrag& m : kMenues) {
        if (m.befehl == befehl) {
            return m.kuerzel;
        }
    }
    return {};
}

} // namespace zackenstern
