#pragma once

#include "numeric/Extended.h"

#include <cstring>
#include <limits>

namespace zackenstern::testing {

// The tests and fuzz targets that check our extended types bit for bit against the x87 use
// long double as the x87's format. That holds on x86-64; elsewhere the conversions below give
// meaningless values, and their callers skip or do not build.
inline constexpr bool kLongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// The ten bytes of `v`: significand, then sign and exponent.
inline ExtendedBits bitsOf(long double v)
{
    unsigned char raw[sizeof v];
    std::memcpy(raw, &v, sizeof raw);
    ExtendedBits b;
    std::memcpy(&b.significand, raw, 8);
    std::memcpy(&b.signExponent, raw + 8, 2);
    return b;
}

// The long double whose ten bytes are `b`.
inline long double hardware(ExtendedBits b)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &b.significand, 8);
    std::memcpy(raw + 8, &b.signExponent, 2);
    long double v = 0;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

// Our Extended with the bits of `v`.
inline Extended fromLongDouble(long double v)
{
    const ExtendedBits b = bitsOf(v);
    return Extended::fromBits(b.signExponent, b.significand);
}

} // namespace zackenstern::testing
