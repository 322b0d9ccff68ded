#pragma once

#include "numeric/Wide.h"

#include <bit>
#include <compare>
#include <cstdint>

namespace zackenstern {

// The ten bytes of an x87 extended value, as the hardware stores them.
struct ExtendedBits {
    std::uint16_t signExponent = 0; // sign in bit 15, biased exponent (bias 16383) in bits 0..14
    std::uint64_t significand = 0;  // bit 63 is the explicit integer bit

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// The x87 80-bit extended format in software, giving the bits an x87 gives with precision
// control at 64 bits and rounding to nearest, ties to even: the same exponent range, gradual
// underflow to denormals (exponent field 0, integer bit clear), overflow to infinity.
//
// Operands are read as the x87 reads them:
//  - denormals and pseudo-denormals (exponent field 0, integer bit set) have the value
//    significand * 2^(1 - 16383 - 63);
//  - encodings the x87 no longer supports (exponent field nonzero with the integer bit clear:
//    unnormals, pseudo-infinities, pseudo-NaNs) are invalid operands;
//  - an invalid operation (0/0, inf - inf, 0 * inf, sqrt(-1), an unsupported operand) gives
//    the default NaN, sign set, significand 0xC000000000000000 ("real indefinite");
//  - NaN operands pass through quieted (bit 62 set). Of two NaNs the one with the larger
//    significand wins (so a quiet one beats a signalling one), between equal significands the
//    positive one.
// So every result can be compared bit for bit with the hardware, NaNs included.
class SoftExtended final {
public:
    static constexpr int kBias = 16383;
    static constexpr int kMaxExponent = 0x7FFF; // the exponent field of infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    constexpr SoftExtended() = default; // +0

    // Any ten bytes, unchecked: tests feed every encoding.
    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr ExtendedBits bits() const { return {signExponent_, significand_}; }

    static constexpr SoftExtended infinity() { return fromBits(kMaxExponent, kIntegerBit); }
    static constexpr SoftExtended defaultNaN() { return fromBits(0xFFFF, kIntegerBit | kQuietBit); }

    // Exact: every 64-bit integer fits the 64-bit significand. Zero gives +0.
    static constexpr SoftExtended fromUint64(std::uint64_t v)
    {
        if (v == 0) {
            return {};
        }
        const int shift = std::countl_zero(v);
        return fromBits(static_cast<std::uint16_t>(kBias + 63 - shift), v << shift);
    }
    static constexpr SoftExtended fromInt64(std::int64_t v)
    {
        // Negating in unsigned arithmetic keeps INT64_MIN exact.
        const std::uint64_t magnitude
            = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
        SoftExtended x = fromUint64(magnitude);
        return v < 0 ? -x : x;
    }

    // Exact, like loading a double onto the x87 stack: denormal doubles become normal
    // extended values; a signalling NaN is quieted.
    static SoftExtended fromDouble(double d);

    // Rounded to nearest, ties to even, into the double format with its denormals; too large
    // magnitudes give infinity. NaNs keep sign and the top of their payload, quieted;
    // unsupported encodings give the default double NaN.
    double toDouble() const;

    // The integer *this, for an integral value in [0, 2^64).
    std::uint64_t toUint64() const;

    // 10^k rounded once to nearest, ties to even (infinity above 10^4932, zero below about
    // 10^-4951). Exact for 0 <= k <= 27.
    static SoftExtended pow10(int k);

    // For finite nonzero *this: floor(log10|x|) or one less; the caller corrects by comparing.
    int decimalExponentEstimate() const;

    constexpr bool signBit() const { return (signExponent_ & 0x8000u) != 0; }
    constexpr int exponentField() const { return signExponent_ & kMaxExponent; }
    // Exponent field all ones and not infinity; pseudo-NaNs count here and as unsupported.
    constexpr bool isNaN() const
    {
        return exponentField() == kMaxExponent && (significand_ << 1) != 0;
    }
    constexpr bool isInfinite() const
    {
        return exponentField() == kMaxExponent && significand_ == kIntegerBit;
    }
    // Exponent field nonzero and integer bit clear: unnormals, pseudo-infinities, pseudo-NaNs.
    constexpr bool isUnsupported() const
    {
        return exponentField() != 0 && (significand_ & kIntegerBit) == 0;
    }
    // Finite, nonzero, not denormal and supported: the operands arithmetic takes the short way
    // with. One comparison and one bit test.
    constexpr bool isNormal() const
    {
        return static_cast<unsigned>(exponentField() - 1) < kMaxExponent - 1
            && (significand_ & kIntegerBit) != 0;
    }
    constexpr bool isFinite() const { return exponentField() != kMaxExponent && !isUnsupported(); }
    constexpr bool isZero() const { return exponentField() == 0 && significand_ == 0; }

    // Sign changes are exact bit operations, also on NaNs, as the x87 does them.
    friend constexpr SoftExtended operator-(SoftExtended x)
    {
        return fromBits(static_cast<std::uint16_t>(x.signExponent_ ^ 0x8000u), x.significand_);
    }
    friend constexpr SoftExtended abs(SoftExtended x)
    {
        return fromBits(static_cast<std::uint16_t>(x.signExponent_ & 0x7FFFu), x.significand_);
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended sqrt(SoftExtended x);
    // The nearest integer, ties to even, sign kept (-0.4 gives -0).
    friend SoftExtended nearbyint(SoftExtended x);

    // IEEE comparisons: -0 == +0; NaNs and unsupported encodings are unordered with everything.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

    // The single rounding step of every operation. `significand` is the exact result's
    // significand, hi bit 63 set, with any nonzero bits beyond 128 ORed into its lowest bit;
    // the value is significand / 2^127 * 2^(exponent - kBias). Any int exponent is allowed:
    // too small rounds into the denormals or to zero, too large gives infinity.
    static constexpr SoftExtended round(bool negative, int exponent, wide::U128 significand);

private:
    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

constexpr SoftExtended SoftExtended::round(bool negative, int exponent, wide::U128 significand)
{
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000u : 0u);
    if (exponent >= kMaxExponent) {
        return fromBits(sign | kMaxExponent, kIntegerBit);
    }
    if (exponent < 1) {
        // Denormal range: the significand moves right until the exponent is the smallest one;
        // exponent field 0 then has the same scale as 1.
        significand = wide::shiftRightSticky(significand, 1 - exponent);
        exponent = 1;
    }
    std::uint64_t result = significand.hi;
    const std::uint64_t rest = significand.lo;
    const std::uint64_t half = std::uint64_t{1} << 63;
    if (rest > half || (rest == half && (result & 1) != 0)) {
        ++result;
        if (result == 0) {
            // Carry out of the significand: 1.111...1 rounded up is 10.000...0.
            result = kIntegerBit;
            ++exponent;
            if (exponent >= kMaxExponent) {
                return fromBits(sign | kMaxExponent, kIntegerBit);
            }
        }
    }
    // A denormal that rounded up to the smallest normal has its integer bit set again.
    const int field = (result & kIntegerBit) != 0 ? exponent : 0;
    return fromBits(static_cast<std::uint16_t>(sign | field), result);
}

} // namespace zackenstern
