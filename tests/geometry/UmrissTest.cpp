/*
 * Tests for the outline that `Umriss` refines step by step in a fixed buffer and draws onto a
 * canvas. A recording canvas logs each drawing call, so the tests check what a reset paints, which
 * corners each step leaves at the front of the buffer and that the rest of the buffer repeats the
 * top corner. Geometric checks follow: the signed area and bounds, no vertical edges up to step 5,
 * no outline touching itself, nothing changing after step six, starting over after a reset, and no
 * allocation during steps.
 */
#include "geometry/Umriss.h"

#include "geometry/NullCanvas.h"
#include "tests/AllocationCounter.h"
#include "tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zackenstern {
namespace {

using testing::RecordingCanvas;

// The first corner of every outline; every entry of the buffer past the current corners holds it
// too.
constexpr TPoint kTop{252, 12};

class UmrissTest : public ::testing::Test {
protected:
    // Every test starts from a reset, so the log begins with the background's calls.
    void SetUp() override { umriss.UmrissZuruecksetzen(); }

    // Runs steps 1 to n in order, as the tests expect steps to come, and remembers n for
    // `corners()`.
    void stepTo(std::uint32_t n)
    {
        for (std::uint32_t i = 1; i <= n; ++i) {
            umriss.UmrissSchritt(i);
        }
        step_ = n;
    }

    std::vector<TPoint> corners() const
    {
        const auto& e = umriss.Eckpunkte();
        // Only the first `eckenNachSchritt(step())` entries are corners; the tail is left out.
        return {e.begin(), e.begin() + static_cast<std::ptrdiff_t>(Umriss::eckenNachSchritt(step()))};
    }
    std::uint32_t step() const { return step_; }

    RecordingCanvas canvas;
    Umriss umriss{canvas};
    std::uint32_t step_ = 0;
};

// Twice the signed area of the closed path; positive when it runs clockwise on the screen.
std::int64_t doubledArea(const std::vector<TPoint>& p)
{
    // Shoelace sum; for step 1's triangle (252, 12), (460, 372), (44, 372) it gives 88224 + 154752
    // - 93216 = 149760, twice 74880. As y grows downward on the screen, a clockwise path gives a
    // positive sum.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TPoint a = p[i];
        const TPoint b = p[(i + 1) % p.size()];
        sum += std::int64_t{a.x} * b.y - std::int64_t{b.x} * a.y;
    }
    return sum;
}

int orientation(TPoint a, TPoint b, TPoint c)
{
    // Sign of the cross product of ab and ac: 1 or -1 for c on either side of the line through a
    // and b, 0 when the three are collinear.
    const std::int64_t v = std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
    return (v > 0) - (v < 0);
}

bool onSegment(TPoint a, TPoint b, TPoint p)
{
    // Only a bounding-box test, so it tells whether p lies on the segment just when p is already
    // known to be collinear with it.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
        && p.y <= std::max(a.y, b.y);
}

// Whether the closed segments ab and cd share a point.
bool touch(TPoint a, TPoint b, TPoint c, TPoint d)
{
    const int o1 = orientation(a, b, c), o2 = orientation(a, b, d);
    const int o3 = orientation(c, d, a), o4 = orientation(c, d, b);
    // The segments cross when each one's end points lie on different sides of the other; the
    // collinear cases below catch touching end points and overlaps.
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d))
        || (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

TEST_F(UmrissTest, ResetPaintsMaroonThenSetsTheCreamPenAndFillsTheBuffer)
{
    // The background is painted first, then the pen and fill are set for the outline; no outline
    // is drawn before the first step.
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"fill 0x000080", "pen 0x000080", "width 1",
                                                    "rectangle 0 0 504 504", "pen 0xF0FBFF",
                                                    "fill 0xF0FBFF"}));
    for (const TPoint& p : umriss.Eckpunkte()) {
        ASSERT_EQ(p, kTop);
    }
}

struct CornerCase {
    std::uint32_t step;
    std::size_t first; // index of the first expected entry
    std::vector<TPoint> entries;
};

class UmrissCorners : public UmrissTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(UmrissCorners, MatchTheListedEntries)
{
    // Steps to the case's step and compares the listed entries from index `first`; entries not
    // listed are not checked.
    const CornerCase& c = GetParam();
    stepTo(c.step);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(umriss.Eckpunkte()[c.first + i], c.entries[i]) << "entry " << c.first + i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UmrissCorners,
    ::testing::Values(
        CornerCase{1, 0, {{252, 12}, {460, 372}, {44, 372}, {252, 12}}},
        CornerCase{2, 0, {{252, 12}, {321, 132}, {460, 132}, {391, 252}, {460, 372}, {321, 372},
                          {252, 492}, {183, 372}, {44, 372}, {113, 252}, {44, 132}, {183, 132}}},
        CornerCase{3, 0, {{252, 12}, {275, 52}, {321, 52}, {298, 92}, {321, 132}, {367, 132},
                          {391, 92}, {414, 132}, {460, 132}, {437, 172}, {460, 212}, {414, 212},
                          {391, 252}, {414, 292}, {460, 292}, {437, 332}}},
        // Entry 42 is not the mirror image of entry 6: both apexes come from Round(139 / 2).
        CornerCase{3, 40, {{44, 132}, {90, 132}, {114, 92}, {137, 132}, {183, 132}, {206, 92},
                           {183, 52}, {229, 52}}},
        // Entry 6 comes from Round(5 / 2) = 2; halves away from zero would give (258, 15).
        CornerCase{6, 0, {{252, 12}, {253, 13}, {255, 13}, {254, 15}, {255, 16}, {257, 16},
                          {257, 15}, {258, 16}, {260, 16}}}));

