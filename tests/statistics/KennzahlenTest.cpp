/*
 * Tests the figures and label texts that Kennzahlen produces step by step. These are the triangle
 * counts, areas and perimeters with their units, the switch to mm², km and number words, the
 * exactness of the counts as powers of four, and the effect of changing separators. The fixture
 * sets German separators, resets, and then moves forward only through stepTo, which calls
 * KennzahlenSchritt with consecutive step numbers.
 */
#include "statistics/Kennzahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace zackenstern {
namespace {

const Trennzeichen kDeutsch{".", ","};

class KennzahlenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separators are set before the reset, so even the reset texts use them.
        kennzahlen.setTrennzeichen(kDeutsch);
        kennzahlen.KennzahlenZuruecksetzen(labels);
    }

    void stepTo(std::uint32_t n)
    {
        // step only grows, so asking for an earlier step does nothing, and every step in between
        // is run in order.
        while (step < n) {
            kennzahlen.KennzahlenSchritt(++step, labels);
        }
    }

    Kennzahlen kennzahlen;
    Wertanzeigen labels;
    std::uint32_t step = 0;
};

TEST_F(KennzahlenTest, ResetGivesTheFixedTextsAndZeroFigures)
{
    // Twenty steps come first, so the reset has real figures to clear.
    stepTo(20);
    kennzahlen.KennzahlenZuruecksetzen(labels);
    EXPECT_EQ(labels, (Wertanzeigen{"0", "0", "0 m²", "0 m²", "0 m", "0 m"}));
    EXPECT_EQ(kennzahlen.DreieckeInsgesamt(), 0.0);
    EXPECT_EQ(kennzahlen.GesamtFlaeche(), Extended(0));
    EXPECT_EQ(kennzahlen.GesamtUmfang(), Extended(0));

    // The next step starts again from step 1, whatever came before.
    kennzahlen.KennzahlenSchritt(1, labels);
    EXPECT_EQ(labels, (Wertanzeigen{"1", "1", "0,433012701892219 m²", "0,433012701892219 m²",
                                    "3,00 m", "3,000 m"}));
}

// The texts after the telling steps: unit words, the change to mm² and km, the exponent form.
// Steps 14, 18 and 27 read differently in their last digit if the areas are computed in doubles.
TEST_F(KennzahlenTest, TextsAfterTellingSteps)
{
    // The counts are powers of four: 4^(n-1) in total and 3·4^(n-2) new, so step 2 gives 3 and 4
    // and step 3 gives 12 and 16. From step 17 on, with 3,221,225,472 new triangles, the counts
    // read in Millionen, then Billionen, Trillionen and Quadrillionen. The exponent form appears
    // at step 61.
    const std::map<std::uint32_t, Wertanzeigen> expected{
        {1, {"1", "1", "0,433012701892219 m²", "0,433012701892219 m²", "3,00 m", "3,000 m"}},
        {2, {"3", "4", "0,144337567297406 m²", "0,577350269189626 m²", "1,00 m", "4,000 m"}},
        {3, {"12", "16", "0,064150029909958 m²", "0,641500299099584 m²", "1,33 m", "5,333 m"}},
        {4, {"48", "64", "0,017819452752766 m²", "0,659319751852350 m²", "1,78 m", "7,111 m"}},
        {11, {"786.432", "1.048.576", "0,000001128191410 m²", "0,665435498498586 m²", "13,32 m",
              "53,273 m"}},
        {12, {"3.145.728", "4.194.304", "0,282048330730263 mm²", "0,665435780546917 m²",
              "17,76 m", "71,031 m"}},
        {16, {"805.306.368", "1.073.741.824", "0,001101751912127 mm²", "0,665435874195819 m²",
              "56,12 m", "224,493 m"}},
        {17, {"3.221 Millionen", "4.295 Millionen", "0,000275437978488 mm²",
              "0,665435874471257 m²", "74,83 m", "299,324 m"}},
        {21, {"824.634 Millionen", "1.099.512 Millionen", "0,000001075929604 mm²",
              "0,665435874562711 m²", "236,50 m", "946,011 m"}},
        {22, {"3.298.535 Millionen", "4.398.047 Millionen", "0,000000268982401 mm²",
              "0,665435874562980 m²", "315,34 m", "1,261 km"}},
        {26, {"844.424.930 Millionen", "1.125.899.907 Millionen", "0,000000001050713 mm²",
              "0,665435874563069 m²", "996,62 m", "3,986 km"}},
        {27, {"3.378 Billionen", "4.504 Billionen", "0,000000000262678 mm²",
              "0,665435874563070 m²", "1,329 km", "5,315 km"}},
        {36, {"885.443.716 Billionen", "1.180.591.621 Billionen", "0,000000000000001 mm²",
              "0,665435874563070 m²", "17,698 km", "70,791 km"}},
        {37, {"3.542 Trillionen", "4.722 Trillionen", "0,000000000000000 mm²",
              "0,665435874563070 m²", "23,597 km", "94,388 km"}},
        {46, {"928.455.029 Trillionen", "1.237.940.039 Trillionen", "0,000000000000000 mm²",
              "0,665435874563070 m²", "314,271 km", "1.257,084 km"}},
        {47, {"3.714 Quadrillionen", "4.952 Quadrillionen", "0,000000000000000 mm²",
              "0,665435874563070 m²", "419,028 km", "1.676,112 km"}},
        {61, {"996.920.996.839 Quadrillionen", "1,32922799578E12 Quadrillionen",
              "0,000000000000000 mm²", "0,665435874563070 m²", "23.517,192 km",
              "94.068,767 km"}},
        {62, {"3,98768398735E12 Quadrillionen", "5,31691198314E12 Quadrillionen",
              "0,000000000000000 mm²", "0,665435874563070 m²", "31.356,256 km",
              "125.425,023 km"}},
    };
    const std::map<std::uint32_t, std::string> totalAreaOnly{
        {14, "0,665435868687060 m²"},
        {18, "0,665435874540117 m²"},
    };
    // Every step from 1 to 62 is run, so each listed step is checked as the loop passes it.
    for (std::uint32_t n = 1; n <= 62; ++n) {
        stepTo(n);
        if (const auto it = expected.find(n); it != expected.end()) {
            EXPECT_EQ(labels, it->second) << "step " << n;
        }
        if (const auto it = totalAreaOnly.find(n); it != totalAreaOnly.end()) {
            // At steps 14 and 18 only the total area label is pinned.
            EXPECT_EQ(labels.Label_QMeterGesamt, it->second) << "step " << n;
        }
    }
}

