/*
 * Tests for the raster that draws the picture in device pixels, with `ratio` device pixels to a
 * logical unit. Small shapes are drawn onto a fresh raster and a window of its pixels is compared,
 * as a character map, against a drawing of the expected pixels. Wide pens are checked at mitred
 * corners and, over a whole outline built by `Umriss`, against the exact distance of each pixel
 * centre to the stroke. A last test checks that a raster covered in one colour keeps no pixels
 * until a second colour appears.
 */
#include "geometry/Raster.h"

#include "geometry/NullCanvas.h"
#include "geometry/Umriss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zackenstern {
namespace {

// As a TColor, with red in the low byte, so a raster pixel of this colour reads 0x00FF00 and the
// pen below reads 0xFF0000.
constexpr TColor kFuellung = 0x00FF00; // green
constexpr TColor kStift = 0x0000FF;    // red

// The device pixels of the `wie` (as many columns as its first line, as many rows as lines)
// from (x0, y0), a line per row: '.' still black (a new raster's colour), 'f' the fill colour,
// 'P' the pen colour.
std::string ausschnitt(const Raster& raster, int x0, int y0, std::string_view wie)
{
    // The window is as wide as the text up to its first line break and has one row per line break,
    // so `wie` must end each row, the last included, with '\n'.
    const auto breite = static_cast<int>(wie.find('\n'));
    const auto hoehe = static_cast<int>(std::count(wie.begin(), wie.end(), '\n'));
    std::string text;
    for (int y = y0; y < y0 + hoehe; ++y) {
        for (int x = x0; x < x0 + breite; ++x) {
            // The mask drops the alpha byte; any colour other than the three known ones becomes
            // '?', so a stray colour always fails the comparison.
            const std::uint32_t wort = raster.pixels()[static_cast<std::size_t>(y * raster.seite() + x)] & 0xFFFFFF;
            text += wort == 0xFF0000 ? 'P' : wort == 0x00FF00 ? 'f' : wort == 0 ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

// Captures the corners and the fill by value, so the returned drawing can be run later and on more
// than one raster; the pen is always `kStift`.
std::function<void(Raster&)> polygon(std::vector<TPoint> ecken, TColor fuellung = kFuellung)
{
    return [ecken, fuellung](Raster& r) {
        r.setFillColor(fuellung);
        r.setPenColor(kStift);
        r.polygon(ecken);
    };
}

// At ratio 1 a logical unit is one device pixel, so the drawings below are read off directly in
// logical coordinates.
TEST(Raster, SmallShapesCoverThePixelsTheRulesGive)
{
    const struct {
        const char* was;
        double ratio;
        std::function<void(Raster&)> zeichnen;
        const char* pixel;
    } faelle[] = {
        {"a rectangle: its pixels, the border as wide as the pen", 1,
         [](Raster& r) {
             r.setFillColor(kFuellung);
             r.setPenColor(kStift);
             // The right and bottom coordinates are excluded: columns 1 to 5 and rows 1 to 4 are
             // covered, not up to 6 and 5.
             r.rectangle(1, 1, 6, 5);
         },
         "......\n"
         ".PPPPP\n"
         ".PfffP\n"
         ".PfffP\n"
         ".PPPPP\n"
         "......\n"},
        {"a rectangle between pixel centres: a centre on its top or left border is outside, on its "
         "bottom or right border inside",
         1.25,
         [](Raster& r) {
             r.setFillColor(kFuellung);
             r.setPenColor(kStift);
             r.rectangle(2, 2, 8, 6); // device pixels 2.5 .. 10 and 2.5 .. 7.5, the inside 3.75 .. 8.75, 3.75 .. 6.25
         },
         "...........\n"
         "...........\n"
         "...........\n"
         "...PPPPPPP.\n"
         "...PfffffP.\n"
         "...PfffffP.\n"
         "...PPPPPPP.\n"
         "...PPPPPPP.\n"
         "...........\n"},
        {"a square polygon: the fill's pixels, and the thin pen right of and below its edges", 1,
         polygon({{2, 2}, {8, 2}, {8, 6}, {2, 6}}),
         ".........\n"
         ".........\n"
         "..PPPPPPP\n"
         "..PfffffP\n"
         "..PfffffP\n"
         "..PfffffP\n"
         "..PPPPPPP\n"
         ".........\n"},
        {"a thin pen on slanted edges: one pixel a column (row), and every corner", 1,
         polygon({{1, 1}, {9, 3}, {1, 9}}, 0x000000),
         "..........\n"
         ".PPPP.....\n"
         ".P...PPPP.\n"
         ".P......PP\n"
         ".P....PP..\n"
         ".P...P....\n"
         ".P..P.....\n"
         ".PPP......\n"
         ".P........\n"
         ".P........\n"},
        {"a thin line through pixel centres: a point on a border goes to the pixel below, on an "
         "edge falling to the right to the pixel above, so mirrored edges give mirrored pixels",
         1,
         [](Raster& r) {
             r.setPenColor(kStift);
             const TPoint ecken[] = {{1, 1}, {5, 3}, {1, 5}};
             // Draws the corners as a closed, thin line through the pixel centres without filling.
             r.linieDurchMitten(ecken);
         },
         ".......\n"
         ".PP....\n"
         ".P.PP..\n"
         ".P...P.\n"
         ".P.PP..\n"
         ".PP....\n"
         ".......\n"},
        {"a pen of odd width: the centres on the stroke's left and upper side are outside, on its "
         "right and lower side inside",
         3, polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}}),
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         ".....PPPPPPPPP.\n"
         ".....PPPPPPPPP.\n"
         ".....PPPPPPPPP.\n"
         ".....PPPfffPPP.\n"
         ".....PPPfffPPP.\n"
         ".....PPPfffPPP.\n"
         ".....PPPPPPPPP.\n"
         ".....PPPPPPPPP.\n"
         ".....PPPPPPPPP.\n"
         "...............\n"},
    };
    // Each case starts on a new, black raster, and only the window that its drawing spans is
    // compared.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Raster raster(f.ratio);
        f.zeichnen(raster);
        EXPECT_EQ(ausschnitt(raster, 0, 0, f.pixel), f.pixel);
    }
}

