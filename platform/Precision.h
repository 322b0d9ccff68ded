#pragma once

namespace zackenstern {

// Sets the x87 unit to a 64-bit significand with rounding to nearest, ties to even, and the
// default rounding mode for SSE, for the rest of the run. The figures depend on it. These are
// the defaults of x86-64 Linux; setting them makes start-up independent of what ran before.
void setExtendedPrecision();

} // namespace zackenstern