TEST_F(UmrissTest, EachStepHasItsCornersThenTheTailAndEncloses)
{
    struct Expected {
        std::size_t corners;
        std::int64_t area;
        int maxY;
    };
    // Each step quadruples the corners; from step 2 on the outline reaches down to y = 492.
    const Expected expected[] = {{3, 74880, 372},    {12, 99840, 492},  {48, 110960, 492},
                                 {192, 116012, 492}, {768, 118192, 492}, {3072, 119116, 492}};
    for (std::uint32_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        umriss.UmrissSchritt(n);
        step_ = n;
        const Expected& e = expected[n - 1];
        ASSERT_EQ(Umriss::eckenNachSchritt(n), e.corners);
        // Every entry past the corners must still be the top corner.
        for (std::size_t i = e.corners; i < Umriss::kEintraege; ++i) {
            ASSERT_EQ(umriss.Eckpunkte()[i], kTop) << "tail entry " << i;
        }
        const std::vector<TPoint> c = corners();
        EXPECT_EQ(c.front(), kTop);
        EXPECT_EQ(doubledArea(c), 2 * e.area); // positive: clockwise on the screen
        for (std::size_t i = 0; i < c.size(); ++i) {
            const TPoint p = c[i];
            EXPECT_TRUE(p.x >= 44 && p.x <= 460 && p.y >= 12 && p.y <= e.maxY) << "corner " << i;
            EXPECT_NE(p, c[(i + 1) % c.size()]) << "corner " << i << " repeats";
        }
        // The drawn polygon is the whole buffer.
        ASSERT_EQ(canvas.log.back(), "polygon 3601");
        EXPECT_TRUE(std::equal(canvas.lastPolygon.begin(), canvas.lastPolygon.end(),
                               umriss.Eckpunkte().begin()));
    }
}

TEST_F(UmrissTest, RefinedOutlinesHaveNoVerticalEdgeAndNoOutlineTouchesItself)
{
    for (std::uint32_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        umriss.UmrissSchritt(n);
        step_ = n;
        const std::vector<TPoint> c = corners();
        const std::size_t m = c.size();
        for (std::size_t i = 0; i < m; ++i) {
            const TPoint a = c[i], b = c[(i + 1) % m];
            // Only up to step 5; step 6's rounded corners are not held to this.
            if (n <= 5) {
                ASSERT_NE(a.x, b.x) << "vertical edge at " << i;
            }
            // Compare with every edge that shares no corner with this one.
            for (std::size_t j = i + 2; j < m; ++j) {
                if (i == 0 && j == m - 1) {
                    continue;
                }
                ASSERT_FALSE(touch(a, b, c[j], c[(j + 1) % m])) << "edges " << i << " and " << j;
            }
        }
    }
}

TEST_F(UmrissTest, StepsAfterSixChangeNothingAndDrawNothing)
{
    stepTo(6);
    const Umriss::Puffer after6 = umriss.Eckpunkte();
    const std::size_t calls = canvas.log.size();
    // Steps 7 to 40 are called with no reset in between; the buffer and the log must stay as step
    // 6 left them.
    for (std::uint32_t n = 7; n <= 40; ++n) {
        umriss.UmrissSchritt(n);
    }
    EXPECT_EQ(umriss.Eckpunkte(), after6);
    EXPECT_EQ(canvas.log.size(), calls);
}

TEST_F(UmrissTest, ResetAfterAnyStepStartsOver)
{
    for (std::uint32_t last = 1; last <= 7; ++last) {
        stepTo(last);
        canvas.log.clear();
        umriss.UmrissZuruecksetzen();
        // The background is the fourth call after a reset, after fill, pen and width.
        EXPECT_EQ(canvas.log[3], "rectangle 0 0 504 504");
        umriss.UmrissSchritt(1);
        // Step 1 rebuilds the triangle, and entry 3 is tail again, whatever step came before the
        // reset.
        EXPECT_EQ(umriss.Eckpunkte()[1], (TPoint{460, 372}));
        EXPECT_EQ(umriss.Eckpunkte()[3], kTop);
        umriss.UmrissZuruecksetzen();
    }
}

TEST(UmrissAllocation, AStepAllocatesNothing)
{
    NullCanvas canvas;
    Umriss umriss(canvas);
    umriss.UmrissZuruecksetzen();
    // Counting starts after the first reset, so 36 steps and a further reset must allocate
    // nothing.
    const std::size_t before = testing::allocationCount();
    for (std::uint32_t n = 1; n <= 36; ++n) {
        umriss.UmrissSchritt(n);
    }
    umriss.UmrissZuruecksetzen();
    EXPECT_EQ(testing::allocationCount(), before);
}

} // namespace
} // namespace zackenstern