TEST_F(KennzahlenTest, NewSeparatorsApplyToLaterTextsOnly)
{
    stepTo(16);
    const Wertanzeigen before = labels;
    // After step 16 the separators switch to comma thousands and point decimals.
    kennzahlen.setTrennzeichen(Trennzeichen{",", "."});
    // Changing the separators leaves the texts already shown untouched.
    EXPECT_EQ(labels, before);
    stepTo(17);
    EXPECT_EQ(labels, (Wertanzeigen{"3,221 Millionen", "4,295 Millionen", "0.000275437978488 mm²",
                                    "0.665435874471257 m²", "74.83 m", "299.324 m"}));
}

TEST_F(KennzahlenTest, FiguresStayExactAndTextsStayNumbersUpToTheLastStep)
{
    for (std::uint32_t n = 1; n <= Kennzahlen::kLetzterSchritt; ++n) {
        stepTo(n);
        if (n >= 2) {
            // ldexp(3, 2(n-2)) builds 3·4^(n-2) exactly, for example 12 at n 3. ASSERT stops at
            // the first step that drifts instead of reporting every later one.
            ASSERT_EQ(kennzahlen.NeueDreiecke(), std::ldexp(3.0, 2 * (static_cast<int>(n) - 2)));
        }
        ASSERT_EQ(kennzahlen.DreieckeInsgesamt(), std::ldexp(1.0, 2 * (static_cast<int>(n) - 1)));
        for (const std::string* text :
             {&labels.Label_DreieckeNeuAnzahl, &labels.Label_DreieckeGesamtAnzahl,
              &labels.Label_QMeterNeu, &labels.Label_QMeterGesamt, &labels.Label_MeterNeu,
              &labels.Label_MeterGesamt}) {
            // A text holding inf, nan or a minus sign would show that a figure stopped being a
            // finite, non-negative number on the way up.
            for (const char* wrong : {"inf", "nan", "-"}) {
                ASSERT_EQ(text->find(wrong), std::string::npos) << "step " << n << ": " << *text;
            }
        }
    }
    EXPECT_EQ(labels.Label_DreieckeGesamtAnzahl, "4,49423283716E283 Quadrillionen");
}

} // namespace
} // namespace zackenstern
