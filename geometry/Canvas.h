#pragma once

#include "geometry/TColor.h"
#include "geometry/TPoint.h"

#include <span>

namespace zackenstern {

// The picture is a square of this many pixels a side; (0, 0) is its top-left pixel.
inline constexpr int kBildSeite = 504;

// The drawing surface of the picture. Its drawing state (fill colour, pen colour, pen width)
// persists between calls until it is set again. Implemented over a real raster by the shell
// and recorded by tests.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFillColor(TColor color) = 0;
    virtual void setPenColor(TColor color) = 0;
    // Width in pixels, >= 1, of the solid pen.
    virtual void setPenWidth(int width) = 0;

    // Paints exactly the pixels with x1 <= x < x2 and y1 <= y < y2: a border as wide as the pen
    // in the pen colour, the inside in the fill colour.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;

    // Fills the region enclosed by the closed path through `points` (last joined back to the
    // first) by the even-odd rule, then draws the path with the pen. Never antialiased.
    virtual void polygon(std::span<const TPoint> points) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};

} // namespace zackenstern
