#pragma once

#include <string>
#include <string_view>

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

// The plain number text of `v` for other programs to read: the same 18 significant digits as
// above (ties to even), trailing zeros dropped, no thousands separator, `dezimal` as the
// decimal mark. Fixed-point when 10^-4 <= |v| < 10^18 ("0.433012701892219323", "786432"),
// otherwise with a signed exponent ("4.49423283715578977E+307", "1.5E-5"). Zero is "0".
// `v` must be finite.
std::string Rohzahl(long double v, std::string_view dezimal);

} // namespace zackenstern
