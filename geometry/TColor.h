#pragma once

#include <cstdint>

namespace zackenstern {

// A colour number in the layout 0x00BBGGRR: blue in the high byte, red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clMaroon = 0x000080; // red 128, green 0, blue 0
inline constexpr TColor clCream = 0xF0FBFF;  // red 255, green 251, blue 240

constexpr int redOf(TColor c) { return static_cast<int>(c & 0xFFu); }
constexpr int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFFu); }

} // namespace zackenstern
