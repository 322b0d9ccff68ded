#pragma once

#include <bit>
#include <cstdint>

// Unsigned 128-bit helpers for the software extended format, written with plain 64-bit integer
// arithmetic so that they compile everywhere (MSVC has no 128-bit integer type). Where the
// compiler offers `unsigned __int128`, the product and the quotient use it instead; the portable
// forms stay available under their own names so that a test can hold both against each other.
namespace zackenstern::wide {

// A 128-bit unsigned value hi * 2^64 + lo.
struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend constexpr bool operator==(const U128&, const U128&) = default;
};

constexpr bool less(U128 a, U128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }

constexpr U128 add(U128 a, U128 b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1u : 0u), lo};
}

// a - b for b <= a.
constexpr U128 sub(U128 a, U128 b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1u : 0u), a.lo - b.lo};
}

// a << n for 0 <= n < 128; bits shifted out are lost.
constexpr U128 shiftLeft(U128 a, int n)
{
    if (n == 0) {
        return a;
    }
    if (n >= 64) {
        return {a.lo << (n - 64), 0};
    }
    return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

// a >> n for any n >= 0, with every bit shifted out ORed into the lowest bit of the result
// ("sticky"), so that rounding afterwards still sees that something nonzero was dropped.
constexpr U128 shiftRightSticky(U128 a, int n)
{
    if (n == 0) {
        return a;
    }
    if (n >= 128) {
        return {0, (a.hi | a.lo) != 0 ? 1u : 0u};
    }
    if (n >= 64) {
        const int m = n - 64;
        const std::uint64_t lost = a.lo | (m == 0 ? 0 : a.hi << (64 - m));
        return {0, (a.hi >> m) | (lost != 0 ? 1u : 0u)};
    }
    const std::uint64_t lost = a.lo << (64 - n);
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n)) | (lost != 0 ? 1u : 0u)};
}

// Number of leading zero bits; 128 for zero.
constexpr int countLeadingZeros(U128 a)
{
    return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// Quotient and remainder of a division whose quotient fits 64 bits.
struct Division {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

namespace portable {

// The full product of two 64-bit values from four 32-bit partial products.
constexpr U128 multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column is a sum of three values below 2^32: no overflow.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// Quotient and remainder of (hi * 2^64 + lo) / d for hi < d, so that the quotient fits 64 bits.
// Long division in base 2^32 after normalising d (Hacker's Delight, "divlu"); d != 0.
constexpr Division divide(U128 n, std::uint64_t d)
{
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int s = std::countl_zero(d);
    d <<= s;
    const std::uint64_t dHigh = d >> 32, dLow = d & 0xFFFFFFFFu;
    const std::uint64_t nHigh = s == 0 ? n.hi : (n.hi << s) | (n.lo >> (64 - s));
    const std::uint64_t nLow = n.lo << s;
    const std::uint64_t n1 = nLow >> 32, n0 = nLow & 0xFFFFFFFFu;

    // One 32-bit digit of the quotient for the 96-bit partial numerator (upper * 2^32 + next).
    const auto digit = [&](std::uint64_t upper, std::uint64_t next, std::uint64_t& rest) {
        std::uint64_t q = upper / dHigh;
        std::uint64_t r = upper - q * dHigh;
        while (q >= kBase || q * dLow > ((r << 32) | next)) {
            --q;
            r += dHigh;
            if (r >= kBase) {
                break;
            }
        }
        rest = ((upper << 32) | next) - q * d; // wraps correctly: the true value is < d
        return q;
    };

    std::uint64_t rest = 0;
    const std::uint64_t q1 = digit(nHigh, n1, rest);
    const std::uint64_t q0 = digit(rest, n0, rest);
    return {(q1 << 32) | q0, rest >> s};
}

} // namespace portable

#if defined(__SIZEOF_INT128__)

// __extension__: the type is a GNU extension, which -Wpedantic would otherwise report.
__extension__ using Native128 = unsigned __int128;

constexpr U128 multiply(std::uint64_t a, std::uint64_t b)
{
    const Native128 p = static_cast<Native128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr Division divide(U128 n, std::uint64_t d)
{
    const Native128 wideN = (static_cast<Native128>(n.hi) << 64) | n.lo;
    return {static_cast<std::uint64_t>(wideN / d), static_cast<std::uint64_t>(wideN % d)};
}

#else

constexpr U128 multiply(std::uint64_t a, std::uint64_t b) { return portable::multiply(a, b); }
constexpr Division divide(U128 n, std::uint64_t d) { return portable::divide(n, d); }

#endif

} // namespace zackenstern::wide
