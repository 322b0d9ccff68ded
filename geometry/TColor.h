#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zackenstern {

// The engine's own colour type, independent of any toolkit: one 32-bit number 0x00BBGGRR, blue
// in the high byte, green in the middle, red in the low byte, the top byte unused. The engine
// and the element tables name every colour in this one layout; each shell converts a TColor to
// its own colour type (toQColor for Qt).
using TColor = std::uint32_t;

inline constexpr TColor clMaroon = 0x000080; // red 128, green 0, blue 0
inline constexpr TColor clCream = 0xF0FBFF;  // red 255, green 251, blue 240

constexpr int redOf(TColor c) { return static_cast<int>(c & 0xFFu); }
constexpr int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFFu); }

// The colour as CSS and SVG write it: "#rrggbb", in lower case.
inline std::string cssFarbe(TColor c)
{
    constexpr std::string_view kZiffern = "0123456789abcdef";
    std::string text = "#";
    for (const int teil : {redOf(c), greenOf(c), blueOf(c)}) {
        text += kZiffern[static_cast<std::size_t>(teil >> 4)];
        text += kZiffern[static_cast<std::size_t>(teil & 15)];
    }
    return text;
}

} // namespace zackenstern
