#include "numeric/SoftExtended.h"

#include "numeric/DecimalRounding.h"
#include "numeric/Wide.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zackenstern {

namespace {

using wide::U128;

constexpr std::uint64_t kIntegerBit = SoftExtended::kIntegerBit;
constexpr std::uint64_t kQuietBit = SoftExtended::kQuietBit;
constexpr int kBias = SoftExtended::kBias;

// std::bit_cast, which the standard library of emscripten 3.1.6 does not have yet.
template <class To, class From>
To bitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// A finite nonzero operand with its significand normalised (bit 63 set): the value is
// significand * 2^(exponent - kBias - 63). Denormal operands get exponents below 1.
struct Unpacked {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

Unpacked unpack(SoftExtended x)
{
    const ExtendedBits b = x.bits();
    Unpacked u{x.signBit(), x.exponentField(), b.significand};
    if (u.exponent == 0) [[unlikely]] {
        // Denormals and pseudo-denormals share the scale of exponent 1.
        const int shift = std::countl_zero(u.significand);
        u.significand <<= shift;
        u.exponent = 1 - shift;
    }
    return u;
}

SoftExtended quiet(SoftExtended x)
{
    const ExtendedBits b = x.bits();
    return SoftExtended::fromBits(b.signExponent, b.significand | kQuietBit);
}

// The result of an operation with at least one NaN operand, the other one supported.
SoftExtended propagateNaN(SoftExtended a, SoftExtended b)
{
    if (!a.isNaN()) {
        return quiet(b);
    }
    if (!b.isNaN()) {
        return quiet(a);
    }
    // The larger significand wins, which prefers a quiet NaN to a signalling one; between equal
    // significands the positive sign.
    const std::uint64_t sa = a.bits().significand, sb = b.bits().significand;
    if (sa != sb) {
        return quiet(sa > sb ? a : b);
    }
    return quiet(a.signBit() ? b : a);
}

// Handles the operands an operation cannot compute with: returns true and sets `result` when
// an operand is unsupported or a NaN.
bool specialOperands(SoftExtended a, SoftExtended b, SoftExtended& result)
{
    if (a.isUnsupported() || b.isUnsupported()) {
        result = SoftExtended::defaultNaN();
        return true;
    }
    if (a.isNaN() || b.isNaN()) {
        result = propagateNaN(a, b);
        return true;
    }
    return false;
}

SoftExtended signedZero(bool negative) { return negative ? -SoftExtended{} : SoftExtended{}; }

SoftExtended signedInfinity(bool negative)
{
    return negative ? -SoftExtended::infinity() : SoftExtended::infinity();
}

// The cores of the four operations: exact result of two finite nonzero operands, rounded once.

SoftExtended sum(Unpacked x, Unpacked y)
{
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
    }
    // |x| >= |y|. Both significands in the upper half of 128 bits; y aligned with a sticky bit,
    // which leaves 64 guard bits: enough for any cancellation to round correctly.
    const U128 big{x.significand, 0};
    const U128 small = wide::shiftRightSticky({y.significand, 0}, x.exponent - y.exponent);
    int exponent = x.exponent;
    if (x.negative == y.negative) {
        U128 total = wide::add(big, small);
        if (wide::less(total, big)) {
            // Carry out of 128 bits: shift the carry back in from the top.
            total = wide::shiftRightSticky(total, 1);
            total.hi |= kIntegerBit;
            ++exponent;
        }
        return SoftExtended::round(x.negative, exponent, total);
    }
    U128 difference = wide::sub(big, small);
    if (difference == U128{}) {
        return SoftExtended{}; // x - x is +0 when rounding to nearest
    }
    const int shift = wide::countLeadingZeros(difference);
    difference = wide::shiftLeft(difference, shift);
    return SoftExtended::round(x.negative, exponent - shift, difference);
}

SoftExtended product(Unpacked x, Unpacked y)
{
    U128 p = wide::multiply(x.significand, y.significand);
    // p in [2^126, 2^128): the value is p * 2^(ex + ey - 2 kBias - 126).
    int exponent = x.exponent + y.exponent - kBias + 1;
    if ((p.hi & kIntegerBit) == 0) {
        p = wide::shiftLeft(p, 1);
        --exponent;
    }
    return SoftExtended::round(x.negative != y.negative, exponent, p);
}

SoftExtended quotient(Unpacked x, Unpacked y)
{
    // Divide so that the quotient has exactly 64 bits: x * 2^63 / y if x >= y, else x * 2^64 / y.
    int exponent = x.exponent - y.exponent + kBias;
    U128 numerator{x.significand, 0};
    if (x.significand >= y.significand) {
        numerator = wide::shiftRightSticky(numerator, 1); // exact: the bit lands in lo
    } else {
        --exponent;
    }
    const wide::Division d = wide::divide(numerator, y.significand);
    // Below the quotient only the position of the remainder against half the divisor matters.
    // It is never exactly half: 2 * remainder == divisor would make the divisor a multiple of
    // 2^64.
    std::uint64_t rest = 0;
    if (d.remainder != 0) {
        const bool overHalf = (d.remainder >> 63) != 0 || (d.remainder << 1) > y.significand;
        rest = overHalf ? kIntegerBit | 1 : 1;
    }
    return SoftExtended::round(x.negative != y.negative, exponent, {d.quotient, rest});
}

// The operations with a zero, an infinity, a denormal, a NaN or an unsupported operand. Kept
// out of line, so that the common case needs no stack frame of its own.

[[gnu::noinline]] SoftExtended unusualSum(SoftExtended a, SoftExtended b)
{
    SoftExtended result;
    if (specialOperands(a, b, result)) {
        return result;
    }
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.signBit() != b.signBit()) {
            return SoftExtended::defaultNaN();
        }
        return a.isInfinite() ? a : b;
    }
    if (a.isZero() || b.isZero()) {
        if (a.isZero() && b.isZero()) {
            // Round to nearest: -0 only when both are -0.
            return signedZero(a.signBit() && b.signBit());
        }
        // x + 0 is x, except that the x87 writes a pseudo-denormal in its normal form.
        const SoftExtended x = a.isZero() ? b : a;
        const ExtendedBits bits = x.bits();
        if (x.exponentField() == 0 && (bits.significand & kIntegerBit) != 0) {
            return SoftExtended::fromBits(static_cast<std::uint16_t>(bits.signExponent | 1), bits.significand);
        }
        return x;
    }
    return sum(unpack(a), unpack(b));
}

