#pragma once

#include "geometry/Canvas.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace zackenstern {

// The picture: a kBildSeite x kBildSeite raster in 24-bit colour (held as QImage::Format_RGB32, which draws
// several times faster than packed 24-bit), drawn with QPainter without antialiasing.
// The window shows it with drawOn(); the headless driver saves image().
//
// On a screen with more device pixels per logical pixel, the window asks for that ratio: the
// raster then has kBildSeite x ratio device pixels a side and the same polygons are drawn at that
// resolution, so edges stay sharp. Coordinates stay logical. At ratio 1 it is the plain picture.
//
// A new canvas is black. While it is one colour (black, or a rectangle over all of it in one
// colour) it holds no raster: the raster, a megabyte and more, is made when something else is
// drawn or when image() is first asked for, and is kept from then on.
class ImageCanvas final : public Canvas {
public:
    explicit ImageCanvas(qreal devicePixelRatio = 1.0);

    void setFillColor(TColor color) override { fill_ = color; }
    void setPenColor(TColor color) override { pen_ = color; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const TPoint> points) override;

    // The raster, made here if it was not made yet. The reference stays valid for the canvas's
    // life.
    const QImage& image() const;
    // Draws the picture with its top-left corner at the painter's origin, in logical pixels:
    // exactly the pixels of image(), without making the raster while it is one colour.
    void drawOn(QPainter& painter) const;
    // Counts the rectangles and polygons drawn so far, so that a view can tell whether the
    // picture changed since it last showed it.
    std::uint64_t changes() const { return changes_; }

private:
    QImage& raster() const;

    qreal devicePixelRatio_;
    // The whole picture's colour while there is no raster yet.
    mutable std::optional<TColor> einfarbig_;
    mutable QImage image_;
    TColor fill_ = 0;
    TColor pen_ = 0;
    int penWidth_ = 1;
    std::uint64_t changes_ = 0;
    std::vector<QPoint> points_; // reused, so that a polygon of the same size allocates nothing
};

// The Qt colour of a colour number 0x00BBGGRR.
QColor toQColor(TColor color);

} // namespace zackenstern
