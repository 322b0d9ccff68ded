#pragma once

#include "numeric/DecimalRounding.h"
#include "numeric/SoftExtended.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The x87 80-bit extended format is the figures' number format. x86-64 has it in hardware
// (long double with g++ and clang); elsewhere (WebAssembly, 64-bit ARM, MSVC) it is computed in
// software with the same bits. Defining ZACKENSTERN_SOFT_EXTENDED selects the software on x86-64
// too.
#if !defined(ZACKENSTERN_SOFT_EXTENDED) && defined(__x86_64__) && defined(__GNUC__) \
    && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define ZACKENSTERN_HARDWARE_EXTENDED 1
#endif

namespace zackenstern {

// A number in the x87 extended format: 64-bit significand, 15-bit exponent, rounding to
// nearest with ties to even after every operation, exactly as an x87 with precision control at
// 64 bits computes it. The hardware build relies on that precision control, the Linux default,
// which the program also sets at start.
//
// Integers convert implicitly and exactly, so `x / 3` and `x > 1000` read as with built-in
// numbers; a double must be converted with fromDouble (exact) and back with toDouble (rounded),
// so that no silent rounding to double can creep in. Constants are written as literals:
//     using namespace zackenstern::extended_literals;
//     constexpr Extended kSchwelle = 1e-6_ext; // the nearest extended value to 10^-6
// In constant expressions only construction works (integers, literals, fromBits with finite
// values or infinities, infinity()); arithmetic runs at run time.
//
// Results are the x87's bit for bit, with one exception on the hardware backend: where the
// compiler folds an operation on constants that makes a NaN, it may write its own NaN (clang
// writes a positive one) instead of the x87's negative default NaN.
class Extended final {
public:
#if defined(ZACKENSTERN_HARDWARE_EXTENDED)
    static constexpr bool kHardware = true;
#else
    static constexpr bool kHardware = false;
#endif

    constexpr Extended() = default; // +0

    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    constexpr Extended(Integer v) // implicit on purpose: exact, like an integer literal
    {
#if defined(ZACKENSTERN_HARDWARE_EXTENDED)
        value_ = static_cast<long double>(v);
#else
        if constexpr (std::is_signed_v<Integer>) {
            value_ = SoftExtended::fromInt64(v);
        } else {
            value_ = SoftExtended::fromUint64(v);
        }
#endif
    }

    // Exact.
    static Extended fromDouble(double d);
    // Rounded to nearest, ties to even; denormal doubles and overflow to infinity included.
    double toDouble() const;
    // The integer *this, for an integral value in [0, 2^64).
    std::uint64_t toUint64() const;

    // Any ten bytes: the sign and biased exponent, and the significand with its explicit
    // integer bit. In constant expressions only finite values and infinities.
    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand);
    ExtendedBits bits() const;

    static constexpr Extended infinity() { return fromBits(0x7FFF, SoftExtended::kIntegerBit); }

    // 10^k rounded once to nearest (ties to even); exact for 0 <= k <= 27, infinity above
    // 10^4932 and zero below about 10^-4951.
    static Extended pow10(int k) { return fromSoft(SoftExtended::pow10(k)); }

    // For finite nonzero *this: floor(log10|x|) or one less. Computed from the bits alone, so
    // it is the same on every target; the caller corrects it by comparing with a power of ten.
    int decimalExponentEstimate() const { return toSoft().decimalExponentEstimate(); }

    bool isFinite() const;
    bool isNaN() const;

    // Hidden friends: found only for an Extended operand, so they never compete with the
    // built-in operators on plain numbers.
    friend Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }
    friend Extended operator-(Extended x) { return Extended(-x.value_); }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // IEEE comparisons: -0 == +0, a NaN is unordered with everything.
    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

    // The library functions of the backend: std:: for long double, found by argument-dependent
    // lookup for SoftExtended.
    friend Extended sqrt(Extended x)
    {
        using std::sqrt;
        return Extended(sqrt(x.value_));
    }
    friend Extended abs(Extended x)
    {
        using std::abs;
        return Extended(abs(x.value_));
    }
    // The nearest integer, ties to even, sign kept (-0.4 gives -0).
    friend Extended nearbyint(Extended x)
    {
        using std::nearbyint;
        return Extended(nearbyint(x.value_));
    }

private:
    static Extended fromSoft(SoftExtended x)
    {
        const ExtendedBits b = x.bits();
        return fromBits(b.signExponent, b.significand);
    }
    SoftExtended toSoft() const
    {
        const ExtendedBits b = bits();
        return SoftExtended::fromBits(b.signExponent, b.significand);
    }

