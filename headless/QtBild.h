#pragma once

#include "headless/Bild.h"
#include "platform/qt/ImageCanvas.h"

namespace zackenstern::headless {

// The real picture over QImage (see ImageCanvas), written as PNG.
class QtBild final : public Bild {
public:
    void setFillColor(TColor color) override { canvas_.setFillColor(color); }
    void setPenColor(TColor color) override { canvas_.setPenColor(color); }
    void setPenWidth(int width) override { canvas_.setPenWidth(width); }
    void rectangle(int x1, int y1, int x2, int y2) override { canvas_.rectangle(x1, y1, x2, y2); }
    void polygon(std::span<const TPoint> points) override { canvas_.polygon(points); }

    std::optional<std::string> alsPng() const override;

    const ImageCanvas& canvas() const { return canvas_; }

private:
    ImageCanvas canvas_;
};

} // namespace zackenstern::headless
