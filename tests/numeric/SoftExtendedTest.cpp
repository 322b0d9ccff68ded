// SoftExtended against the x87 itself, bit for bit, NaNs included: random operands from a
// fixed random sequence, then tables of the cases where rounding is easiest to get wrong.
// Runs only where long double is the x87 extended format.

#include "numeric/SoftExtended.h"
#include "numeric/Wide.h"
#include "tests/X87.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cinttypes>
#include <compare>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zackenstern {
namespace {

using zackenstern::testing::bitsOf;
using zackenstern::testing::hardware;
using zackenstern::testing::kLongDoubleIsX87;

// Every test that compares against the x87 starts with this. Only the 128-bit helper test below
// runs without it.
#define SKIP_WITHOUT_EXTENDED_HARDWARE()                                                          \
    if (!kLongDoubleIsX87) {                                                                   \
        GTEST_SKIP() << "long double is not the x87 extended format here";                        \
    }

// The explicit integer bit of the x87 64-bit significand. Normal numbers have it set, and
// denormals have it clear.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr int kBias = SoftExtended::kBias;

// Builds a SoftExtended from the raw sign/exponent word and significand, with no arithmetic that
// could change the bits.
SoftExtended soft(ExtendedBits b) { return SoftExtended::fromBits(b.signExponent, b.significand); }

// A volatile round trip, so that the compiler cannot fold an operation on known operands and
// the x87 really computes it.
template <class T>
T opaque(T x)
{
    // Reading through a volatile forces a real load, so the operation that follows is done at run
    // time by the x87.
    volatile T v = x;
    return v;
}

std::string hex(ExtendedBits b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signExponent, b.significand);
    return text;
}

// Prints the raw 64 bits of a double, so the sign of zero and NaN payloads show in failure
// messages.
std::string hex(double d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<std::uint64_t>(d));
    return text;
}

constexpr ExtendedBits bits(std::uint16_t signExponent, std::uint64_t significand)
{
    return {signExponent, significand};
}

// Named values for the tables.
constexpr ExtendedBits kZero = bits(0, 0), kMinusZero = bits(0x8000, 0);
// One has the biased exponent equal to the bias and only the integer bit set. The minus forms add
// the sign bit 0x8000.
constexpr ExtendedBits kOne = bits(kBias, kTop), kMinusOne = bits(0x8000 | kBias, kTop);
constexpr ExtendedBits kInf = bits(0x7FFF, kTop), kMinusInf = bits(0xFFFF, kTop);
// The quiet NaN has bit 62 set, while the signalling NaN has bit 62 clear with a nonzero payload.
// Each carries a payload that the results must propagate bit for bit.
constexpr ExtendedBits kQuietNaN = bits(0x7FFF, 0xC000000000000123u);
constexpr ExtendedBits kSignallingNaN = bits(0xFFFF, 0x8000000000000456u);
constexpr ExtendedBits kMax = bits(0x7FFE, ~std::uint64_t{0});
constexpr ExtendedBits kMinNormal = bits(1, kTop);
// Denormals have an exponent field of 0 and a clear integer bit. kMaxDenormal sets every lower
// bit.
constexpr ExtendedBits kMaxDenormal = bits(0, kTop - 1);
constexpr ExtendedBits kMinDenormal = bits(0, 1);
// Pseudo-denormal: exponent field 0 but integer bit set. The next three are encodings with a
// mismatched integer bit.
constexpr ExtendedBits kPseudoDenormal = bits(0, kTop | 5);
constexpr ExtendedBits kUnnormal = bits(kBias, 0x4000000000000000u);
constexpr ExtendedBits kPseudoInfinity = bits(0x7FFF, 0);
constexpr ExtendedBits kOneUlpAboveOne = bits(kBias, kTop | 1);
// The largest value below one is one exponent lower, with every significand bit set.
constexpr ExtendedBits kOneUlpBelowOne = bits(kBias - 1, ~std::uint64_t{0});
// Three is 1.5 × 2^1: exponent one above the bias, with the top two significand bits set.
constexpr ExtendedBits kThree = bits(kBias + 1, 0xC000000000000000u);

// Powers of two 2^e, with e down into the denormals.
constexpr ExtendedBits powerOfTwo(int e)
{
    // A field below 1 means 2^e is denormal, so the integer bit is shifted right by 1 - field.
    // Field 0 gives kTop >> 1, and field -62 gives 1, the smallest denormal.
    const int field = e + kBias;
    return field >= 1 ? bits(static_cast<std::uint16_t>(field), kTop)
                      : bits(0, kTop >> (1 - field));
}

