#pragma once

#include "geometry/Canvas.h"

namespace zackenstern {

// A canvas that draws nothing and keeps nothing: for a front end without pixels and for tests
// that look only at the state.
class NullCanvas final : public Canvas {
public:
    void setFillColor(TColor) override {}
    void setPenColor(TColor) override {}
    void setPenWidth(int) override {}
    void rectangle(int, int, int, int) override {}
    void polygon(std::span<const TPoint>) override {}
};

} // namespace zackenstern
