/*
 * Tests that the SVG of an outline holds one polygon whose points are the outline's corners, in
 * order, over a maroon square of 504 units. A small parser pulls the points out of every <polygon>
 * tag; the outline is built step by step by `Umriss` without drawing, and each step's SVG is
 * compared with its corners.
 */
#include "geometry/UmrissSvg.h"

#include "geometry/NullCanvas.h"
#include "geometry/Umriss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

// The points of every <polygon> in `svg`.
std::vector<std::vector<TPoint>> polygons(const std::string& svg)
{
    std::vector<std::vector<TPoint>> found;
    // Each search starts one past the last find, so every tag is seen once; the points must lie
    // inside the tag, before its closing '>'.
    for (std::size_t at = svg.find("<polygon "); at != std::string::npos; at = svg.find("<polygon ", at + 1)) {
        const std::size_t end = svg.find('>', at);
        const std::size_t start = svg.find("points=\"", at);
        if (start == std::string::npos || start > end) {
            ADD_FAILURE() << "a polygon without points";
            continue;
        }
        // Skips the 8 characters of `points="`; the pairs run up to the next quote.
        const std::size_t first = start + 8;
        std::istringstream pairs(svg.substr(first, svg.find('"', first) - first));
        std::vector<TPoint>& points = found.emplace_back();
        TPoint p;
        char comma = 0;
        while (pairs >> p.x >> comma >> p.y) {
            EXPECT_EQ(comma, ',');
            points.push_back(p);
        }
        // Reading stops at the first text that is not a pair "x,y", so unless the whole attribute
        // was read something in it was unreadable.
        EXPECT_TRUE(pairs.eof()) << "unreadable points";
    }
    return found;
}

// One polygon through exactly the outline's corners, in their order, on the maroon square.
TEST(UmrissSvg, OnePolygonThroughExactlyTheOutlinesCorners)
{
    NullCanvas canvas;
    Umriss umriss(canvas);
    umriss.UmrissZuruecksetzen();
    // Before any step there are no corners, so the SVG holds the background square alone.
    const std::string empty = umrissSvg(umriss.ecken(0));
    EXPECT_TRUE(polygons(empty).empty());
    EXPECT_NE(empty.find("<rect x=\"0\" y=\"0\" width=\"504\" height=\"504\" fill=\"#800000\"/>"), std::string::npos);
    EXPECT_NE(empty.find("viewBox=\"0 0 504 504\""), std::string::npos);

    for (std::uint32_t n = 1; n <= 8; ++n) {
        umriss.UmrissSchritt(n);
        const auto corners = umriss.ecken(n);
        const std::vector<std::vector<TPoint>> found = polygons(umrissSvg(corners));
        ASSERT_EQ(found.size(), 1u) << "step " << n;
        EXPECT_EQ(found[0], std::vector<TPoint>(corners.begin(), corners.end())) << "step " << n;
        // The counts grow fourfold from 3 at step 1; steps after the sixth add none, so step 8
        // still has the 3072 of step 6.
        EXPECT_EQ(found[0].size(), Umriss::eckenNachSchritt(n));
    }
    EXPECT_EQ(umriss.ecken(8).size(), 3072u);
}

} // namespace
} // namespace zackenstern
