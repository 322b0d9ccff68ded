#pragma once

#include "geometry/Canvas.h"

#include <string>

namespace zackenstern::headless {

// The driver's picture: the canvas the outline draws into, and how the `picture` line writes
// it to a file. Over QImage where Qt Gui is available (QtBild); without it (WebAssembly, other
// processors) a canvas that keeps nothing and a `picture` line that fails (KeinBild).
class Bild : public Canvas {
public:
    // Writes the picture to `file`. Returns what went wrong, in a few words, or an empty string.
    virtual std::string schreiben(const std::string& file) const = 0;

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

    std::string schreiben(const std::string&) const override
    {
        return "this driver is built without Qt and writes no pictures";
    }
};

} // namespace zackenstern::headless
