#include "statistics/Zahltext.h"

#include "statistics/Trennzeichen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zackenstern {
namespace {

const Trennzeichen kDeutsch{".", ","};

struct Case {
    long double value;
    int p;
    int d;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << static_cast<double>(c.value) << " (" << c.p << ", " << c.d << ") -> " << c.text;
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
        Case{3221.225472L, 12, 0, "3.221"},
        Case{1125899906.842624L, 12, 0, "1.125.899.907"},
        Case{0.06415002990995841L, 16, 15, "0,064150029909958"},
        Case{3, 18, 2, "3,00"},
        Case{1, 18, 3, "1,000"},
        Case{1329227995784.9158L, 12, 0, "1,32922799578E12"},
        Case{0, 16, 15, "0,000000000000000"},
        Case{0, 12, 0, "0"}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, ZahltextTable,
    ::testing::Values(
        // Halves up at the cut, and a carry that adds a digit and a separator.
        Case{999.9996L, 18, 2, "1.000,00"},
        Case{999.9996L, 18, 3, "1.000,000"},
        Case{0.125L, 18, 2, "0,13"},
        Case{2.5L, 12, 0, "3"},
        Case{0.4L, 12, 0, "0"},
        Case{0.5L, 12, 0, "1"},
        Case{1000, 18, 2, "1.000,00"},
        // A carry past the precision turns the fixed form into the exponent form.
        Case{999999999999.6L, 12, 0, "1E12"},
        // Ties to even at 18 digits: these halves are exact in the 64-bit significand.
        Case{100000000000000000.5L, 18, 0, "100.000.000.000.000.000"},
        Case{100000000000000001.5L, 18, 0, "100.000.000.000.000.002"},
        Case{100000000000000002.5L, 18, 0, "100.000.000.000.000.002"}));

INSTANTIATE_TEST_SUITE_P(
    Layout, ZahltextTable,
    ::testing::Values(
        // Below one: leading zeros among the decimals; too small counts as zero.
        Case{0.000275437978488L, 16, 15, "0,000275437978488"},
        Case{0.0000000000000004L, 16, 15, "0,000000000000000"},
        Case{0.0000000000000006L, 16, 15, "0,000000000000001"},
        Case{1e-30L, 16, 15, "0,000000000000000"},
        // Trailing zeros are filled up to d decimals; grouping of long integer parts.
        Case{1.128191410e-6L, 16, 15, "0,000001128191410"},
        Case{94068.767L, 18, 3, "94.068,767"},
        Case{123456789012.0L, 12, 0, "123.456.789.012"},
        // Exponent form: no filling, no grouping, no plus sign.
        Case{5e12L, 12, 0, "5E12"},
        Case{3987683987354.1L, 12, 0, "3,98768398735E12"},
        Case{1.5e300L, 12, 0, "1,5E300"},
        // Precision and decimals are held within their limits.
        Case{123.456L, 1, 1, "1,2E2"}, // p = 2
        Case{123.456L, 30, -3, "123"},
        Case{-2.5L, 18, 2, "-2,50"},
        Case{-0.0001L, 18, 2, "0,00"}));

TEST(Zahltext, UsesTheGivenSeparatorsAndLeavesOutEmptyOnes)
{
    EXPECT_EQ(Zahltext(1234567.891L, 18, 2, Trennzeichen{",", "."}), "1,234,567.89");
    EXPECT_EQ(Zahltext(1234567.891L, 18, 2, Trennzeichen{"", "."}), "1234567.89");
    EXPECT_EQ(Zahltext(1234567.891L, 18, 2, Trennzeichen{"\u202F", ","}), "1\u202F234\u202F567,89");
    EXPECT_EQ(Zahltext(0.5L, 18, 2, Trennzeichen{".", ""}), "050");
    EXPECT_EQ(Zahltext(1.5e13L, 12, 0, Trennzeichen{"x", "y"}), "1y5E13");
}

TEST(Zahltext, HandlesTheWholeExtendedRange)
{
    const Trennzeichen t;
    const long double largest = std::numeric_limits<long double>::max();
    EXPECT_EQ(Zahltext(largest, 12, 0, t), "1.18973149536E4932");
    EXPECT_EQ(Zahltext(std::numeric_limits<long double>::denorm_min(), 18, 18, t),
              "0.000000000000000000");
    EXPECT_EQ(Zahltext(std::numeric_limits<long double>::min(), 18, 18, t), "0.000000000000000000");
}

// The plain number: every one of the 18 digits that is not a trailing zero, in fixed form from
// 10^-4 up to below 10^18, with a signed exponent outside.
TEST(Rohzahl, GivesTheEighteenDigitsAsAPlainNumber)
{
    struct Row {
        long double value;
        const char* text;
    };
    const Row rows[] = {
        {0, "0"},
        {3, "3"},
        {786432, "786432"},
        {std::sqrt(3.0L) / 4, "0.433012701892219323"},
        {4 / 3.0L, "1.33333333333333333"},
        {-2.5L, "-2.5"},
        {1e-4L, "0.0001"},
        {1.5e-5L, "1.5E-5"},
        {999999999999999999.0L, "999999999999999999"},
        {1e18L, "1E+18"},
        {std::ldexp(1.0L, 1022), "4.49423283715578977E+307"},
        {std::numeric_limits<long double>::max(), "1.18973149535723177E+4932"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Rohzahl(row.value, "."), row.text) << static_cast<double>(row.value);
    }
    EXPECT_EQ(Rohzahl(std::sqrt(3.0L) / 4, ","), "0,433012701892219323");
}

} // namespace
} // namespace zackenstern