// Operands from a fixed random sequence, mixing uniformly random encodings (every exponent,
// NaNs, unsupported encodings) with the classes where rounding has work to do.
class Operands final {
public:
    ExtendedBits any()
    {
        // Eight buckets, with 6 and 7 both falling to the default. Run-patterned significands
        // therefore come up a quarter of the time.
        switch (next() % 8) {
        case 0:
            // A fully random sign/exponent word and significand, so NaNs, unnormals and pseudo
            // encodings appear as well.
            return bits(static_cast<std::uint16_t>(next()), next());
        case 1:
            // next() % 0x7FFF yields 0..0x7FFE. normal() lifts 0 to 1, so the result is always a
            // normal number.
            return normal(static_cast<int>(next() % 0x7FFF), significand());
        case 2:
            // Biased exponents kBias-2 to kBias+2 give magnitudes between 1/4 and 8.
            return normal(kBias - 2 + static_cast<int>(next() % 5), significand()); // near 1
        case 3:
            // The figures' range: areas down to 1e-180, lengths up to 1e90, and some margin.
            return normal(kBias - 700 + static_cast<int>(next() % 1000), significand());
        case 4:
            return denormal();
        case 5:
            return special();
        default:
            return normal(static_cast<int>(next() % 0x7FFF), runs());
        }
    }

    // A second operand whose exponent lies near that of the first (alignment, cancellation,
    // ties), or a neighbour of it.
    ExtendedBits near(ExtendedBits a)
    {
        // The biased exponent of a, without its sign.
        const int e = a.signExponent & 0x7FFF;
        switch (next() % 4) {
        case 0: {
            // Case 0 moves a's significand by at most 7 and flips the sign half the time. The
            // integer bit is then forced to what a's exponent class needs: clear for a denormal
            // field, set otherwise.
            const std::uint64_t delta = next() % 8;
            const std::uint64_t s = (next() & 1) != 0 ? a.significand + delta : a.significand - delta;
            return bits(static_cast<std::uint16_t>(a.signExponent ^ (next() & 0x8000)),
                        e == 0 ? s & ~kTop : s | kTop);
        }
        case 1:
            // An exponent up to 70 away exceeds the 64-bit significand width, so alignment shifts
            // past every bit of the smaller operand are covered.
            return normal(e - 70 + static_cast<int>(next() % 141), runs(), next() & 1);
        default:
            // Cases 2 and 3 both land here: exponent within 3 of a's, where ties and cancellation
            // are most likely.
            return normal(e - 3 + static_cast<int>(next() % 7), significand(), next() & 1);
        }
    }

    // A second operand that puts a product or quotient with `a` near the edges of the exponent
    // range, where results become denormal or overflow.
    ExtendedBits edgePartner(ExtendedBits a, bool forQuotient)
    {
        const int e = a.signExponent & 0x7FFF;
        // The target biased exponent lies either in -70..9, around and below the bottom of the
        // normal range, or in 0x7FFB..0x7FFE at the top.
        const int target = (next() & 1) != 0 ? static_cast<int>(next() % 80) - 70 // denormals
                                             : 0x7FFE - static_cast<int>(next() % 4); // overflow
        // product exponent ~ ea + eb - bias, quotient exponent ~ ea - eb + bias
        const int eb = forQuotient ? e + kBias - target : target - e + kBias;
        // normal() clamps eb into 1..0x7FFE. When the partner's needed exponent is out of range,
        // it lands at the edge instead.
        return normal(eb, (next() & 3) == 0 ? runs() : significand(), next() & 1);
    }

    // Tests draw their own choices from this same generator, so a whole run repeats exactly with
    // the fixed seed.
    std::uint64_t next() { return generator_(); }

private:
    // Mostly random bits; sometimes few significant bits, which makes exact results and ties.
    std::uint64_t significand()
    {
        const std::uint64_t s = next();
        // A quarter of the time, a random number (0..63) of low bits is cleared. Short
        // significands make exact results and exact ties.
        return (next() & 3) == 0 ? s & (~std::uint64_t{0} << (next() % 64)) : s;
    }

