#pragma once

#include "form/Fenster.h"

#include <cstdint>

// The form's own words for what a user does with keys, a wheel and a pointer. A front end
// translates its platform's events into these and nothing more; the rules of what they mean
// (which key runs which entry, how a wheel turn becomes zoom steps, which press is a click)
// are here, once, and tested without a display.

namespace zackenstern {

// A key as pressed, with the modifiers held at that moment.
struct Tastendruck {
    Taste taste = Taste::Keine;
    bool strg = false;
    bool alt = false;
    bool umschalt = false;
    bool meta = false; // the system key (Windows, Command)
    friend bool operator==(const Tastendruck&, const Tastendruck&) = default;
};

// The keys that are a symbol rather than a letter, a digit or a blank: some keyboards need
// Shift to type them ("+" on a US keyboard).
constexpr bool istSymbol(Taste taste)
{
    return taste == Taste::Plus || taste == Taste::Gleich || taste == Taste::Minus;
}

// Whether `druck` is the shortcut `kuerzel`: the same key, with Ctrl exactly where the
// shortcut has it, never with Alt or the system key, and with Shift only for a symbol. So F2,
// F1 or Esc with Shift, Ctrl or Alt run nothing.
constexpr bool passt(const Kuerzel& kuerzel, const Tastendruck& druck)
{
    return kuerzel.taste != Taste::Keine && kuerzel.taste == druck.taste && kuerzel.strg == druck.strg
           && !druck.alt && !druck.meta && (!druck.umschalt || istSymbol(druck.taste));
}

// The menu entry whose shortcut, or one of whose further keys, is `druck`; null for none.
const MenueEintrag* eintragZurTaste(const Tastendruck& druck);

// What points: the kinds differ in their double click and in hovering.
enum class ZeigerArt : std::uint8_t { Maus, Stift, Finger };

// Whether the `klickzahl`-th press of a quick series (1 for a single press) is a click of its
// own: the second press of a double click performs nothing, so a double click counts as one.
// Two quick taps of a finger are taken as the platforms report them, as a double click; the
// kind is here so that a rule of the finger's own has its one place.
constexpr bool istKlick([[maybe_unused]] ZeigerArt art, int klickzahl)
{
    return klickzahl % 2 == 1;
}

// Whether a pointer of this kind lights a label it is over: a finger that touches has no hover.
constexpr bool hatSchwebe(ZeigerArt art)
{
    return art != ZeigerArt::Finger;
}

// A wheel turned with Ctrl zooms a step for each notch. A notch is 15 degrees, 120 eighths of
// a degree; a finer wheel or a touch pad sends less at a time, and the turn not yet taken as a
// step is kept for the next event, in either direction.
class Zoomrad final {
public:
    static constexpr int kAchtelProRaste = 120;

    // Adds `achtelGrad` (away from the user positive) and returns the zoom steps it completes:
    // positive for larger, negative for smaller.
    int drehen(int achtelGrad);

private:
    int rest_ = 0;
};

} // namespace zackenstern
