#include "form/VerlaufAchsen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zackenstern {
namespace {

TEST(VerlaufAchsen, RangesGrowInDoublingsAndMarksStepByOneTwoOrFive)
{
    struct Case {
        int letzterSchritt;
        int xBis;
        int xSchritt;
    };
    // The step axis: to 6 while the picture changes, then doubling, at most to step 512.
    for (const Case c : {Case{0, 6, 1}, Case{6, 6, 1}, Case{7, 12, 2}, Case{13, 24, 5}, Case{36, 48, 10},
                         Case{200, 384, 50}, Case{511, 512, 100}, Case{512, 512, 100}}) {
        EXPECT_EQ(xBisFuer(c.letzterSchritt), c.xBis) << c.letzterSchritt;
        EXPECT_EQ(schrittweite(c.xBis), c.xSchritt) << c.xBis;
    }
    struct Umfang {
        double meter;
        int dekaden;
    };
    // Decades of the perimeter: a power of two that holds it; past 64 the decade needed.
    for (const Umfang u : {Umfang{0, 1}, Umfang{3, 1}, Umfang{10, 1}, Umfang{10.5, 2}, Umfang{5e7, 8},
                           Umfang{1e65, 65}, Umfang{4.6e64, 65}}) {
        EXPECT_EQ(dekadenFuer(Extended::fromDouble(u.meter)), u.dekaden) << u.meter;
    }
}

TEST(VerlaufAchsen, MarksCarryTheUsersSeparators)
{
    const Trennzeichen deutsch{".", ","};
    EXPECT_EQ(umfangMarken(3, deutsch),
              (std::vector<AchsenMarke>{{0, "1"}, {1, "10"}, {2, "100"}, {3, "1.000"}}));
    EXPECT_EQ(umfangMarken(32, deutsch).size(), 7u); // every fifth decade

    const std::vector<AchsenMarke> flaeche = flaechenMarken(deutsch);
    ASSERT_EQ(flaeche.size(), static_cast<std::size_t>(kFlaecheObenZehntel + 1));
    EXPECT_EQ(flaeche[3], (AchsenMarke{0.3, "0,3"}));
    EXPECT_EQ(grenzText(deutsch), "2·√3/5 m² ≈ 0,6928 m²");
    EXPECT_EQ(grenzText(Trennzeichen{",", "."}), "2·√3/5 m² ≈ 0.6928 m²");
}

} // namespace
} // namespace zackenstern
