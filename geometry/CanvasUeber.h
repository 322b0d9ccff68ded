#pragma once

#include "geometry/Canvas.h"

#include <span>
#include <type_traits>
#include <utility>

namespace zackenstern {

// A canvas that passes every drawing call to the canvas of type `Inner` that it holds; `Base`
// is the interface it implements, Canvas or one derived from it. The shells' pictures are
// rasters seen in their platform's way (ImageCanvas, the driver's Bild), and this is where
// they draw.
template <typename Inner, typename Base = Canvas>
class CanvasUeber : public Base {
public:
    void setFillColor(TColor color) final { inner_.setFillColor(color); }
    void setPenColor(TColor color) final { inner_.setPenColor(color); }
    void setPenWidth(int width) final { inner_.setPenWidth(width); }
    void rectangle(int x1, int y1, int x2, int y2) final { inner_.rectangle(x1, y1, x2, y2); }
    void polygon(std::span<const TPoint> points) final { inner_.polygon(points); }

    const Inner& canvas() const { return inner_; }

protected:
    // The arguments make the inner canvas.
    template <typename... Args>
        requires std::is_constructible_v<Inner, Args...>
    explicit CanvasUeber(Args&&... args) : inner_(std::forward<Args>(args)...)
    {
    }

private:
    Inner inner_;
};

} // namespace zackenstern
