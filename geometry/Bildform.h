#pragma once

#include "geometry/TColor.h"

#include <optional>

namespace zackenstern {

// How a picture that leaves the window (a file, a printed or saved worksheet) shows the figure:
// in the window's colours, cream on maroon, or as its outline alone, black on white, which saves
// ink and leaves the figure to colour in.
enum class Bildform { Fenster, Umriss };

// The outline form: the figure's closed outline in kUmrissLinie on kUmrissGrund, nothing filled.
inline constexpr TColor kUmrissLinie = 0x000000;
inline constexpr TColor kUmrissGrund = 0xFFFFFF;
// The line's width in pixels of the kBildSeite picture; it scales with the picture.
inline constexpr int kUmrissBreite = 1;

// How a form draws the picture: the square in `grund`, then the figure filled in `fuellung`
// (none in the outline form) and outlined in `linie`, `linienbreite` pixels of the kBildSeite
// picture wide. The window's colours are the picture's own, as the window draws it.
struct BildformFarben {
    TColor grund;
    std::optional<TColor> fuellung;
    TColor linie;
    int linienbreite;
};

constexpr BildformFarben bildformFarben(Bildform form)
{
    if (form == Bildform::Umriss) {
        return {kUmrissGrund, std::nullopt, kUmrissLinie, kUmrissBreite};
    }
    return {clMaroon, clCream, clCream, 1};
}

} // namespace zackenstern