    // Alternating runs of ones and zeros of random lengths: carries and borrows over long spans.
    std::uint64_t runs()
    {
        // Built from bit 63 downward. position is the lowest bit index of the run just placed.
        std::uint64_t s = 0;
        int position = 64;
        bool ones = (next() & 1) != 0;
        while (position > 0) {
            const int length = 1 + static_cast<int>(next() % 24);
            position -= length;
            if (ones) {
                // A run that crosses bit 0 is cut to the part inside the word. Example: at
                // position 5, a run of 8 moves position to -3, giving from 0 and width 5, so bits
                // 0..4 are set.
                const int from = position < 0 ? 0 : position;
                const int width = length - (from - position);
                s |= (width >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << width) - 1)) << from;
            }
            ones = !ones;
        }
        return s;
    }

    // A normal value; exponents outside the range are clamped, so that the edges come up often.
    ExtendedBits normal(int exponent, std::uint64_t s, std::uint64_t negative = 2)
    {
        // Out-of-range exponents become 1 or 0x7FFE, so the edge binades are drawn far more often
        // than uniformly.
        exponent = exponent < 1 ? 1 : exponent > 0x7FFE ? 0x7FFE : exponent;
        // The default 2 draws a random sign. 0 or 1 sets the sign as given, which near() and
        // edgePartner() use.
        const bool minus = negative == 2 ? (next() & 1) != 0 : negative != 0;
        // The integer bit is forced on, because a nonzero exponent without it would be an
        // unnormal.
        return bits(static_cast<std::uint16_t>((minus ? 0x8000 : 0) | exponent), s | kTop);
    }

    ExtendedBits denormal()
    {
        // Any length of the significand, and now and then a pseudo-denormal.
        std::uint64_t s = next() >> (1 + next() % 63);
        // One time in sixteen the integer bit is set, which makes a pseudo-denormal.
        if ((next() % 16) == 0) {
            s |= kTop;
        }
        return bits(static_cast<std::uint16_t>(next() & 0x8000), s);
    }

    ExtendedBits special()
    {
        // Besides the named values, the table holds a negative quiet NaN with the same payload and
        // a positive signalling NaN with the smallest payload.
        static constexpr std::array kSpecials{kZero,         kMinusZero,      kOne,         kMinusOne,
                                              kInf,          kMinusInf,       kQuietNaN,    kSignallingNaN,
                                              kMax,          kMinNormal,      kMaxDenormal, kMinDenormal,
                                              kPseudoDenormal, kUnnormal,     kPseudoInfinity,
                                              bits(0xFFFF, 0xC000000000000123u), bits(0x7FFF, 0x8000000000000001u)};
        return kSpecials[next() % kSpecials.size()];
    }

    // A fixed seed: every Operands object starts from the same sequence, so a failure repeats on
    // the next run.
    std::mt19937_64 generator_{20240611u}; // a fixed random sequence: failures repeat
};

// --- binary operations ---

// Division by zero is one of the cases under test; the sanitizer build would stop at it.
#if defined(__GNUC__)
__attribute__((no_sanitize("float-divide-by-zero")))
#endif
long double hardwareQuotient(long double a, long double b)
{
    // Both operands go through opaque(), so the division by zero really happens at run time on the
    // x87.
    return opaque(a) / opaque(b);
}

// Pairs a software operation with the same operation on long double, plus a name that is used in
// messages and to tell the operations apart.
struct BinaryOperation {
    const char* name;
    SoftExtended (*soft)(SoftExtended, SoftExtended);
    long double (*hardware)(long double, long double);
};

// Each hardware side routes its operands through opaque(). Division uses hardwareQuotient for the
// sanitizer exemption.
const std::array<BinaryOperation, 4> kBinaryOperations{{
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return opaque(a) + opaque(b); }},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return opaque(a) - opaque(b); }},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return opaque(a) * opaque(b); }},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, hardwareQuotient},
}};

// Compares one operation; returns false (after reporting) on a difference.
bool agrees(const BinaryOperation& op, ExtendedBits a, ExtendedBits b)
{
    // The two results are compared as bits, not values, so the sign of zero and NaN payloads must
    // match too.
    const ExtendedBits mine = op.soft(soft(a), soft(b)).bits();
    // The same bits as a long double go through the x87 operation, and its result is read back as
    // bits.
    const ExtendedBits theirs = bitsOf(op.hardware(hardware(a), hardware(b)));
    if (mine == theirs) {
        return true;
    }
    ADD_FAILURE() << hex(a) << " " << op.name << " " << hex(b) << ": soft " << hex(mine)
                  << ", x87 " << hex(theirs);
    return false;
}

// Per operation the loop stops after kMaxReported failures, which keeps the log short when an
// operation is broken.
constexpr int kRandomPerOperation = 2'000'000;
constexpr int kMaxReported = 10;