// The corner of a wide pen (4 device pixels) at a tip: the mitre up to a turn of about 152
// degrees, beyond that the outer sides extended by twice the pen's width and cut straight.
TEST(Raster, AWidePensCornersAreMitredUpToTheLimit)
{
    const struct {
        const char* was;
        std::vector<TPoint> ecken;
        int x0;
        int y0;
        const char* spitze;
    } faelle[] = {
        {"a turn of 127 degrees, mitred: the tip 4.5 pixels above the corner at (12, 12)",
         {{1, 7}, {3, 3}, {5, 7}}, 8, 6,
         ".........\n"
         ".........\n"
         ".........\n"
         "...PP....\n"
         "...PP....\n"
         "..PPPP...\n"
         "..PPPP...\n"
         ".PPPPPP..\n"
         ".PPPPPP..\n"
         "PPPPPPPP.\n"},
        {"a turn of 166 degrees, cut 8 pixels above the corner at (8, 24)",
         {{1, 14}, {2, 6}, {3, 14}}, 3, 14,
         "...........\n"
         "...........\n"
         "....PP.....\n"
         "....PP.....\n"
         "....PP.....\n"
         "....PP.....\n"
         "...PPPP....\n"
         "...PPPP....\n"
         "...PPPP....\n"
         "...PPPP....\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // At ratio 4 the pen is 4 device pixels wide; `x0` and `y0` place the compared window over
        // the tip.
        Raster raster(4);
        // A black fill keeps the inside looking like the untouched background, so only the pen
        // shows.
        polygon(f.ecken, 0x000000)(raster);
        EXPECT_EQ(ausschnitt(raster, f.x0, f.y0, f.spitze), f.spitze);
    }
}

// Distance from (px, py) to the segment from a to b: the projection parameter `t` is clamped to 0
// .. 1, so past either end the distance is to that end point.
double abstandZurStrecke(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Drawn from many pieces, a wide pen still covers every pixel whose centre lies within its
// stroke, and nothing away from it but the mitres at the corners.
TEST(Raster, AWidePenCoversItsStrokeWithoutGaps)
{
    // The outline's corners are built without drawing anything; only the raster below draws them.
    NullCanvas keinBild;
    Umriss umriss(keinBild);
    umriss.UmrissZuruecksetzen();
    for (std::uint32_t n = 1; n <= 3; ++n) {
        umriss.UmrissSchritt(n);
    }
    const std::span<const TPoint> ecken = umriss.ecken(3);
    for (const double ratio : {1.25, 4.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        Raster bild(ratio);
        bild.setPenColor(kStift);
        bild.linieDurchMitten(ecken);
        // The pen is `ratio` device pixels wide, so a pixel belongs to the stroke when its centre
        // lies within half of that from an edge.
        const double halb = ratio / 2;
        const int seite = bild.seite();
        // Pixels outside every edge's band keep 1e9, so they never count as gaps, and a pen pixel
        // there always counts as a stray.
        std::vector<double> naechsteKante(static_cast<std::size_t>(seite * seite), 1e9);
        std::vector<double> naechsteEcke(static_cast<std::size_t>(seite * seite), 1e9);
        for (std::size_t i = 0; i < ecken.size(); ++i) {
            const TPoint a = ecken[i];
            const TPoint b = ecken[(i + 1) % ecken.size()];
            // A logical point maps to the device centre (x + 0.5) * ratio; at ratio 4 the point
            // (3, 3) lies at (14, 14).
            const double ax = (a.x + 0.5) * ratio;
            const double ay = (a.y + 0.5) * ratio;
            const double bx = (b.x + 0.5) * ratio;
            const double by = (b.y + 0.5) * ratio;
            // The band of three pen widths around each edge's bounding box is wider than the 2.1
            // pen widths allowed to mitres below.
            const double rand = 3 * ratio;
            const int y0 = std::max(0, static_cast<int>(std::min(ay, by) - rand));
            const int y1 = std::min(seite, static_cast<int>(std::max(ay, by) + rand));
            const int x0 = std::max(0, static_cast<int>(std::min(ax, bx) - rand));
            const int x1 = std::min(seite, static_cast<int>(std::max(ax, bx) + rand));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::size_t k = static_cast<std::size_t>(y * seite + x);
                    naechsteKante[k] = std::min(naechsteKante[k], abstandZurStrecke(x + 0.5, y + 0.5, ax, ay, bx, by));
                    naechsteEcke[k] = std::min(naechsteEcke[k], std::hypot(x + 0.5 - ax, y + 0.5 - ay));
                }
            }
        }
        int luecken = 0;
        int streuner = 0;
        int linie = 0;
        for (std::size_t k = 0; k < naechsteKante.size(); ++k) {
            const bool stift = (bild.pixels()[k] & 0xFFFFFF) == 0xFF0000;
            linie += stift ? 1 : 0;
            // A gap is a pixel the pen missed although its centre is inside the stroke; 1e-9 keeps
            // centres exactly on the border out of both counts.
            luecken += !stift && naechsteKante[k] < halb - 1e-9 ? 1 : 0;
            // Pen pixels outside the stroke are allowed only within 2.1 pen widths of a corner,
            // where the mitres and their cut at twice the pen's width lie.
            streuner += stift && naechsteKante[k] > halb + 1e-9 && naechsteEcke[k] > 2.1 * 2 * halb ? 1 : 0;
        }
        // Without this a raster that drew nothing would pass both other checks.
        EXPECT_GT(linie, 0);
        EXPECT_EQ(luecken, 0);
        EXPECT_EQ(streuner, 0);
    }
}

// The lazy raster: one colour without pixels until something else is drawn.
TEST(Raster, HoldsNoPixelsWhileItIsOneColour)
{
    Raster raster(2);
    EXPECT_EQ(raster.einfarbig(), TColor{0});
    raster.setFillColor(kFuellung);
    raster.setPenColor(kFuellung);
    // The rectangle overhangs the raster on every side and pen and fill share one colour, so the
    // whole raster becomes that colour and still needs no pixels.
    raster.rectangle(-1, 0, kBildSeite, kBildSeite + 3);
    EXPECT_EQ(raster.einfarbig(), kFuellung);
    raster.setPenColor(kStift);
    // A border of the pen colour leaves the raster two-coloured, so it must now hold its pixels.
    raster.rectangle(0, 0, kBildSeite, kBildSeite); // a border of another colour
    EXPECT_EQ(raster.einfarbig(), std::nullopt);
    // At ratio 2 the pen is 2 device pixels wide: pixel 0 lies on the border, pixel (2, 2) just
    // inside it in the fill.
    EXPECT_EQ(raster.pixels().size(), std::size_t{1008 * 1008});
    EXPECT_EQ(raster.pixels()[0], 0xFFFF0000u);
    EXPECT_EQ(raster.pixels()[1008 * 2 + 2], 0xFF00FF00u);
    // The count the test expects for the two rectangles drawn.
    EXPECT_EQ(raster.changes(), 2u);
}

} // namespace
} // namespace zackenstern
