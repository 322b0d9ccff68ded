#pragma once

#include "geometry/CanvasUeber.h"
#include "geometry/Raster.h"

#include <QImage>

#include <cstdint>

class QColor;
class QPainter;

namespace zackenstern {

// The picture as Qt shows it: the engine's raster (see Raster), kBildSeite x ratio device
// pixels a side, seen as a QImage without copying its pixels. The window shows it with
// drawOn(); the headless driver's QtBild hands it to the worksheet. So the window shows exactly
// the pixels that every export and every other shell makes.
//
// On a screen with more device pixels per logical pixel, the window asks for that ratio: the
// same polygons are then drawn at that resolution, so edges stay sharp. Coordinates stay
// logical. At ratio 1 it is the plain picture.
class ImageCanvas final : public CanvasUeber<Raster> {
public:
    explicit ImageCanvas(qreal devicePixelRatio = 1.0);
    // image() shows the raster's pixels without owning them: a copy's would be another's.
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    const Raster& raster() const { return canvas(); }
    // The raster's pixels as a QImage of Format_RGB32 at the canvas's pixel ratio, made here if
    // they were not made yet. The image shows later drawing too; the reference stays valid for
    // the canvas's life.
    const QImage& image() const;
    // Draws the picture with its top-left corner at the painter's origin, in logical pixels:
    // exactly the pixels of image(), without making them while the picture is one colour.
    void drawOn(QPainter& painter) const;
    // Counts the rectangles and polygons drawn so far, so that a view can tell whether the
    // picture changed since it last showed it.
    std::uint64_t changes() const { return raster().changes(); }

private:
    mutable QImage image_;
};

// The Qt colour of a colour number 0x00BBGGRR.
QColor toQColor(TColor color);

} // namespace zackenstern
