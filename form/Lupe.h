#pragma once

#include "form/Exportdateien.h"
#include "form/Fenster.h"
#include "form/Tabelle.h"
#include "geometry/Lupe.h"
#include "numeric/Extended.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The magnifier ("Lupe"): a window of its own with a square view onto the snowflake's edge,
// magnified 3^stufe times around a centre, either as the outline of the main window's current
// step or as the limit figure. Written once for every front end: the window's layout as a
// table of the same ElementEintrag as the main window's (kLupenElemente, like kElemente), and
// in class Lupe its state, every operation and every text. A shell makes the elements from the
// table with the factory it makes the main window's with, passes clicks and commands to the
// Lupe, shows `zustand()` afterwards and draws lupenBild(sicht(...)).
//
// Places and sizes are pixels at 96 dpi at zoom 100 %, relative to the top-left corner of the
// window's client area; font heights are character heights in pixels. Texts are UTF-8.

namespace zackenstern {

class TForm1;
struct Trennzeichen;

inline constexpr std::string_view kLupenTitel = "Lupe – Zackenstern";
static_assert(kLupenTitel.ends_with(kFenstertitel), "the magnifier's title names the program");

// The start triangle's bottom edge, from (44, 372) to (460, 372), is its side of 1 m: 416
// pixels of the main picture, and as many view units at the factor 1.
inline constexpr int kStartseitePixel = 416;

// Every element of the window, in stacking order; all lie on the client area.
enum class LupenElement : std::uint8_t {
    Grund,          // the client area
    Ausschnitt,     // the view onto the figure, kLupenSeite units a side: maroon ground, the
                    // figure in cream, as lupenBild gives it
    Vergroesserung, // the factor: "Vergrößerung: 3^5 = 243-fach"
    Vergroessern,   // "× 3 vergrößern"
    Verkleinern,    // "÷ 3 verkleinern"
    Ecke,           // "An eine Ecke"
    WahlSchritt,    // the choice "Schritt N"
    WahlGrenzfigur, // the choice "Grenzfigur"
    Erklaerung,     // what the view shows, in two or three sentences
    Speichern,      // "Bild speichern …"
};

// What a button, a choice or a key does.
enum class LupenBefehl : std::uint8_t {
    Keiner,
    Vergroessern,  // the factor times 3, up to 3^kLupeGroessteStufe
    Verkleinern,   // the factor divided by 3, down to 1
    AnEineEcke,    // the centre to the nearest corner that the view shows (naechsteEcke)
    Schritt,       // the view shows the main window's current step
    Grenzfigur,    // the view shows the limit figure
    BildSpeichern, // the shell asks for a file and saves the view (PNG or lupenSvg)
    Schliessen,    // the shell closes the window
};

// Whether Lupe::ausfuehren carries out `befehl`; the others are the shell's own.
constexpr bool istLupenAktion(LupenBefehl befehl)
{
    return befehl != LupenBefehl::Keiner && befehl != LupenBefehl::BildSpeichern
           && befehl != LupenBefehl::Schliessen;
}

// What a click on the element `e` of kLupenElemente does, and what its key does.
constexpr LupenBefehl lupenBefehl(const ElementEintrag& e)
{
    return static_cast<LupenBefehl>(e.befehl);
}

// The client area's size and the view's place: the view on the left with the factor below
// it, the buttons, the choice, the explanation and the save button on the right.
inline constexpr int kLupenClientBreite = 760;
inline constexpr int kLupenClientHoehe = 552;

namespace lupe_detail {
// An element on the client area. Lupe::zustand() gives the texts shown; the factor's text is
// announced when it changes. An element with `zugangsname` is named by it, the others by their
// text.
constexpr ElementEintrag lupenEintrag(LupenElement e, std::string_view name, Art art, int x, int y, int breite,
                                      int hoehe, Schrift schrift, TColor farbe, std::string_view text = {},
                                      LupenBefehl befehl = LupenBefehl::Keiner, Kuerzel kuerzel = {},
                                      std::string_view zugangsname = {})
{
    ElementEintrag eintrag{e, name, art, LupenElement::Grund, x, y, breite, hoehe, schrift, farbe, text};
    if (!zugangsname.empty()) {
        eintrag.zugang = Zugang::Name;
        eintrag.zugangsname = zugangsname;
    }
    eintrag.angesagt = art == Art::Text;
    eintrag.befehl = static_cast<std::uint8_t>(befehl);
    eintrag.kuerzel = kuerzel;
    return eintrag;
}
} // namespace lupe_detail

inline constexpr std::array<ElementEintrag, 10> kLupenElemente = [] {
    using enum LupenElement;
    using B = LupenBefehl;
    using lupe_detail::lupenEintrag;
    constexpr Schrift k14{14, false};
    constexpr int kRechts = 520; // the left edge of the right-hand column
    constexpr int kSpalte = 232; // its width
    return std::array<ElementEintrag, 10>{{
        lupenEintrag(Grund, "Lupe", Art::Grund, 0, 0, kLupenClientBreite, kLupenClientHoehe, {11, false}, kFarbeGrund,
                     {}, B::Schliessen, {Taste::Escape}, kLupenTitel),
        lupenEintrag(Ausschnitt, "Lupe_Ansicht", Art::Bild, 8, 8, kLupenSeite, kLupenSeite, {}, kBildGrund, {},
                     B::Keiner, {}, "Lupe: Ausschnitt der Schneeflocke"),
        lupenEintrag(Vergroesserung, "Lupe_Vergroesserung", Art::Text, 8, 520, kLupenSeite, 24, {16, true},
                     kFarbeGrund, "Vergrößerung: 3^0 = 1-fach"),
        lupenEintrag(Vergroessern, "Lupe_Vergroessern", Art::Knopf, kRechts, 8, kSpalte, 30, k14, kFarbePanel,
                     "× 3 vergrößern", B::Vergroessern, {Taste::Plus}),
        lupenEintrag(Verkleinern, "Lupe_Verkleinern", Art::Knopf, kRechts, 44, kSpalte, 30, k14, kFarbePanel,
                     "÷ 3 verkleinern", B::Verkleinern, {Taste::Minus}),
        lupenEintrag(Ecke, "Lupe_Ecke", Art::Knopf, kRechts, 80, kSpalte, 30, k14, kFarbePanel, "An eine Ecke",
                     B::AnEineEcke),
        lupenEintrag(WahlSchritt, "Lupe_WahlSchritt", Art::Wahl, kRechts, 124, kSpalte, 24, k14, kFarbeGrund,
                     "Schritt 0", B::Schritt),
        lupenEintrag(WahlGrenzfigur, "Lupe_WahlGrenzfigur", Art::Wahl, kRechts, 150, kSpalte, 24, k14, kFarbeGrund,
                     "Grenzfigur", B::Grenzfigur),
        lupenEintrag(Erklaerung, "Lupe_Erklaerung", Art::Erklaerung, kRechts, 184, kSpalte, 290, {13, false},
                     kFarbePanel),
        lupenEintrag(Speichern, "Lupe_Speichern", Art::Knopf, kRechts, 482, kSpalte, 30, k14, kFarbePanel,
                     "Bild speichern …", B::BildSpeichern, {Taste::S, true}),
    }};
}();

// The view saved as a file comes in the window's colours alone: the first kLupenBildDateien kinds
// of kBildDateien, PNG at 1, 2 and 4 device pixels per unit and SVG. It is as large as the
// picture, so the kinds name the same sizes.
inline constexpr std::size_t kLupenBildDateien = 4;
static_assert(kLupenSeite == kBildSeite);
static_assert([] {
    for (std::size_t i = 0; i < kLupenBildDateien; ++i) {
        if (kBildDateien[i].form != Bildform::Fenster) {
            return false;
        }
    }
    return true;
}(), "the magnifier's kinds of file must be the first of kBildDateien, in the window's colours");

constexpr const ElementEintrag& eintrag(LupenElement e)
{
    return kLupenElemente[static_cast<std::size_t>(e)];
}

static_assert(gutGeordnet(kLupenElemente), "kLupenElemente must be in the order of LupenElement");

// What an element shows after a handler: its text (for the view, its description for screen
// readers), whether a button can act, whether a choice is chosen.
struct LupenZustand {
    std::string text;
    bool aktiv = true;
    bool gewaehlt = false;

