#pragma once

namespace zackenstern {

// On x86, sets the x87 unit to a 64-bit significand with rounding to nearest, ties to even, and
// the default rounding mode for SSE, for the rest of the run: the figures' hardware extended
// format depends on it. These are the defaults of x86-64 Linux; setting them makes start-up
// independent of what ran before. Other processors compute the format in software and need
// only the default rounding mode.
void setExtendedPrecision();

} // namespace zackenstern
