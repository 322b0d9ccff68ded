#pragma once

#include "geometry/TColor.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zackenstern {

// How a picture that leaves the window (a file, a printed or saved worksheet) shows the figure:
// in the window's colours, cream on maroon, or as its outline alone, black on white, which saves
// ink and leaves the figure to colour in.
enum class Bildform { Fenster, Umriss };

// How a form draws the picture: the square in `grund`, then the figure filled in `fuellung`
// (none in the outline form) and outlined in `linie`, `linienbreite` pixels of the kBildSeite
// picture wide (it scales with the picture).
struct BildformFarben {
    Bildform form;
    TColor grund;
    std::optional<TColor> fuellung;
    TColor linie;
    int linienbreite;
};

// The picture's colours, for every form; the only place they are written. The window's form is
// the picture's own: the window, the magnifier, the chart's area series and the page's theme
// take their maroon and cream from it.
inline constexpr std::array<BildformFarben, 2> kBildformFarben{{
    {Bildform::Fenster, clMaroon, clCream, clCream, 1},
    {Bildform::Umriss, 0xFFFFFF, std::nullopt, 0x000000, 1},
}};
static_assert(kBildformFarben[static_cast<std::size_t>(Bildform::Umriss)].form == Bildform::Umriss,
              "kBildformFarben must be in the order of Bildform");

constexpr const BildformFarben& bildformFarben(Bildform form)
{
    return kBildformFarben[static_cast<std::size_t>(form)];
}

// The picture's ground and figure as the window shows them.
inline constexpr TColor kBildGrund = bildformFarben(Bildform::Fenster).grund;
inline constexpr TColor kBildFigur = *bildformFarben(Bildform::Fenster).fuellung;

} // namespace zackenstern
