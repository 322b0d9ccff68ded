#pragma once

#include <string>

namespace zackenstern {

struct Trennzeichen;

// The number text of `v` with precision `p` and `d` decimals: a fixed-point text with at most
// p significant digits, exactly d decimals and the thousands separator between groups of three,
// or, when the integer part would need more than p digits, an exponent form such as
// "1,32922799578E12" (decimal separator, no thousands separator, capital E, no plus sign).
//
// p is held within 2..18 and d within 0..18. The digits are rounded twice: first to 18
// significant digits (ties to even), then to the digits kept (halves up). A value that keeps no
// digit reads as zero, without a sign. `v` must be finite.
std::string Zahltext(long double v, int p, int d, const Trennzeichen& trennzeichen);

} // namespace zackenstern