TEST(SoftExtendedTest, RandomOperandsOfTheFourOperations)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    for (const BinaryOperation& op : kBinaryOperations) {
        // Operations are told apart by the first character of their name.
        const bool quotient = op.name[0] == '/';
        const bool product = op.name[0] == '*';
        Operands operands;
        int failures = 0;
        for (int i = 0; i < kRandomPerOperation && failures < kMaxReported; ++i) {
            const ExtendedBits a = operands.any();
            // pick 0 draws a fresh random operand. 1 draws an edge partner for product and
            // quotient. Otherwise near() is used, which is half the time for * and / and three
            // quarters for + and -.
            const std::uint64_t pick = operands.next() % 4;
            ExtendedBits b;
            if (pick == 0) {
                b = operands.any();
            } else if (pick == 1 && (product || quotient)) {
                b = operands.edgePartner(a, quotient);
            } else {
                b = operands.near(a);
            }
            failures += agrees(op, a, b) ? 0 : 1;
        }
        EXPECT_EQ(failures, 0) << "operation " << op.name;
    }
}

// Rounding cases by name; each operand pair runs through all four operations, so a case that
// is a tie for the sum is also checked as difference, product and quotient.
TEST(SoftExtendedTest, HardCasesOfTheFourOperations)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    // With a 64-bit significand the ulp of 1 is 2^-63, so 2^-64 is exactly half an ulp.
    const ExtendedBits kHalfUlpOfOne = powerOfTwo(-64);
    // The ulp of kMax is 2^(16383-63), so this is half of it. Added to kMax it makes a tie at the
    // overflow edge.
    const ExtendedBits kMaxUlpHalf = powerOfTwo(16383 - 64);
    const std::vector<std::pair<ExtendedBits, ExtendedBits>> cases{
        // ties: 1 + 2^-64 stays at 1 (even), (1 + 2^-63) + 2^-64 rounds up to the even neighbour
        {kOne, kHalfUlpOfOne},
        {kOneUlpAboveOne, kHalfUlpOfOne},
        {kOne, bits(kBias - 64, 0xC000000000000000u)},
        {kOne, bits(kBias - 65, kTop | 1)},
        // carry into the exponent: (2 - 2^-63) + 2^-64 is 2
        {bits(kBias, ~std::uint64_t{0}), kHalfUlpOfOne},
        {bits(kBias, ~std::uint64_t{0}), bits(kBias - 63, kTop)},
        // cancellation
        {kOne, kOneUlpBelowOne},
        {kOneUlpAboveOne, kOne},
        {kOne, bits(0x8000 | kBias, kTop | 1)},
        {bits(kBias + 64, kTop), bits(0x8000 | kBias, kTop)},
        {bits(kBias + 65, kTop), bits(0x8000 | kBias, kTop | 1)},
        {bits(kBias + 100, kTop), bits(0x8000 | kBias, kTop | 1)},
        {kMinNormal, bits(0x8000, kTop - 1)},
        {kMinNormal, kMaxDenormal},
        // denormal results and operands
        {kMinNormal, powerOfTwo(-1)},
        {kMinDenormal, powerOfTwo(-1)},
        {bits(0, 3), powerOfTwo(-1)},
        {bits(0, 3), powerOfTwo(-2)},
        {kMinNormal, kThree},
        {kMaxDenormal, kMinDenormal},
        {kMaxDenormal, kMaxDenormal},
        {kPseudoDenormal, kPseudoDenormal},
        {kPseudoDenormal, kMinNormal},
        {kMinDenormal, kMax},
        {powerOfTwo(-16400), powerOfTwo(-50)},
        {bits(1, kTop | 1), powerOfTwo(-64)},
        {bits(1, ~std::uint64_t{0}), powerOfTwo(-63)},
        // overflow
        {kMax, kMax},
        {kMax, kMaxUlpHalf},
        {kMax, bits(16383 + 16383 - 65, ~std::uint64_t{0})},
        {kMax, powerOfTwo(1)},
        {kMax, powerOfTwo(-1)},
        {kMax, bits(kBias - 1, ~std::uint64_t{0})},
        {kMax, kMinDenormal},
        {powerOfTwo(8192), powerOfTwo(8192)},
        {powerOfTwo(8192), powerOfTwo(-8192)},
        // infinities, zeros of both signs, NaNs, unsupported encodings
        {kInf, kInf},
        {kInf, kMinusInf},
        {kInf, kZero},
        {kMinusZero, kInf},
        {kZero, kZero},
        {kZero, kMinusZero},
        {kMinusZero, kMinusZero},
        {kMinusZero, kZero},
        {kMinusOne, kZero},
        {kOne, kMinusOne},
        {kQuietNaN, kOne},
        {kOne, kSignallingNaN},
        {kSignallingNaN, kQuietNaN},
        {kQuietNaN, bits(0xFFFF, 0xC000000000000123u)},
        {bits(0x7FFF, 0x8000000000000002u), bits(0xFFFF, 0x8000000000000002u)},
        {bits(0xFFFF, 0xC000000000000001u), bits(0x7FFF, 0xC000000000000005u)},
        {kUnnormal, kQuietNaN},
        {kSignallingNaN, kPseudoInfinity},
        {kUnnormal, kOne},
        {kInf, kPseudoInfinity},
        {bits(0x7FFF, 0x4000000000000000u), kOne},
        // division by 3 and by powers of two
        {kOne, kThree},
        {bits(kBias + 1, kTop), kThree},
        {bits(kBias + 2, kTop | 1), kThree},
        {kMax, kThree},
        {kOne, powerOfTwo(16383)},
        {kOne, powerOfTwo(-16383)},
        {kThree, powerOfTwo(16400)},
        {kMinDenormal, powerOfTwo(-1)},
        {bits(kBias, ~std::uint64_t{0}), powerOfTwo(16445)},
    };
    // Each pair also runs swapped, which checks that sums and products commute. It also covers the
    // reversed difference and quotient.
    for (const auto& [a, b] : cases) {
        for (const BinaryOperation& op : kBinaryOperations) {
            // The result is not needed here: agrees() reports every difference itself, and this
            // table is short.
            agrees(op, a, b);
            agrees(op, b, a);
        }
    }
}