[[gnu::noinline]] SoftExtended unusualDifference(SoftExtended a, SoftExtended b)
{
    // NaNs first, so that a NaN b comes out with its own sign; after that a - b = a + (-b)
    // exactly.
    SoftExtended result;
    if (specialOperands(a, b, result)) {
        return result;
    }
    return unusualSum(a, -b);
}

[[gnu::noinline]] SoftExtended unusualProduct(SoftExtended a, SoftExtended b)
{
    SoftExtended result;
    if (specialOperands(a, b, result)) {
        return result;
    }
    const bool negative = a.signBit() != b.signBit();
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isZero() || b.isZero()) {
            return SoftExtended::defaultNaN();
        }
        return signedInfinity(negative);
    }
    if (a.isZero() || b.isZero()) {
        return signedZero(negative);
    }
    return product(unpack(a), unpack(b));
}

[[gnu::noinline]] SoftExtended unusualQuotient(SoftExtended a, SoftExtended b)
{
    SoftExtended result;
    if (specialOperands(a, b, result)) {
        return result;
    }
    const bool negative = a.signBit() != b.signBit();
    if (a.isInfinite()) {
        return b.isInfinite() ? SoftExtended::defaultNaN() : signedInfinity(negative);
    }
    if (b.isInfinite()) {
        return signedZero(negative);
    }
    if (b.isZero()) {
        return a.isZero() ? SoftExtended::defaultNaN() : signedInfinity(negative);
    }
    if (a.isZero()) {
        return signedZero(negative);
    }
    return quotient(unpack(a), unpack(b));
}

} // namespace

