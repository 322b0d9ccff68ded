#include "form/VerlaufAchsen.h"

#include "statistics/Kennzahlen.h"
#include "statistics/Zahltext.h"

#include <gtest/gtest.h>

#include <cstdint>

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
    EXPECT_EQ(grenzText(deutsch), "Grenzwert der Gesamt-Fläche ≈ 0,6654 m²");
    EXPECT_EQ(grenzText(Trennzeichen{",", "."}), "Grenzwert der Gesamt-Fläche ≈ 0.6654 m²");
}

// The perimeter's marks are written out in one form from 1 m to the last step's 10^60 m: no
// exponent where a number format would switch to one.
TEST(VerlaufAchsen, PerimeterMarksAreWrittenOutWithTheThousandsSeparator)
{
    struct Case {
        int exponent;
        Trennzeichen trennzeichen;
        const char* text;
    };
    const Trennzeichen deutsch{".", ","};
    const Case cases[] = {
        {0, deutsch, "1"},
        {2, deutsch, "100"},
        {3, deutsch, "1.000"},
        {4, deutsch, "10.000"},
        {5, deutsch, "100.000"},
        {7, deutsch, "10.000.000"},
        {4, Trennzeichen{",", "."}, "10,000"},
        {4, Trennzeichen{"", ","}, "10000"},
        {4, Trennzeichen{"\u202F", ","}, "10\u202F000"},
        {20, deutsch, "100.000.000.000.000.000.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zehnerpotenzText(c.exponent, c.trennzeichen), c.text) << c.exponent;
    }
    // 10^60 m at the last step, past where a number text of 18 digits takes an exponent.
    const std::vector<AchsenMarke> letzte = umfangMarken(dekadenFuer(Extended::pow10(64) / 2), deutsch);
    EXPECT_EQ(letzte.back(), (AchsenMarke{60, zehnerpotenzText(60, deutsch)}));
    EXPECT_EQ(letzte.back().text.size(), 1u + 60 + 20);
}

// The reference line is where the figures' total area levels off: the total of every step from
// the first on which a step leaves it unchanged, not the snowflake's exact limit 2·√3/5.
TEST(VerlaufAchsen, LimitIsTheTotalTheStepsLevelOffAt)
{
    Kennzahlen kennzahlen;
    Wertanzeigen texte;
    kennzahlen.KennzahlenZuruecksetzen(texte);
    std::uint32_t ab = 0; // the first step whose total equals the limit
    for (std::uint32_t n = 1; n <= Kennzahlen::kLetzterSchritt; ++n) {
        kennzahlen.KennzahlenSchritt(n, texte);
        if (kennzahlen.GesamtFlaeche() == grenzflaeche()) {
            ab = ab == 0 ? n : ab;
        } else {
            EXPECT_EQ(ab, 0u) << "the total leaves the limit again at step " << n;
        }
    }
    EXPECT_GE(ab, 27u);
    EXPECT_LE(ab, 33u);
    EXPECT_EQ(Zahltext(grenzflaeche(), 16, 15, Trennzeichen{".", ","}), "0,665435874563070");
}

} // namespace
} // namespace zackenstern