// --- square root, rounding to an integer, comparisons ---

struct UnaryOperation {
    const char* name;
    SoftExtended (*soft)(SoftExtended);
    long double (*hardware)(long double);
};

// std::nearbyint rounds in the x87's current mode, which is round-to-nearest-even unless something
// changes it.
const std::array<UnaryOperation, 2> kUnaryOperations{{
    {"sqrt", [](SoftExtended x) { return sqrt(x); },
     [](long double x) { return std::sqrt(opaque(x)); }},
    {"nearbyint", [](SoftExtended x) { return nearbyint(x); },
     [](long double x) { return std::nearbyint(opaque(x)); }},
}};

bool agrees(const UnaryOperation& op, ExtendedBits x)
{
    // As for the binary operations, the comparison is bit for bit.
    const ExtendedBits mine = op.soft(soft(x)).bits();
    const ExtendedBits theirs = bitsOf(op.hardware(hardware(x)));
    if (mine == theirs) {
        return true;
    }
    ADD_FAILURE() << op.name << "(" << hex(x) << "): soft " << hex(mine) << ", x87 " << hex(theirs);
    return false;
}

constexpr int kRandomPerUnaryOperation = 1'000'000;

TEST(SoftExtendedTest, RandomOperandsOfSquareRootAndRounding)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    for (const UnaryOperation& op : kUnaryOperations) {
        Operands operands;
        int failures = 0;
        for (int i = 0; i < kRandomPerUnaryOperation && failures < kMaxReported; ++i) {
            ExtendedBits x = operands.any();
            // Only nearbyint gets this: half of its operands are moved into the range where
            // rounding has work to do.
            if (op.name[0] == 'n' && (operands.next() & 1) != 0) {
                // Rounding has its work between 2^-2 and 2^64.
                x.signExponent = static_cast<std::uint16_t>(
                    (x.signExponent & 0x8000) | (kBias - 2 + static_cast<int>(operands.next() % 67)));
                // Setting the integer bit keeps the moved value normal rather than an unnormal.
                x.significand |= kTop;
            }
            failures += agrees(op, x) ? 0 : 1;
        }
        EXPECT_EQ(failures, 0) << op.name;
    }
}