// Each operation takes the common case, two normal operands, straight to its core.

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    if (a.isNormal() && b.isNormal()) [[likely]] {
        return sum(unpack(a), unpack(b));
    }
    return unusualSum(a, b);
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    if (a.isNormal() && b.isNormal()) [[likely]] {
        return sum(unpack(a), unpack(-b));
    }
    return unusualDifference(a, b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (a.isNormal() && b.isNormal()) [[likely]] {
        return product(unpack(a), unpack(b));
    }
    return unusualProduct(a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (a.isNormal() && b.isNormal()) [[likely]] {
        return quotient(unpack(a), unpack(b));
    }
    return unusualQuotient(a, b);
}

SoftExtended sqrt(SoftExtended x)
{
    if (x.isUnsupported()) {
        return SoftExtended::defaultNaN();
    }
    if (x.isNaN()) {
        return quiet(x);
    }
    if (x.isZero()) {
        return x; // sqrt(-0) is -0
    }
    if (x.signBit()) {
        return SoftExtended::defaultNaN();
    }
    if (x.isInfinite()) {
        return x;
    }
    const Unpacked u = unpack(x);
    // x = m * 2^(e - kBias - 63). Make the power of two even, then take the integer square root
    // of a 128-bit radicand in [2^126, 2^128), which has exactly 64 bits.
    const int unbiased = u.exponent - kBias;
    const bool odd = (unbiased & 1) != 0;
    const U128 radicand = odd ? U128{u.significand, 0} : wide::shiftRightSticky({u.significand, 0}, 1);
    // Bit by bit: root r and remainder radicand - r^2 both kept exactly.
    std::uint64_t root = 0;
    U128 remainder{};
    for (int i = 63; i >= 0; --i) {
        // Bring down the next two radicand bits.
        const int pair = static_cast<int>((i >= 32 ? radicand.hi >> (2 * (i - 32)) : radicand.lo >> (2 * i)) & 3u);
        remainder = wide::add(wide::shiftLeft(remainder, 2), {0, static_cast<std::uint64_t>(pair)});
        // Trial subtrahend 4r + 1. The remainder stays at most 2r, so nothing overflows.
        const U128 trial = wide::add(wide::shiftLeft({0, root}, 2), {0, 1});
        root <<= 1;
        if (!wide::less(remainder, trial)) {
            remainder = wide::sub(remainder, trial);
            root |= 1;
        }
    }
    // The exact root is never halfway between two integers; past root + 1/2 iff rem > root.
    std::uint64_t rest = 0;
    if (remainder != U128{}) {
        rest = wide::less({0, root}, remainder) ? kIntegerBit | 1 : 1;
    }
    // floor(unbiased / 2) for negative odd exponents too.
    const int halfExponent = (unbiased - (odd ? 1 : 0)) / 2;
    return SoftExtended::round(false, halfExponent + kBias, {root, rest});
}

SoftExtended nearbyint(SoftExtended x)
{
    if (x.isUnsupported()) {
        return SoftExtended::defaultNaN();
    }
    if (x.isNaN()) {
        return quiet(x);
    }
    if (x.isZero() || x.isInfinite()) {
        return x;
    }
    const Unpacked u = unpack(x);
    const int fractionBits = kBias + 63 - u.exponent;
    if (fractionBits <= 0) {
        return x; // |x| >= 2^63: already an integer
    }
    if (fractionBits > 64) {
        return signedZero(u.negative); // |x| < 1/2
    }
    std::uint64_t integer = fractionBits == 64 ? 0 : u.significand >> fractionBits;
    const std::uint64_t fraction = u.significand << (64 - fractionBits); // as a 64-bit binary fraction
    const std::uint64_t half = kIntegerBit;
    if (fraction > half || (fraction == half && (integer & 1) != 0)) {
        ++integer; // cannot wrap: integer < 2^63 here
    }
    const SoftExtended magnitude = SoftExtended::fromUint64(integer);
    if (integer == 0) {
        return signedZero(u.negative);
    }
    return u.negative ? -magnitude : magnitude;
}

bool operator==(SoftExtended a, SoftExtended b)
{
    return (a <=> b) == std::partial_ordering::equivalent;
}

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
{
    if (a.isNaN() || b.isNaN() || a.isUnsupported() || b.isUnsupported()) {
        return std::partial_ordering::unordered;
    }
    if (a.isZero() && b.isZero()) {
        return std::partial_ordering::equivalent;
    }
    if (a.signBit() != b.signBit()) {
        return a.signBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Same sign: the magnitudes order as (exponent, significand) once denormals and
    // pseudo-denormals count with exponent 1, their scale. Zero comes out below all of them,
    // infinity above all finite values.
    const auto exponent = [](SoftExtended x) { return x.exponentField() == 0 ? 1 : x.exponentField(); };
    std::strong_ordering magnitude = exponent(a) <=> exponent(b);
    if (magnitude == 0) {
        magnitude = a.bits().significand <=> b.bits().significand;
    }
    return a.signBit() ? 0 <=> magnitude : magnitude;
}

SoftExtended SoftExtended::fromDouble(double d)
{
    const auto bits = bitCast<std::uint64_t>(d);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? 0x8000u : 0u);
    if (exponent != 0 && exponent != 0x7FF) {
        return fromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)),
                        kIntegerBit | (mantissa << 11));
    }
    if (exponent == 0x7FF) {
        if (mantissa == 0) {
            return fromBits(sign | kMaxExponent, kIntegerBit);
        }
        return fromBits(sign | kMaxExponent, kIntegerBit | kQuietBit | (mantissa << 11));
    }
    if (mantissa == 0) {
        return fromBits(sign, 0);
    }
    // A denormal double: mantissa * 2^-1074, normal in the wider exponent range.
    const int shift = std::countl_zero(mantissa);
    return fromBits(static_cast<std::uint16_t>(sign | (kBias - 1074 + 63 - shift)), mantissa << shift);
}

