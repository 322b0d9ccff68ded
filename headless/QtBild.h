#pragma once

#include "headless/Bild.h"
#include "platform/qt/ImageCanvas.h"

namespace zackenstern::headless {

// The real picture over QImage (see ImageCanvas), written as PNG.
class QtBild final : public BildUeber<ImageCanvas> {
public:
    std::optional<std::string> alsPng() const override;
    std::optional<std::string> arbeitsblatt(const TForm1& form) const override;
};

} // namespace zackenstern::headless