    friend bool operator==(const LupenZustand&, const LupenZustand&) = default;
};
using LupenZustaende = std::array<LupenZustand, kLupenElemente.size()>;

// The texts, each a pure function of its arguments and the separators `t`. A number, its unit
// and an "≈" before it, and the term of the dimension, are joined by no-break spaces (U+00A0),
// so that the explanation's lines never part them.
// "Vergrößerung: 3^5 = 243-fach".
std::string vergroesserungText(int stufe, const Trennzeichen& t);
// "1 m", "1/3^5 m ≈ 0,004115 m" with no-break spaces: the length 1 m / 3^k, with four
// significant digits, written as a power of ten where it is shorter than 10^-12 m.
std::string laengeText(int k, const Trennzeichen& t);
// What the view shows, in two or three sentences: for the limit figure, that it stays jagged
// at every factor and its dimension; for step `schritt`, its straight edges and from which
// factor on the view shows only straight pieces and corners; for both, the length of the piece
// of edge that the view shows as long as the main picture shows the side of the start triangle.
std::string lupenErklaerung(LupenBildart bildart, std::uint32_t schritt, int stufe, const Trennzeichen& t);

// Whether the two views give the same picture: the step matters only to LupenBildart::Schritt.
bool gleichesBild(const LupenSicht& a, const LupenSicht& b);

// The state of the magnifier: its centre, its stufe and the kind of view. It follows the
// main window's form, whose current step it shows and whose separators its texts use, and it
// never changes that form.
class Lupe final {
public:
    // `form` must outlive the Lupe.
    explicit Lupe(const TForm1& form);