double SoftExtended::toDouble() const
{
    const std::uint64_t sign = signBit() ? std::uint64_t{1} << 63 : 0;
    if (!isNormal()) {
        if (isUnsupported()) {
            return bitCast<double>(std::uint64_t{0xFFF8'0000'0000'0000u}); // the default NaN
        }
        if (isNaN()) {
            const std::uint64_t payload = (significand_ >> 11) & ((std::uint64_t{1} << 52) - 1);
            return bitCast<double>(sign | 0x7FF0'0000'0000'0000u | (std::uint64_t{1} << 51) | payload);
        }
        if (isInfinite()) {
            return bitCast<double>(sign | 0x7FF0'0000'0000'0000u);
        }
        // Zeros, and denormals, which lie far below half the smallest double.
        return bitCast<double>(sign);
    }
    const Unpacked u = unpack(*this);
    // The double's biased exponent for this significand; below 1 the double is denormal and
    // keeps fewer bits.
    int exponent = u.exponent - kBias + 1023;
    int dropped = 11; // 64 - 53 bits below the double's last place
    if (exponent < 1) {
        dropped += 1 - exponent;
        exponent = 0;
    }
    if (dropped > 64) {
        return bitCast<double>(sign); // below half the smallest denormal
    }
    std::uint64_t kept = dropped == 64 ? 0 : u.significand >> dropped;
    const std::uint64_t rest = u.significand << (64 - dropped); // dropped bits as a fraction
    const std::uint64_t half = kIntegerBit;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept; // may carry into the exponent, which the addition below takes care of
    }
    if (exponent == 0) {
        // Denormal: kept < 2^52, or exactly 2^52 after rounding up, which is the smallest normal.
        return bitCast<double>(sign | kept);
    }
    // Normal: kept in [2^52, 2^53]; adding the implicit bit's place into the exponent field
    // lets a carry to 2^53 move up one binade, and past the top into infinity.
    const std::uint64_t biased = static_cast<std::uint64_t>(exponent - 1) << 52;
    if (exponent >= 0x7FF || biased + kept >= 0x7FF0'0000'0000'0000u) {
        return bitCast<double>(sign | 0x7FF0'0000'0000'0000u);
    }
    return bitCast<double>(sign | (biased + kept));
}

std::uint64_t SoftExtended::toUint64() const
{
    if (isZero()) {
        return 0;
    }
    const Unpacked u = unpack(*this);
    const int shift = kBias + 63 - u.exponent;
    return shift >= 64 ? 0 : u.significand >> shift;
}

SoftExtended SoftExtended::pow10(int k)
{
    // The powers the figures normally need are exact and cheap: 10^k = 5^k * 2^k with
    // 5^27 < 2^64.
    constexpr int kLargestExact = 27;
    if (k >= 0 && k <= kLargestExact) {
        std::uint64_t five = 1;
        for (int i = 0; i < k; ++i) {
            five *= 5;
        }
        const SoftExtended x = fromUint64(five);
        return fromBits(static_cast<std::uint16_t>(x.signExponent_ + k), x.significand_);
    }
    return decimal::round(1, k);
}

int SoftExtended::decimalExponentEstimate() const
{
    const Unpacked u = unpack(*this);
    // Binary exponent of the leading bit; log10|x| lies in [e, e + 1) * log10(2).
    const std::int64_t e = u.exponent - kBias;
    // floor(e * log10(2)) with log10(2) ~ 646456993 / 2^31, slightly below; for |e| <= 16446 the
    // error stays below the distance of e * log10(2) to the next integer (checked by the tests).
    return static_cast<int>((e * 646456993) >> 31);
}

} // namespace zackenstern
