#pragma once

#include <cstdint>

namespace zackenstern {

// A pixel of the picture: x grows to the right, y downward, (0, 0) is the top-left pixel.
struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

} // namespace zackenstern