    // A click at (x, y) on the main picture, shown `seite` pixels a side in the same pixels
    // as x and y, (0, 0) its top-left corner: that point of the picture becomes the centre.
    void imBildGeklickt(double x, double y, double seite);
    // A click at (x, y) on the view, shown `seite` pixels a side: the point of the picture
    // shown there becomes the centre, so that the view then shows it in its middle.
    void imAusschnittGeklickt(double x, double y, double seite);
    // Carries out `befehl` where istLupenAktion(befehl); nothing for the shell's own.
    // `geraetepixel` is the view's device pixels per view unit as it is drawn, which decides
    // which corners the limit figure's view shows (An eine Ecke).
    void ausfuehren(LupenBefehl befehl, double geraetepixel);

    // The view as lupenBild and lupenSvg take it, drawn at `geraetepixel` device pixels per
    // view unit (held at 1 and above).
    LupenSicht sicht(double geraetepixel) const;
    // What every element of kLupenElemente shows now.
    LupenZustaende zustand() const;
    // The name a save dialog suggests, without its suffix: "zackenstern-lupe-grenzfigur-3hoch5",
    // "zackenstern-lupe-schritt-6-3hoch5".
    std::string dateiname() const;

    Extended mitteX() const { return mitteX_; }
    Extended mitteY() const { return mitteY_; }
    int stufe() const { return stufe_; }
    LupenBildart bildart() const { return bildart_; }

private:
    void setzeMitte(Extended x, Extended y);

    const TForm1& form_;
    // In the picture's pixel coordinates, within the picture: 0 <= x, y <= kBildSeite.
    Extended mitteX_ = LupenSicht{}.mitteX;
    Extended mitteY_ = LupenSicht{}.mitteY;
    int stufe_ = 0; // 0 <= stufe_ <= kLupeGroessteStufe
    LupenBildart bildart_ = LupenSicht{}.bildart;
};

} // namespace zackenstern
