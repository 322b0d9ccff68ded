#pragma once

#include "geometry/Canvas.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zackenstern {

// The picture's pixels: kBildSeite x kBildSeite pixels of the picture held at `ratio` > 0 device
// pixels per pixel (1.25 on a desktop at 125 %, 4 for a PNG at 4x). The window and the driver
// draw through it, and every shell's PNG files of the picture, the web page's too, so these make
// the same pixels, and every PNG file the same bytes, on every processor.
//
// Pixel rules. A point (x, y) of the picture lies at (x * ratio, y * ratio) in device pixels,
// where (0, 0) is the top-left corner of the top-left device pixel and (i + 0.5, j + 0.5) is the
// centre of device pixel (i, j). Every shape is a region that covers the device pixels whose
// centre lies inside it, a centre on its border counting as inside when the region lies to its
// left, or, on a horizontal stretch of border, above it: as if the centre sat an infinitesimal
// step left and an even smaller one up. So two regions that share a border never both cover a
// pixel on it, and none is lost between them. The shapes:
// - A polygon's fill: the region its edges enclose by the even-odd rule.
// - A pen wider than one device pixel: its stroke, the points within half its width of an edge,
//   and at each corner the mitre between the two edges' strokes. Where the outer sides of the
//   strokes would meet more than twice the pen's width beyond their ends (a turn of more than
//   152 degrees, or straight back), each is extended by twice the pen's width and the ends are
//   joined straight.
// - A pen at most one device pixel wide (width 0 included), a thin line: for each edge at most
//   45 degrees from horizontal the band between its copies moved half a pixel up and down, for
//   each steeper edge the band between its copies moved half a pixel left and right, each band
//   ending square at the edge's ends; so an edge takes one pixel on each column (row) whose
//   centre lies past its left (upper) end and not past its right (lower) end. And the pixel of
//   each corner, a corner on a pixel's border belonging to the pixel after it, so that the
//   line passes through every corner.
// Edges of length 0 are left out of a pen's line. Only +, -, *, / and the square root of
// doubles are used, each rounded exactly as IEEE 754 requires, so every processor makes the
// same pixels. Where the points are exact in doubles (points of the picture at the ratios 1,
// 1.25, 1.5, 2, 3, 4), so is every decision on the border of a fill, of a thin line and of the
// stroke of a horizontal or vertical edge.
//
// A new raster is black. While it is one colour (black, or a rectangle over all of it in one
// colour) it holds no pixels: they are made, 4 bytes each, when something else is drawn or when
// pixels() is first asked for, and kept from then on.
class Raster final : public Canvas {
public:
    explicit Raster(double ratio = 1.0);

    void setFillColor(TColor color) override { fill_ = color; }
    void setPenColor(TColor color) override { pen_ = color; }
    void setPenWidth(int width) override { penWidth_ = width; }
    // Paints the device pixels that the rectangle from (x1, y1) to (x2, y2) covers; at ratio 1
    // exactly the pixels with x1 <= x < x2 and y1 <= y < y2.
    void rectangle(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const TPoint> points) override;

    // Draws the closed path through the centres of the pixels `ecken` with the pen alone,
    // filling nothing: the figure's outline as a line.
    void linieDurchMitten(std::span<const TPoint> ecken);

    double ratio() const { return ratio_; }
    // Device pixels a side: kBildSeite x ratio, rounded to the nearest integer.
    int seite() const { return seite_; }
    // The colour of every pixel while the raster is one colour and holds no pixels.
    std::optional<TColor> einfarbig() const { return einfarbig_; }
    // The pixels, made here if they were not made yet: seite() rows of seite() words from the
    // top, each 0xFFRRGGBB (the top byte always 0xFF), the layout a shell can show as it is. The
    // storage stays where it is for the raster's life.
    std::span<const std::uint32_t> pixels() const;
    // The pixels moved out, for a raster that is drawn once and then handed on whole; the
    // raster is left without them and is only to be destroyed.
    std::vector<std::uint32_t> pixelsNehmen() &&;
    // Counts the rectangles and polygons drawn so far, so that a view can tell whether the
    // picture changed since it last showed it.
    std::uint64_t changes() const { return changes_; }

    // A device point; see the pixel rules.
    struct Punkt {
        double x = 0;
        double y = 0;
    };

private:
    std::vector<std::uint32_t>& speicher() const;
    // The path through `punkte` scaled by `massstab` (device pixels per unit), closed, drawn with
    // the pen; the points' units are picture pixels (massstab = ratio) or half pixels.
    void linie(std::span<const TPoint> punkte, double massstab);
    void fuellen(std::span<const Punkt> ecken, std::uint32_t wort);
    // The thin line's pixels of the edge from a to b, and the pixel of its corner a.
    void duenneLinie(Punkt a, Punkt b, std::uint32_t wort);

    double ratio_;
    int seite_;
    mutable std::optional<TColor> einfarbig_;
    mutable std::vector<std::uint32_t> pixels_;
    TColor fill_ = 0;
    TColor pen_ = 0;
    int penWidth_ = 1;
    std::uint64_t changes_ = 0;

    // Reused between polygons, so that a polygon of the same size allocates nothing.
    struct Kante {
        Punkt oben;
        Punkt unten;
        int ersteZeile = 0;
        int letzteZeile = 0;
    };
    std::vector<Kante> kanten_;
    std::vector<std::uint32_t> aktiv_;
    std::vector<double> schnitte_;
    std::vector<Punkt> punkte_;
    std::vector<Punkt> versaetze_;
    std::vector<TPoint> weg_;
    std::vector<TPoint> mitten_;
};

} // namespace zackenstern
