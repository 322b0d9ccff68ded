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
// table (kLupenElemente, like kElemente), and in class Lupe its state, every operation and
// every text. A shell builds the elements from the table, passes clicks and commands to the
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

// Every element of the window, in stacking order.
enum class LupenElement : std::uint8_t {
    Grund,          // the client area
    Ansicht,        // the view, kLupenSeite units a side
    Vergroesserung, // the factor: "Vergrößerung: 3^5 = 243-fach"
    Vergroessern,   // "× 3 vergrößern"
    Verkleinern,    // "÷ 3 verkleinern"
    Ecke,           // "An eine Ecke"
    WahlSchritt,    // the choice "Schritt N"
    WahlGrenzfigur, // the choice "Grenzfigur"
    Erklaerung,     // what the view shows, in two or three sentences
    Speichern,      // "Bild speichern …"
};

enum class LupenArt : std::uint8_t {
    Grund,      // the client area: filled with its colour
    Ansicht,    // the view: maroon ground, the figure in cream, as lupenBild gives it
    Text,       // a line of text, left-aligned, opaque in its colour
    Knopf,      // a push button; disabled while it cannot act
    Wahl,       // one of a group of exclusive choices (a radio button)
    Erklaerung, // a text box of several lines with word wrap, on a panel in its colour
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

struct LupenEintrag {
    LupenElement element;
    std::string_view name; // the element name: the widget's object name, the page's id
    LupenArt art;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    Schrift schrift{};
    TColor farbe = kFarbeGrund;
    std::string_view text{}; // as the window is built; Lupe::zustand() gives the texts shown
    // What a click on it does, and its key while the window is active; the client area's key
    // acts on the whole window.
    LupenBefehl befehl = LupenBefehl::Keiner;
    Kuerzel kuerzel{};
    // What a screen reader calls the window and the view, which have no text of their own;
    // the view's description is its text in Lupe::zustand(). The others are named by their text.
    std::string_view zugangsname{};
};

// The client area's size and the view's place: the view on the left with the factor below
// it, the buttons, the choice, the explanation and the save button on the right.
inline constexpr int kLupenClientBreite = 760;
inline constexpr int kLupenClientHoehe = 552;

inline constexpr std::array<LupenEintrag, 10> kLupenElemente = [] {
    using enum LupenElement;
    using A = LupenArt;
    using B = LupenBefehl;
    constexpr Schrift k14{14, false};
    constexpr int kRechts = 520; // the left edge of the right-hand column
    constexpr int kSpalte = 232; // its width
    return std::array<LupenEintrag, 10>{{
        {Grund, "Lupe", A::Grund, 0, 0, kLupenClientBreite, kLupenClientHoehe, {11, false}, kFarbeGrund, {},
         B::Schliessen, {Taste::Escape}, kLupenTitel},
        {Ansicht, "Lupe_Ansicht", A::Ansicht, 8, 8, kLupenSeite, kLupenSeite, {}, kBildGrund, {}, B::Keiner, {},
         "Lupe: Ausschnitt der Schneeflocke"},
        {Vergroesserung, "Lupe_Vergroesserung", A::Text, 8, 520, kLupenSeite, 24, {16, true}, kFarbeGrund,
         "Vergrößerung: 3^0 = 1-fach"},
        {Vergroessern, "Lupe_Vergroessern", A::Knopf, kRechts, 8, kSpalte, 30, k14, kFarbePanel, "× 3 vergrößern",
         B::Vergroessern, {Taste::Plus}},
        {Verkleinern, "Lupe_Verkleinern", A::Knopf, kRechts, 44, kSpalte, 30, k14, kFarbePanel, "÷ 3 verkleinern",
         B::Verkleinern, {Taste::Minus}},
        {Ecke, "Lupe_Ecke", A::Knopf, kRechts, 80, kSpalte, 30, k14, kFarbePanel, "An eine Ecke", B::AnEineEcke},
        {WahlSchritt, "Lupe_WahlSchritt", A::Wahl, kRechts, 124, kSpalte, 24, k14, kFarbeGrund, "Schritt 0",
         B::Schritt},
        {WahlGrenzfigur, "Lupe_WahlGrenzfigur", A::Wahl, kRechts, 150, kSpalte, 24, k14, kFarbeGrund, "Grenzfigur",
         B::Grenzfigur},
        {Erklaerung, "Lupe_Erklaerung", A::Erklaerung, kRechts, 184, kSpalte, 290, {13, false}, kFarbePanel},
        {Speichern, "Lupe_Speichern", A::Knopf, kRechts, 482, kSpalte, 30, k14, kFarbePanel, "Bild speichern …",
         B::BildSpeichern, {Taste::S, true}},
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

// The explanation's text lies this far inside the edges of its panel.
inline constexpr int kLupenErklaerungRand = 6;

constexpr const LupenEintrag& eintrag(LupenElement e)
{
    return kLupenElemente[static_cast<std::size_t>(e)];
}

static_assert(inReihenfolge(kLupenElemente, &LupenEintrag::element),
              "kLupenElemente must be in the order of LupenElement");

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
std::string lupenErklaerung(LupenAnsicht ansicht, std::uint32_t schritt, int stufe, const Trennzeichen& t);

// Whether the two views give the same picture: the step matters only to LupenAnsicht::Schritt.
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
    void inAnsichtGeklickt(double x, double y, double seite);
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
    LupenAnsicht ansicht() const { return ansicht_; }

private:
    void setzeMitte(Extended x, Extended y);

    const TForm1& form_;
    // In the picture's pixel coordinates, within the picture: 0 <= x, y <= kBildSeite.
    Extended mitteX_ = LupenSicht{}.mitteX;
    Extended mitteY_ = LupenSicht{}.mitteY;
    int stufe_ = 0; // 0 <= stufe_ <= kLupeGroessteStufe
    LupenAnsicht ansicht_ = LupenSicht{}.ansicht;
};

} // namespace zackenstern
