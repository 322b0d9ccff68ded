#pragma once

#include "numeric/Extended.h"

#include <string>
#include <string_view>

namespace zackenstern {

struct Trennzeichen;

// The number text of `v` with precision `p` and `d` decimals: a fixed-point text with at most
// p significant digits, exactly d decimals and the thousands separator between groups of three,
// or, when the integer part would need more than p digits, an exponent form such as
// "1,32922799578E12" (decimal separator, no thousands separator, capital E, no plus sign).
//
// p is held within 2..18 and d within 0..18. What it computes, exactly:
//  1. E is the decimal exponent of |v| (10^(E-1) <= |v| < 10^E), and the 18 digits are the
//     integer nearest to |v| * 10^(18-E), ties to even. The product is formed in the 80-bit
//     extended format and so rounded once to a 64-bit significand before the rounding to an
//     integer; 10^(18-E) is exact for |18-E| <= 27 and rounded once to extended beyond. If the
//     integer reaches 10^18 the digits are 1 followed by zeros and E grows by one.
//  2. The digits are cut to min(E + d, p), halves up (a carry may add a leading 1 and grow E);
//     if E + d < 0 the value counts as zero. Trailing zeros are dropped.
//  3. Fixed form while E <= p, else the exponent form; a minus sign only if a digit remains.
// Step 1 differs from correct decimal rounding in the last of the 18 digits for about 1 % of
// values (the product's own rounding can move it across a half), and the figures show that
// digit from step 161 on. No library formatter (printf's "%.17Le", std::to_chars) rounds this
// way, so the digits are made here. `v` must be finite.
std::string Zahltext(Extended v, int p, int d, const Trennzeichen& trennzeichen);

// The plain number text of `v` for other programs to read: the same 18 significant digits as
// above (ties to even), trailing zeros dropped, no thousands separator, `dezimal` as the
// decimal mark. Fixed-point when 10^-4 <= |v| < 10^18 ("0.433012701892219323", "786432"),
// otherwise with a signed exponent ("4.49423283715578977E+307", "1.5E-5"). Zero is "0".
// `v` must be finite.
std::string Rohzahl(Extended v, std::string_view dezimal);

} // namespace zackenstern
