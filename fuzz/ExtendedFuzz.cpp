// libFuzzer target: SoftExtended against the x87 on any two operands, every encoding included
// (denormals, NaNs, unsupported ones). Input: two times ten bytes, each the significand (8
// bytes, little endian) followed by the sign and exponent (2 bytes). Every operation must give
// the bits of the hardware; a difference prints both and aborts.

#include "numeric/SoftExtended.h"
#include "tests/X87.h"

#include <cinttypes>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using zackenstern::ExtendedBits;
using zackenstern::SoftExtended;
using zackenstern::testing::bitsOf;
using zackenstern::testing::hardware;

static_assert(sizeof(long double) >= 10, "runs only where long double is the x87 format");

ExtendedBits read(const std::uint8_t* bytes)
{
    ExtendedBits b;
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signExponent, bytes + 8, 2);
    return b;
}

SoftExtended soft(ExtendedBits b) { return SoftExtended::fromBits(b.signExponent, b.significand); }

// Prints the operands and both results as hex and stops the run.
[[noreturn]] void differs(const char* what, ExtendedBits a, ExtendedBits b, ExtendedBits mine,
                          ExtendedBits theirs)
{
    std::fprintf(stderr,
                 "%s of %04x:%016" PRIx64 " and %04x:%016" PRIx64 ": soft %04x:%016" PRIx64
                 ", x87 %04x:%016" PRIx64 "\n",
                 what, a.signExponent, a.significand, b.signExponent, b.significand,
                 mine.signExponent, mine.significand, theirs.signExponent, theirs.significand);
    std::abort();
}

void same(const char* what, ExtendedBits a, ExtendedBits b, SoftExtended mine, long double theirs)
{
    if (mine.bits() != bitsOf(theirs)) {
        differs(what, a, b, mine.bits(), bitsOf(theirs));
    }
}

int order(std::partial_ordering o)
{
    return o == std::partial_ordering::less ? -1 : o == std::partial_ordering::greater ? 1
        : o == std::partial_ordering::equivalent                                      ? 0
                                                                                        : 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 20) {
        return 0;
    }
    const ExtendedBits a = read(data), b = read(data + 10);
    // Loaded through volatile, so that the compiler cannot fold anything.
    volatile long double va = hardware(a), vb = hardware(b);
    const long double x = va, y = vb;

    same("sum", a, b, soft(a) + soft(b), x + y);
    same("difference", a, b, soft(a) - soft(b), x - y);
    same("product", a, b, soft(a) * soft(b), x * y);
    same("quotient", a, b, soft(a) / soft(b), x / y);
    same("sqrt", a, a, sqrt(soft(a)), std::sqrt(x));
    same("nearbyint", a, a, nearbyint(soft(a)), std::nearbyint(x));

    const int mine = order(soft(a) <=> soft(b));
    const int theirs = x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
    if (mine != theirs) {
        differs("order (-1, 0, 1, 2 for unordered)", a, b, {0, static_cast<std::uint64_t>(mine)},
                {0, static_cast<std::uint64_t>(theirs)});
    }

    // Doubles shown in the significand field.
    const double narrowed = soft(a).toDouble(), hardwareNarrowed = static_cast<double>(x);
    ExtendedBits m{}, t{};
    std::memcpy(&m.significand, &narrowed, 8);
    std::memcpy(&t.significand, &hardwareNarrowed, 8);
    if (m != t) {
        differs("toDouble", a, a, m, t);
    }

    // The first eight bytes as a double, widened.
    double d = 0;
    std::memcpy(&d, data, 8);
    volatile double vd = d;
    same("fromDouble", a, a, SoftExtended::fromDouble(d), static_cast<long double>(vd));
    return 0;
}
