#pragma once

#include "geometry/Canvas.h"
#include "geometry/NullCanvas.h"

#include <optional>
#include <string>

namespace zackenstern {
class TForm1;
}

namespace zackenstern::headless {

// The driver's picture: the canvas the outline draws into, and its pixels as a PNG file for
// the `picture` line. Over QImage where Qt Gui is available (QtBild); without it (WebAssembly,
// other processors) a canvas that keeps nothing and no PNG (KeinBild).
class Bild : public Canvas {
public:
    // The bytes of a PNG file of the picture, or nothing where the driver has no pixels.
    virtual std::optional<std::string> alsPng() const = 0;
    // The bytes of a PDF file of the worksheet of `form`'s current step, in the window's
    // colours, or nothing where the driver cannot draw one.
    virtual std::optional<std::string> arbeitsblatt(const TForm1& form) const = 0;

protected:
    Bild() = default;
    Bild(const Bild&) = default;
    Bild& operator=(const Bild&) = default;
};

// A picture whose drawing goes to the canvas of type `Inner` that it holds.
template <typename Inner>
class BildUeber : public Bild {
public:
    void setFillColor(TColor color) final { canvas_.setFillColor(color); }
    void setPenColor(TColor color) final { canvas_.setPenColor(color); }
    void setPenWidth(int width) final { canvas_.setPenWidth(width); }
    void rectangle(int x1, int y1, int x2, int y2) final { canvas_.rectangle(x1, y1, x2, y2); }
    void polygon(std::span<const TPoint> points) final { canvas_.polygon(points); }

    const Inner& canvas() const { return canvas_; }

private:
    Inner canvas_;
};

// A driver without Qt: the drawing goes nowhere, and no picture can be written.
class KeinBild final : public BildUeber<NullCanvas> {
public:
    std::optional<std::string> alsPng() const override { return std::nullopt; }
    std::optional<std::string> arbeitsblatt(const TForm1&) const override { return std::nullopt; }
};

} // namespace zackenstern::headless