TEST(SoftExtendedTest, HardCasesOfSquareRootAndRounding)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    std::vector<ExtendedBits> cases{kZero, kMinusZero, kOne, kMinusOne, kInf, kMinusInf,
                                    kQuietNaN, kSignallingNaN, kMax, kMinNormal, kMaxDenormal,
                                    kMinDenormal, kPseudoDenormal, kUnnormal, kPseudoInfinity,
                                    kThree, kOneUlpAboveOne, kOneUlpBelowOne};
    // Exact squares of 32-bit integers and of (2^32 - 1) * 2^k, and their neighbours.
    for (const std::uint64_t root : {3ull, 0xFFFFFFFFull, 0x80000001ull, 0xB504F333ull}) {
        for (const int scale : {-16400, -8000, -1, 0, 1, 100, 8000}) {
            // Every root is below 2^32, so its square fits in 64 bits.
            const std::uint64_t square = root * root;
            // Normalising puts the square's top bit at bit 63. The exponent kBias + 63 - shift
            // then gives the square's value, and 2*scale scales it by 4^scale, so it stays a
            // perfect square. Example: root 3 gives square 9 and shift 60, which is significand
            // 0x9000000000000000 at exponent kBias+3.
            const int shift = std::countl_zero(square);
            const ExtendedBits exact = bits(static_cast<std::uint16_t>(kBias + 63 - shift + 2 * scale),
                                            square << shift);
            cases.push_back(exact);
            // The neighbours one ulp either side are not squares, so their roots must round.
            cases.push_back(bits(exact.signExponent, exact.significand + 1));
            cases.push_back(bits(exact.signExponent, exact.significand - 1));
        }
    }
    // Rounding to an integer: halves on both sides of even and odd, up to where the unit in the
    // last place reaches 1.
    const std::vector<std::pair<int, std::uint64_t>> halves{
        {kBias - 1, kTop},                           // 0.5
        {kBias, 0xC000000000000000u},               // 1.5
        {kBias + 1, 0xA000000000000000u},           // 2.5
        {kBias - 1, ~std::uint64_t{0}},             // just below 1
        {kBias - 2, ~std::uint64_t{0}},             // just below 0.5
        {kBias + 62, ~std::uint64_t{0}},            // 2^63 - 0.5
        {kBias + 62, ~std::uint64_t{0} - 2},        // 2^63 - 1.5
        {kBias + 61, ~std::uint64_t{0}},            // 2^62 - 0.25
        {kBias + 62, kTop | 1},                     // 2^62 + 0.5
        {kBias + 63, kTop | 1},                     // 2^63 + 1
        {kBias + 64, kTop | 1},                     // 2^64 + 2
    };
    // Each half goes in with both signs, because ties to even must mirror for negative values.
    for (const auto& [exponent, significand] : halves) {
        cases.push_back(bits(static_cast<std::uint16_t>(exponent), significand));
        cases.push_back(bits(static_cast<std::uint16_t>(0x8000 | exponent), significand));
    }
    for (const ExtendedBits& x : cases) {
        for (const UnaryOperation& op : kUnaryOperations) {
            agrees(op, x);
        }
    }
}

// The answer of the x87 to a < b, a == b, a > b, or unordered.
std::partial_ordering hardwareOrder(long double a, long double b)
{
    // Each comparison reads its operands through opaque() again, so all three are done by the x87.
    // If none holds, at least one operand is unordered with the other.
    if (opaque(a) < opaque(b)) {
        return std::partial_ordering::less;
    }
    if (opaque(a) > opaque(b)) {
        return std::partial_ordering::greater;
    }
    if (opaque(a) == opaque(b)) {
        return std::partial_ordering::equivalent;
    }
    return std::partial_ordering::unordered;
}

// Turns an ordering into a word for the failure message.
const char* name(std::partial_ordering o)
{
    return o == std::partial_ordering::less          ? "less"
        : o == std::partial_ordering::greater      ? "greater"
        : o == std::partial_ordering::equivalent   ? "equivalent"
                                                    : "unordered";
}

TEST(SoftExtendedTest, ComparisonsOrderAsTheHardwareDoes)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    Operands operands;
    // The hand-picked pairs are two zeros of opposite sign and a pseudo-denormal against the
    // normal with the same significand. They also include a NaN against itself and an unnormal
    // against itself.
    std::vector<std::pair<ExtendedBits, ExtendedBits>> pairs{
        {kZero, kMinusZero}, {kMinDenormal, kZero}, {kPseudoDenormal, bits(1, kTop | 5)},
        {kQuietNaN, kQuietNaN}, {kUnnormal, kUnnormal}, {kInf, kMax}, {kMinusInf, kInf},
        {kMaxDenormal, kMinNormal}, {bits(0x8000, 1), kMinusZero}};
    for (int i = 0; i < kRandomPerUnaryOperation; ++i) {
        const ExtendedBits a = operands.any();
        // Half of the partners are independent random operands, and half lie near a, where
        // orderings are closest.
        pairs.emplace_back(a, (operands.next() & 1) != 0 ? operands.any() : operands.near(a));
    }
    int failures = 0;
    for (const auto& [a, b] : pairs) {
        const std::partial_ordering mine = soft(a) <=> soft(b);
        const std::partial_ordering theirs = hardwareOrder(hardware(a), hardware(b));
        const bool equalMine = soft(a) == soft(b);
        // operator== is checked too: it must be true exactly when the hardware says equivalent. An
        // unordered result never compares equal to 0.
        if ((mine != theirs || equalMine != (theirs == 0)) && ++failures <= kMaxReported) {
            ADD_FAILURE() << hex(a) << " <=> " << hex(b) << ": soft " << name(mine) << ", x87 "
                          << name(theirs);
        }
    }
    EXPECT_EQ(failures, 0);
}

// --- conversions ---

