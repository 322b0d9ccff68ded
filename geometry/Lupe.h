#pragma once

#include "numeric/Extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zackenstern {

// The magnifier: a square view of kLupenSeite x kLupenSeite units onto the snowflake's edge,
// centred on a point of the picture and magnified 3^stufe times, whose edge is computed afresh
// for what it shows.
//
// Both views start from the start triangle's corners (252, 12), (460, 372), (44, 372), not
// rounded, and apply the refinement rule: the middle third of every edge is replaced by the two
// other sides of an equilateral triangle raised outward. A piece whose bounding triangle (the
// piece's chord and the apex of the bump it would grow) misses the view is never refined; it is
// kept as its chord, so that the outline stays one closed polygon and fills correctly. A piece
// is refined no further once it is shorter than one device pixel. The work therefore depends on
// what is visible, not on the step or the factor.
//
// Coordinates are taken relative to the view's centre through the refinement, in the extended
// format, so that shared corners stay shared and no gap or jitter shows at the largest factor.
//
// At factor 1 the outline of step N <= 6 lies within 1.3 pixels of the main picture's
// (geometry/Umriss), which rounds every new corner to whole pixels and so drifts from the exact
// outline by a third of a pixel at step 2 and by 1.3 pixels at step 6.

inline constexpr int kLupenSeite = 504;
// The margin, in view units, by which the view is widened on every side before the outline is
// clipped, so that no clipped edge shows: not under antialiasing, nor under a pen of up to two
// units with mitred corners.
inline constexpr int kLupenRand = 4;

enum class LupenBildart : std::uint8_t {
    Schritt,    // the outline of step N: the rule applied N - 1 times (step 1 is the triangle)
    Grenzfigur, // the rule applied until every piece is shorter than a device pixel
};

struct LupenSicht {
    // The view's centre in the picture's pixel coordinates (x right, y down; the picture's
    // corner (0, 0) is the top-left pixel's top-left corner, so pixel centres lie at +0.5 as in
    // the main picture's drawing). A centre 2^64 or more away, or not a number, shows nothing
    // and lies outside the figure.
    Extended mitteX = 252;
    Extended mitteY = 252;
    // The factor 3^stufe, 0 <= stufe <= kLupeGroessteStufe; a value outside is held to that range.
    int stufe = 0;
    LupenBildart bildart = LupenBildart::Grenzfigur;
    // For LupenBildart::Schritt: the window's current step; 0 (after a reset) shows no outline.
    std::uint32_t schritt = 1;
    // Device pixels per view unit (the window's zoom times its device pixel ratio), >= 1.
    // A value outside [1, kLupeGroessteDichte] counts as the nearer bound, one that is not a
    // number as 1.
    double geraetepixel = 1;
};

// The largest supported stufe. A corner's offset from the centre, hundreds of pixels magnified
// 3^stufe times, carries the extended format's 64-bit significand, and so does the centre
// itself: between 256 and 512 its spacing is 2^-55 pixels. The view's corners are therefore off
// by up to about 3^stufe * 2^-55 pixels of the picture; measured against quadruple precision
// they first reach a device pixel at 3^33 with 8 device pixels per unit, 3^34 with 4 and 3^35
// with 1. At 3^31 they stay below a seventh of a device pixel (under a tenth measured), and the
// centre still moves in steps of a seventh of one.
inline constexpr int kLupeGroessteStufe = 31;
// The finest device pixels the outline is refined for; on a finer screen the pieces stay this
// size. (Refining for 8 pixels per unit shows the whole figure in 196608 pieces.)
inline constexpr double kLupeGroessteDichte = 8;

// 3^stufe for stufe >= 0 (1 below): exact up to 3^40 < 2^64, beyond rounded at each factor.
Extended lupenFaktor(int stufe);

struct LupenPunkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const LupenPunkt&, const LupenPunkt&) = default;
};

struct LupenBild {
    // The outline as one closed polygon (closed back to the first point) in view units, (0, 0)
    // the view's top-left corner and (252, 252) its centre, clipped to the view widened by a
    // margin of a few units on every side so that nothing outside shows its clipping. Filled by
    // the even-odd rule, with no pen, it is the figure as the view shows it (its pieces are
    // below a device pixel: a pen would only make the figure bolder, and drawing a pen along
    // tens of thousands of corners costs many times the fill). Empty where no outline is shown
    // (step 0), or where the view lies wholly inside or outside the figure; then `innen` tells
    // which.
    std::vector<LupenPunkt> umriss;
    // For an empty `umriss`: whether the whole view lies inside the figure.
    bool innen = false;
    // The pieces the refinement kept, each as its chord, before the clipping: the work a view
    // takes, for "points drawn per view". It depends on what the view shows, not on the factor.
    std::size_t stuecke = 0;
};

// The view `sicht` as a polygon. Deterministic: the same bits on every processor.
LupenBild lupenBild(const LupenSicht& sicht);

// The corner of the outline inside the view (for Grenzfigur: of the pieces it draws) that lies
// nearest the view's centre, in picture coordinates; std::nullopt where the view shows none.
// Centred there, the view shows the corner within a device pixel of its centre up to the
// largest factor, and every factor of 3 shows the same picture once the view holds only the
// pieces meeting there.
struct LupenEcke {
    Extended x;
    Extended y;
};
std::optional<LupenEcke> naechsteEcke(const LupenSicht& sicht);

// The view as an SVG document: viewBox "0 0 504 504", the maroon square and the cream polygon
// of lupenBild in the window's colours, filled by the even-odd rule and without a pen (the
// widened view as the polygon where the view lies wholly inside), numbers as lupenZahl writes
// them, UTF-8. The same bytes on every processor.
std::string lupenSvg(const LupenSicht& sicht);
// The device pixels per view unit of the view a front end saves as SVG: one, whatever the
// screen, so that the same view gives the same bytes in the window, the page and the driver.
inline constexpr double kLupenSvgGeraetepixel = 1;

// A view coordinate as lupenSvg writes it: the nearest multiple of 1/1000 (ties to even),
// with a full stop and exactly three decimals, a minus sign only before a nonzero value
// ("-0.250", "504.000", "0.000"). |v| < 2^53 / 1000.
std::string lupenZahl(double v);

} // namespace zackenstern
