#include "statistics/Zahltext.h"

#include "statistics/Trennzeichen.h"

#include <gtest/gtest.h>


namespace zackenstern {
namespace {

using extended_literals::operator""_ext;

const Trennzeichen kDeutsch{".", ","};

struct Case {
    Extended value;
    int p;
    int d;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.value.toDouble() << " (" << c.p << ", " << c.d << ") -> " << c.text;
}

class ZahltextTable : public ::testing::TestWithParam<Case> {};

TEST_P(ZahltextTable, GivesTheExactText)
{
    const Case& c = GetParam();
    EXPECT_EQ(Zahltext(c.value, c.p, c.d, kDeutsch), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ZahltextTable,
    ::testing::Values(
        Case{3221.225472_ext, 12, 0, "3.221"},
        Case{1125899906.842624_ext, 12, 0, "1.125.899.907"},
        Case{0.06415002990995841_ext, 16, 15, "0,064150029909958"},
        Case{3, 18, 2, "3,00"},
        Case{1, 18, 3, "1,000"},
        Case{1329227995784.9158_ext, 12, 0, "1,32922799578E12"},
        Case{0, 16, 15, "0,000000000000000"},
        Case{0, 12, 0, "0"}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, ZahltextTable,
    ::testing::Values(
        // Halves up at the cut, and a carry that adds a digit and a separator.
        Case{999.9996_ext, 18, 2, "1.000,00"},
        Case{999.9996_ext, 18, 3, "1.000,000"},
        Case{0.125_ext, 18, 2, "0,13"},
        Case{2.5_ext, 12, 0, "3"},
        Case{0.4_ext, 12, 0, "0"},
        Case{0.5_ext, 12, 0, "1"},
        Case{1000, 18, 2, "1.000,00"},
        // A carry past the precision turns the fixed form into the exponent form.
        Case{999999999999.6_ext, 12, 0, "1E12"},
        // Ties to even at 18 digits: these halves are exact in the 64-bit significand.
        Case{100000000000000000.5_ext, 18, 0, "100.000.000.000.000.000"},
        Case{100000000000000001.5_ext, 18, 0, "100.000.000.000.000.002"},
        Case{100000000000000002.5_ext, 18, 0, "100.000.000.000.000.002"},
        // The 18 digits come from the product |v| * 10^(18 - E), rounded once in extended
        // precision, not from the correctly rounded decimal value: for these perimeters (steps
        // 161, 205 and 266, in km) a correctly rounding formatter gives ...299,500, ...927E22
        // and ...023E30.
        Case{Extended::fromBits(0x4037, 0x8240e406697f81c6), 18, 3, "73.326.190.153.367.299,600"},
        Case{Extended::fromBits(0x404B, 0x9c277d3d4d9d173c), 18, 3, "9,21772023501380926E22"},
        Case{Extended::fromBits(0x4064, 0xc290e2d2464f1834), 18, 3, "3,85377589485268024E30"}));

INSTANTIATE_TEST_SUITE_P(
    Layout, ZahltextTable,
    ::testing::Values(
        // Below one: leading zeros among the decimals; too small counts as zero.
        Case{0.000275437978488_ext, 16, 15, "0,000275437978488"},
        Case{0.0000000000000004_ext, 16, 15, "0,000000000000000"},
        Case{0.0000000000000006_ext, 16, 15, "0,000000000000001"},
        Case{1e-30_ext, 16, 15, "0,000000000000000"},
        // Trailing zeros are filled up to d decimals; grouping of long integer parts.
        Case{1.128191410e-6_ext, 16, 15, "0,000001128191410"},
        Case{94068.767_ext, 18, 3, "94.068,767"},
        Case{123456789012.0_ext, 12, 0, "123.456.789.012"},
        // Exponent form: no filling, no grouping, no plus sign.
        Case{5e12_ext, 12, 0, "5E12"},
        Case{3987683987354.1_ext, 12, 0, "3,98768398735E12"},
        Case{1.5e300_ext, 12, 0, "1,5E300"},
        // Precision and decimals are held within their limits.
        Case{123.456_ext, 1, 1, "1,2E2"}, // p = 2
        Case{123.456_ext, 30, -3, "123"},
        Case{-2.5_ext, 18, 2, "-2,50"},
        Case{-0.0001_ext, 18, 2, "0,00"}));

TEST(Zahltext, UsesTheGivenSeparatorsAndLeavesOutEmptyOnes)
{
    EXPECT_EQ(Zahltext(1234567.891_ext, 18, 2, Trennzeichen{",", "."}), "1,234,567.89");
    EXPECT_EQ(Zahltext(1234567.891_ext, 18, 2, Trennzeichen{"", "."}), "1234567.89");
    EXPECT_EQ(Zahltext(1234567.891_ext, 18, 2, Trennzeichen{"\u202F", ","}), "1\u202F234\u202F567,89");
    EXPECT_EQ(Zahltext(0.5_ext, 18, 2, Trennzeichen{".", ""}), "050");
    EXPECT_EQ(Zahltext(1.5e13_ext, 12, 0, Trennzeichen{"x", "y"}), "1y5E13");
}

TEST(Zahltext, HandlesTheWholeExtendedRange)
{
    const Trennzeichen t;
    const Extended largest = Extended::fromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
    EXPECT_EQ(Zahltext(largest, 12, 0, t), "1.18973149536E4932");
    EXPECT_EQ(Zahltext(Extended::fromBits(0, 1), 18, 18, t),
              "0.000000000000000000");
    EXPECT_EQ(Zahltext(Extended::fromBits(1, 0x8000000000000000), 18, 18, t), "0.000000000000000000");
}

// The plain number: every one of the 18 digits that is not a trailing zero, in fixed form from
// 10^-4 up to below 10^18, with a signed exponent outside.
TEST(Rohzahl, GivesTheEighteenDigitsAsAPlainNumber)
{
    struct Row {
        Extended value;
        const char* text;
    };
    const Extended wurzel3Viertel = sqrt(Extended(3)) / 4;
    const Row rows[] = {
        {0, "0"},
        {3, "3"},
        {786432, "786432"},
        {wurzel3Viertel, "0.433012701892219323"},
        {Extended(4) / 3, "1.33333333333333333"},
        {-2.5_ext, "-2.5"},
        {1e-4_ext, "0.0001"},
        {1.5e-5_ext, "1.5E-5"},
        {999999999999999999_ext, "999999999999999999"},
        {1e18_ext, "1E+18"},
        {Extended::fromBits(0x3FFF + 1022, 0x8000000000000000), "4.49423283715578977E+307"}, // 2^1022
        {Extended::fromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF), "1.18973149535723177E+4932"}, // the largest
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Rohzahl(row.value, "."), row.text) << row.value.toDouble();
    }
    EXPECT_EQ(Rohzahl(wurzel3Viertel, ","), "0,433012701892219323");
}

} // namespace
} // namespace zackenstern
