#pragma once

#include "platform/script/Bild.h"
#include "platform/qt/ImageCanvas.h"

namespace zackenstern {

// The picture also as a QImage (see ImageCanvas), and the worksheet.
class QtBild final : public BildUeber<ImageCanvas> {
public:
    std::string alsPng() const override { return bildPng(canvas().raster()); }
    std::optional<std::string> arbeitsblatt(const TForm1& form) const override;
};

// Keeps Qt's notes on its own set-up off standard error for the rest of the run (see
// QtBild.cpp); the driver calls it first. Qt's critical and fatal messages still appear.
void dropQtNotes();

} // namespace zackenstern
