// Extended as the figures use it. Built twice: with the backend the target chooses, and with
// ZACKENSTERN_SOFT_EXTENDED, so that on x86-64 the software backend is also held against the
// hardware in the figures' own arithmetic.

#include "numeric/Extended.h"
#include "tests/X87.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

namespace zackenstern {
namespace {

using namespace extended_literals;

using zackenstern::testing::bitsOf;
using zackenstern::testing::kLongDoubleIsX87;

std::string hex(ExtendedBits b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signExponent, b.significand);
    return text;
}

// Literals are rounded once, at compile time, to what an x87 compiler makes of the same
// literal with the suffix L. The bits are those of g++ on x86-64.
TEST(ExtendedTest, LiteralsAreRoundedOnceAtCompileTime)
{
    struct Case {
        const char* text;
        Extended value;
        ExtendedBits expected;
    };
    static constexpr Extended kThreshold = 1e-6_ext; // usable in constant expressions
    const Case cases[] = {
        {"1e-6", kThreshold, {0x3feb, 0x8637bd05af6c69b6u}},
        {"1e6", 1e6_ext, {0x4012, 0xf424000000000000u}},
        {"1e9", 1e9_ext, {0x401c, 0xee6b280000000000u}},
        {"1e12", 1e12_ext, {0x4026, 0xe8d4a51000000000u}},
        {"1e15", 1e15_ext, {0x4030, 0xe35fa931a0000000u}},
        {"1e18", 1e18_ext, {0x403a, 0xde0b6b3a76400000u}},
        {"1e21", 1e21_ext, {0x4044, 0xd8d726b7177a8000u}},
        {"1e24", 1e24_ext, {0x404e, 0xd3c21bcecceda100u}},
        {"1e27", 1e27_ext, {0x4058, 0xcecb8f27f4200f3au}},
        {"1e28", 1e28_ext, {0x405c, 0x813f3978f8940984u}},
        {"1000", 1000_ext, {0x4008, 0xfa00000000000000u}},
        {"1000", 1'000_ext, {0x4008, 0xfa00000000000000u}},
        {"0.1", 0.1_ext, {0x3ffb, 0xcccccccccccccccdu}},
        {"0.5", 0.5_ext, {0x3ffe, 0x8000000000000000u}},
        {"123456789.123456789", 123456789.123456789_ext, {0x4019, 0xeb79a2a3f35ba6e7u}},
        {"1e-300", 1e-300_ext, {0x3c1a, 0xab70fe17c79ac6cau}},
        {"1e4932", 1e4932_ext, {0x7ffe, 0xd72cb2a95c7ef6cdu}},
        {"1.189731495357231765e4932", 1.189731495357231765e4932_ext, {0x7ffe, 0xffffffffffffffffu}},
        {"1e-3000", 1e-3000_ext, {0x1911, 0x94a4cf2019d7ba15u}},
        {"4.9406564584124654e-324", 4.9406564584124654e-324_ext, {0x3bcc, 0xffffffffffffff64u}},
        {"1.797693134862315708e308", 1.797693134862315708e308_ext, {0x43fe, 0xfffffffffffff7ffu}},
        {"1e5000", 1e5000_ext, {0x7fff, 0x8000000000000000u}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(c.value.bits()), hex(c.expected)) << c.text;
        if (kLongDoubleIsX87 && c.expected.signExponent != 0x7fff) {
            EXPECT_EQ(hex(bitsOf(std::strtold(c.text, nullptr))), hex(c.expected)) << c.text;
        }
    }
}

// Constant values from their bits: on x86-64 these are built by long double arithmetic in the
// compiler, which must land on the same bits, denormals included.
TEST(ExtendedTest, BitsGiveTheSameValueInConstantExpressions)
{
    static constexpr ExtendedBits kCases[] = {
        {0x0000, 0x0000000000000003u}, {0x0000, 0x7fffffffffffffffu}, {0x8000, 0x0000000663278e62u},
        {0x0001, 0x8000000000000000u}, {0x7ffe, 0xffffffffffffffffu}, {0xfffe, 0xd72cb2a95c7ef6cdu},
        {0x3fff, 0x8000000000000001u}, {0x7fff, 0x8000000000000000u}, {0x8000, 0}};
    static constexpr Extended kValues[] = {
        Extended::fromBits(kCases[0].signExponent, kCases[0].significand),
        Extended::fromBits(kCases[1].signExponent, kCases[1].significand),
        Extended::fromBits(kCases[2].signExponent, kCases[2].significand),
        Extended::fromBits(kCases[3].signExponent, kCases[3].significand),
        Extended::fromBits(kCases[4].signExponent, kCases[4].significand),
        Extended::fromBits(kCases[5].signExponent, kCases[5].significand),
        Extended::fromBits(kCases[6].signExponent, kCases[6].significand),
        Extended::fromBits(kCases[7].signExponent, kCases[7].significand),
        Extended::fromBits(kCases[8].signExponent, kCases[8].significand)};
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(hex(kValues[i].bits()), hex(kCases[i]));
    }
}

TEST(ExtendedTest, IntegersConvertExactlyAndMixWithExtended)
{
    constexpr Extended kMinInt64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(hex(kMinInt64.bits()), hex({0xc03e, 0x8000000000000000u}));
    EXPECT_EQ(Extended(std::numeric_limits<std::uint64_t>::max()).toUint64(),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(hex(Extended(-3).bits()), hex({0xc000, 0xc000000000000000u}));

    Extended x = 10;
    x /= 3;
    EXPECT_EQ(hex(x.bits()), hex({0x4000, 0xd555555555555555u})); // 10/3, rounded down
    x *= 3;
    EXPECT_EQ(x, 10);
    x -= 4;
    x += 0.5_ext;
    EXPECT_GT(x, 6);
    EXPECT_LT(x, 7);
    EXPECT_EQ(nearbyint(x), 6); // 6.5 is a tie: the even neighbour
    EXPECT_EQ(nearbyint(-x), -6);
    EXPECT_EQ(abs(-x), x);
    EXPECT_EQ(nearbyint(Extended(7) + 0.5_ext).toUint64(), 8u);
}

TEST(ExtendedTest, DoublesConvertExactlyInAndRoundedOut)
{
    EXPECT_EQ(Extended::fromDouble(0.1).toDouble(), 0.1);
    EXPECT_NE(Extended::fromDouble(0.1), 0.1_ext);
    EXPECT_EQ((1_ext / 3).toDouble(), 1.0 / 3);
    // 1 + 2^-53 + 2^-63 lies just above the tie between 1 and the next double.
    const Extended justAboveTie
        = 1 + 1 / Extended(std::uint64_t{1} << 53) + 1 / Extended(std::uint64_t{1} << 63);
    EXPECT_EQ(justAboveTie.toDouble(), 1.0 + std::numeric_limits<double>::epsilon());
    EXPECT_EQ((justAboveTie - 1 / Extended(std::uint64_t{1} << 63)).toDouble(), 1.0);
    EXPECT_EQ((Extended::fromDouble(std::numeric_limits<double>::max()) * 2).toDouble(),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ((Extended::fromDouble(std::numeric_limits<double>::denorm_min()) / 2).toDouble(), 0.0);
}

TEST(ExtendedTest, SpecialValues)
{
    EXPECT_FALSE(Extended::infinity().isFinite());
    EXPECT_TRUE((1_ext).isFinite());
    // Which NaN comes out is not checked here: where the compiler folds an operation on
    // constants (clang does), it writes its own NaN instead of the x87's. The figures never
    // make one; SoftExtendedTest holds the software's NaNs to the hardware's.
    for (const Extended nan : {sqrt(Extended(-1)), Extended::infinity() - Extended::infinity()}) {
        EXPECT_TRUE(nan.isNaN());
        EXPECT_FALSE(nan.isFinite());
        EXPECT_FALSE(nan == nan);
        EXPECT_TRUE(nan != nan);
        EXPECT_FALSE(nan < 1 || nan >= 1);
    }
    EXPECT_EQ(hex((-Extended(0)).bits()), hex({0x8000, 0}));
    EXPECT_EQ(Extended(0), -Extended(0));
    EXPECT_EQ(hex((Extended::pow10(4932) * 10).bits()), hex(Extended::infinity().bits()));
}

TEST(ExtendedTest, DecimalExponentEstimate)
{
    // floor(log10|x|) or one less, the same on every backend.
    for (int k = -4930; k <= 4930; k += 7) {
        const int estimate = Extended::pow10(k).decimalExponentEstimate();
        EXPECT_TRUE(estimate == k || estimate == k - 1) << k << " " << estimate;
    }
    EXPECT_EQ((-1_ext).decimalExponentEstimate(), 0);
    EXPECT_EQ((9.99_ext).decimalExponentEstimate(), 0);
    EXPECT_EQ((0.5_ext).decimalExponentEstimate(), -1);
}

// The figures' arithmetic for all 512 steps in Extended and in long double: every value bit
// for bit the same. This is the calculation the engine makes (without its texts).
TEST(ExtendedTest, FigureStepsGiveTheBitsOfTheHardware)
{
    if (!kLongDoubleIsX87) {
        GTEST_SKIP() << "long double is not the x87 extended format here";
    }
    double count = 1, total = 0;
    Extended area = sqrt(Extended(3)) / 4, totalArea = 0, length = 3, totalLength = 0;
    double countL = 1, totalL = 0;
    long double areaL = std::sqrt(3.0L) / 4, totalAreaL = 0, lengthL = 3, totalLengthL = 0;
    const auto same = [](Extended a, long double b) { return hex(a.bits()) == hex(bitsOf(b)); };
    for (int n = 1; n <= 512; ++n) {
        if (n > 1) {
            const Extended divisor = 3 * Extended::fromDouble(count);
            count = n == 2 ? 3.0 : (4 * Extended::fromDouble(count)).toDouble();
            length = totalLength / 3;
            area = totalArea / divisor;

            const long double divisorL = 3 * static_cast<long double>(countL);
            countL = n == 2 ? 3.0 : static_cast<double>(4 * static_cast<long double>(countL));
            lengthL = totalLengthL / 3;
            areaL = totalAreaL / divisorL;
        }
        total = (Extended::fromDouble(total) + Extended::fromDouble(count)).toDouble();
        totalL = static_cast<double>(static_cast<long double>(totalL) + countL);
        totalArea = totalArea + area;
        totalAreaL = totalAreaL + areaL;
        totalLength = totalLength + length;
        totalLengthL = totalLengthL + lengthL;
        const Extended shown = area > 1e-6_ext ? area : area * 1e6_ext;
        const long double shownL = areaL > 1e-6L ? areaL : areaL * 1e6L;

        ASSERT_EQ(count, countL) << n;
        ASSERT_EQ(total, totalL) << n;
        ASSERT_TRUE(same(area, areaL)) << n;
        ASSERT_TRUE(same(totalArea, totalAreaL)) << n;
        ASSERT_TRUE(same(length, lengthL)) << n;
        ASSERT_TRUE(same(totalLength, totalLengthL)) << n;
        ASSERT_TRUE(same(shown, shownL)) << n;
        ASSERT_TRUE(same(totalLength / 1000, totalLengthL / 1000)) << n;
    }
}

} // namespace
} // namespace zackenstern