#if defined(ZACKENSTERN_HARDWARE_EXTENDED)
    static_assert(std::numeric_limits<long double>::digits == 64);
    explicit constexpr Extended(long double v) : value_(v) {}
    long double value_ = 0;
#else
    explicit constexpr Extended(SoftExtended v) : value_(v) {}
    SoftExtended value_;
#endif
};

#if defined(ZACKENSTERN_HARDWARE_EXTENDED)

constexpr Extended Extended::fromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    if (std::is_constant_evaluated()) {
        // No bit casts to long double in constant expressions (clang has none): build the value
        // as significand * 2^(exponent - 16383 - 63), in steps of 2^32 that are all exact.
        const bool negative = (signExponent & 0x8000u) != 0;
        const int field = signExponent & 0x7FFF;
        long double v = 0;
        if (field == 0x7FFF) {
            v = std::numeric_limits<long double>::infinity();
        } else {
            v = static_cast<long double>(significand);
            int exponent = (field == 0 ? 1 : field) - SoftExtended::kBias - 63;
            constexpr long double kStep = 4294967296.0L; // 2^32
            for (; exponent >= 32; exponent -= 32) {
                v *= kStep;
            }
            for (; exponent <= -32; exponent += 32) {
                v /= kStep;
            }
            for (; exponent > 0; --exponent) {
                v *= 2;
            }
            for (; exponent < 0; ++exponent) {
                v /= 2;
            }
        }
        return Extended(negative ? -v : v);
    }
    // Little endian: significand in bytes 0..7, sign and exponent in bytes 8..9.
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &significand, 8);
    std::memcpy(raw + 8, &signExponent, 2);
    long double v = 0;
    std::memcpy(&v, raw, sizeof v);
    return Extended(v);
}

inline ExtendedBits Extended::bits() const
{
    ExtendedBits b;
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value_, sizeof raw);
    std::memcpy(&b.significand, raw, 8);
    std::memcpy(&b.signExponent, raw + 8, 2);
    return b;
}

inline Extended Extended::fromDouble(double d) { return Extended(static_cast<long double>(d)); }
inline double Extended::toDouble() const { return static_cast<double>(value_); }
inline std::uint64_t Extended::toUint64() const { return static_cast<std::uint64_t>(value_); }
inline bool Extended::isFinite() const { return std::isfinite(value_); }
inline bool Extended::isNaN() const { return std::isnan(value_); }

#else

constexpr Extended Extended::fromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return Extended(SoftExtended::fromBits(signExponent, significand));
}

inline ExtendedBits Extended::bits() const { return value_.bits(); }
inline Extended Extended::fromDouble(double d) { return Extended(SoftExtended::fromDouble(d)); }
inline double Extended::toDouble() const { return value_.toDouble(); }
inline std::uint64_t Extended::toUint64() const { return value_.toUint64(); }
inline bool Extended::isFinite() const { return value_.isFinite(); }
inline bool Extended::isNaN() const { return value_.isNaN() || value_.isUnsupported(); }

#endif

namespace extended_literals {

// A decimal literal rounded once to the nearest extended value, as the compiler rounds an
// L-suffixed literal on x86-64: 1e-6_ext, 1000_ext, 0.5_ext, 1'000'000_ext. At most 19
// significant digits (so the digits fit 64 bits exactly); anything else does not compile.
// The rounding runs on big integers in the compiler: below about 1e-3600 it exceeds clang's
// default limit of constant-evaluation steps, so such values come from pow10 at run time.
consteval Extended operator""_ext(const char* text)
{
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool afterPoint = false;
    const char* p = text;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '\'') {
            continue;
        }
        if (*p == '.') {
            if (afterPoint) {
                throw "two decimal points";
            }
            afterPoint = true;
            continue;
        }
        if (*p < '0' || *p > '9') {
            throw "only decimal literals";
        }
        if (digits != 0 || *p != '0') {
            if (++significant > 19) {
                throw "more than 19 significant digits";
            }
        }
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        exponent -= afterPoint ? 1 : 0;
    }
    if (*p != '\0') {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') {
            ++p;
        }
        int written = 0;
        if (*p == '\0') {
            throw "exponent without digits";
        }
        for (; *p != '\0'; ++p) {
            if (*p < '0' || *p > '9') {
                throw "only decimal literals";
            }
            written = written * 10 + (*p - '0');
            if (written > 100000) {
                throw "exponent out of range";
            }
        }
        exponent += negative ? -written : written;
    }
    const ExtendedBits b = decimal::round(digits, exponent).bits();
    return Extended::fromBits(b.signExponent, b.significand);
}

} // namespace extended_literals

} // namespace zackenstern
