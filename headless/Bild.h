#pragma once

#include "geometry/Canvas.h"

#include <optional>
#include <string>

namespace zackenstern::headless {

// The driver's picture: the canvas the outline draws into, and its pixels as a PNG file for
// the `picture` line. Over QImage where Qt Gui is available (QtBild); without it (WebAssembly,
// other processors) a canvas that keeps nothing and no PNG (KeinBild).
class Bild : public Canvas {
public:
    // The bytes of a PNG file of the picture, or nothing where the driver has no pixels.
    virtual std::optional<std::string> alsPng() const = 0;

protected:
    Bild() = default;
    Bild(const Bild&) = default;
    Bild& operator=(const Bild&) = default;
};

// A driver without Qt: the drawing goes nowhere, and no picture can be written.
class KeinBild final : public Bild {
public:
    void setFillColor(TColor) override {}
    void setPenColor(TColor) override {}
    void setPenWidth(int) override {}
    void rectangle(int, int, int, int) override {}
    void polygon(std::span<const TPoint>) override {}

    std::optional<std::string> alsPng() const override { return std::nullopt; }
};

} // namespace zackenstern::headless