TEST(SoftExtendedTest, ConversionToDoubleRoundsAsTheHardwareDoes)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    Operands operands;
    std::vector<ExtendedBits> values{kZero, kMinusZero, kInf, kMinusInf, kQuietNaN, kSignallingNaN,
                                     kUnnormal, kPseudoInfinity, kMax, kMinDenormal, kPseudoDenormal};
    // The edges of the double range: the largest double and half an ulp above it (a tie that
    // rounds up to infinity), the smallest normal and denormal doubles and the ties around them.
    for (const int e : {1023, 1024, -1022, -1074, -1075, -1076, -1060, -1050}) {
        const ExtendedBits p = powerOfTwo(e);
        // Relative to a double's 53 bits: ~0 << 11 is exactly representable, and ~0 << 10 adds the
        // half-ulp bit. (~0 << 10) - 1 lies just below that tie. kTop | 1<<10 is a tie with an
        // even neighbour below, and kTop | 3<<10 is a tie with an odd one. kTop | 1<<11 is exact.
        for (const std::uint64_t s : {kTop, kTop | 1, ~std::uint64_t{0}, ~std::uint64_t{0} << 10,
                                      ~std::uint64_t{0} << 11, (~std::uint64_t{0} << 10) - 1,
                                      0xC000000000000000u, kTop | (std::uint64_t{1} << 10),
                                      kTop | (std::uint64_t{3} << 10), kTop | (std::uint64_t{1} << 11)}) {
            values.push_back(bits(p.signExponent, s));
            values.push_back(bits(static_cast<std::uint16_t>(p.signExponent | 0x8000), s));
        }
    }
    for (int i = 0; i < kRandomPerUnaryOperation; ++i) {
        ExtendedBits x = operands.any();
        if ((operands.next() & 1) != 0) {
            // Where doubles live, and their denormals.
            x.signExponent = static_cast<std::uint16_t>(
                (x.signExponent & 0x8000) | (kBias - 1100 + static_cast<int>(operands.next() % 2150)));
            x.significand |= kTop;
        }
        values.push_back(x);
    }
    int failures = 0;
    for (const ExtendedBits& x : values) {
        const double mine = soft(x).toDouble();
        const double theirs = static_cast<double>(opaque(hardware(x)));
        // Compared as bits, so the sign of zero and NaN payloads count.
        if (std::bit_cast<std::uint64_t>(mine) != std::bit_cast<std::uint64_t>(theirs)
            && ++failures <= kMaxReported) {
            ADD_FAILURE() << "toDouble(" << hex(x) << "): soft " << hex(mine) << ", x87 " << hex(theirs);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtendedTest, ConversionsFromDoubleAndIntegersAreExact)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    std::mt19937_64 random{7u};
    // Doubles are built from bit patterns, so NaN payloads and denormals reach fromDouble without
    // passing through any arithmetic.
    std::vector<std::uint64_t> doubles{0, std::uint64_t{1} << 63, 1, 0x000FFFFFFFFFFFFFu,
                                       0x0010000000000000u, 0x7FEFFFFFFFFFFFFFu, 0x7FF0000000000000u,
                                       0xFFF0000000000000u, 0x7FF8000000000000u, 0x7FF0000000000001u,
                                       0xFFF4000000000abcu, 0x3FF0000000000000u, 0x8000000000000001u};
    for (int i = 0; i < kRandomPerUnaryOperation; ++i) {
        doubles.push_back(random());
    }
    int failures = 0;
    for (const std::uint64_t d : doubles) {
        const ExtendedBits mine = SoftExtended::fromDouble(std::bit_cast<double>(d)).bits();
        // The hardware widening of a double to long double is the reference, and it is exact.
        const ExtendedBits theirs = bitsOf(static_cast<long double>(opaque(std::bit_cast<double>(d))));
        if (mine != theirs && ++failures <= kMaxReported) {
            ADD_FAILURE() << "fromDouble(" << hex(std::bit_cast<double>(d)) << "): soft " << hex(mine)
                          << ", x87 " << hex(theirs);
        }
    }
    std::vector<std::uint64_t> integers{0, 1, 2, 3, 10, ~std::uint64_t{0}, std::uint64_t{1} << 63,
                                        (std::uint64_t{1} << 63) - 1, (std::uint64_t{1} << 63) + 1};
    for (int i = 0; i < 100'000; ++i) {
        // A right shift of 0..63 spreads the integers over every magnitude, not just the largest.
        integers.push_back(random() >> (random() % 64));
    }
    for (const std::uint64_t n : integers) {
        // The same bits read as signed, so every value from 2^63 up also tests fromInt64 with a
        // negative number, INT64_MIN included.
        const auto signedN = static_cast<std::int64_t>(n);
        const ExtendedBits fromUnsigned = SoftExtended::fromUint64(n).bits();
        const ExtendedBits fromSigned = SoftExtended::fromInt64(signedN).bits();
        if ((fromUnsigned != bitsOf(static_cast<long double>(opaque(n)))
             || fromSigned != bitsOf(static_cast<long double>(opaque(signedN))))
            && ++failures <= kMaxReported) {
            ADD_FAILURE() << "from integer " << n;
        }
        // Back from an integral value: the round trip is exact.
        if (SoftExtended::fromUint64(n).toUint64() != n && ++failures <= kMaxReported) {
            ADD_FAILURE() << "toUint64 of " << n;
        }
    }
    EXPECT_EQ(failures, 0);
}

