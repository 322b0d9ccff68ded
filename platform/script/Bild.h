#pragma once

#include "geometry/BildDatei.h"
#include "geometry/Canvas.h"
#include "geometry/CanvasUeber.h"
#include "geometry/Raster.h"

#include <optional>
#include <string>

namespace zackenstern {

class TForm1;

// The driver's picture: the canvas the outline draws into, its pixels as a PNG file for the
// `picture` line, and the worksheet. The pixels are the engine's in every build, so every build
// writes the same PNG bytes; the worksheet needs Qt (QtBild), without it (WebAssembly, other
// processors) there is none (RasterBild).
class Bild : public Canvas {
public:
    // The bytes of a PNG file of the picture.
    virtual std::string alsPng() const = 0;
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
using BildUeber = CanvasUeber<Inner, Bild>;

// A driver without Qt: the picture in the engine's raster, and no worksheet.
class RasterBild final : public BildUeber<Raster> {
public:
    std::string alsPng() const override { return bildPng(canvas()); }
    std::optional<std::string> arbeitsblatt(const TForm1&) const override { return std::nullopt; }
};

} // namespace zackenstern