// --- powers of ten and the decimal exponent ---

TEST(SoftExtendedTest, PowersOfTenAreRoundedOnceLikeStrtold)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    int failures = 0;
    for (int k = -4951; k <= 4932; ++k) {
        char text[16];
        // strtold rounds "1e<k>" once from the decimal text. It is the reference for the single
        // rounding that pow10 must match.
        std::snprintf(text, sizeof text, "1e%d", k);
        const ExtendedBits expected = bitsOf(std::strtold(text, nullptr));
        const ExtendedBits mine = SoftExtended::pow10(k).bits();
        if (mine != expected && ++failures <= kMaxReported) {
            ADD_FAILURE() << "10^" << k << ": soft " << hex(mine) << ", strtold " << hex(expected);
        }
    }
    EXPECT_EQ(failures, 0);
    // Beyond the range: infinity and zero.
    EXPECT_EQ(SoftExtended::pow10(4933).bits(), kInf);
    EXPECT_EQ(SoftExtended::pow10(-4952).bits(), kZero);
    EXPECT_EQ(SoftExtended::pow10(100000).bits(), kInf);
    EXPECT_EQ(SoftExtended::pow10(-100000).bits(), kZero);
}

TEST(SoftExtendedTest, DecimalExponentEstimateIsFloorOfLog10OrOneLess)
{
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    // Every binary exponent at both ends of its binade, then random values.
    std::vector<ExtendedBits> values;
    for (int e = -16445; e <= 16383; ++e) {
        const ExtendedBits p = powerOfTwo(e);
        values.push_back(p);
        // Below e = -16382 the value is denormal, so there is no all-ones significand with the
        // same exponent field.
        if (e >= -16382) {
            values.push_back(bits(p.signExponent, ~std::uint64_t{0}));
        }
    }
    Operands operands;
    // Zeros and non-finite values are left out, because floor(log10|x|) has no finite value for
    // them.
    while (values.size() < 200'000) {
        const ExtendedBits x = operands.any();
        if (soft(x).isFinite() && !soft(x).isZero()) {
            values.push_back(x);
        }
    }
    int failures = 0;
    for (const ExtendedBits& x : values) {
        const int estimate = soft(x).decimalExponentEstimate();
        // The x87's own floor(log10|x|) is the reference. The estimate may be that value or one
        // less, never anything else.
        const long double exact = std::floor(std::log10(std::fabs(hardware(x))));
        if ((estimate != exact && estimate != exact - 1) && ++failures <= kMaxReported) {
            ADD_FAILURE() << hex(x) << ": estimate " << estimate << ", floor(log10) " << exact;
        }
    }
    EXPECT_EQ(failures, 0);
}

// --- the 128-bit helpers: the portable forms against the compiler's 128-bit integers ---

#if defined(__SIZEOF_INT128__)
TEST(SoftExtendedTest, PortableWideArithmeticAgreesWithInt128)
{
    // This test needs no x87: the portable helpers are held to the compiler's 128-bit arithmetic.
    std::mt19937_64 random{11u};
    int failures = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
        if (wide::portable::multiply(a, b) != wide::multiply(a, b) && ++failures <= kMaxReported) {
            ADD_FAILURE() << "multiply " << a << " " << b;
        }
        // A zero divisor is replaced by 1.
        const std::uint64_t d = b == 0 ? 1 : b;
        // With the high word below the divisor, the quotient of the 128-by-64 division fits in 64
        // bits.
        const wide::U128 n{a % d, random()}; // hi < d
        const wide::Division mine = wide::portable::divide(n, d);
        const wide::Division theirs = wide::divide(n, d);
        // Both quotient and remainder must agree.
        if ((mine.quotient != theirs.quotient || mine.remainder != theirs.remainder)
            && ++failures <= kMaxReported) {
            ADD_FAILURE() << "divide " << n.hi << ":" << n.lo << " by " << d;
        }
    }
    EXPECT_EQ(failures, 0);
}
#endif

} // namespace
} // namespace zackenstern
