#pragma once

#include "geometry/Canvas.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace zackenstern {

// The picture: a kBildSeite x kBildSeite raster in 24-bit colour (held as QImage::Format_RGB32, which draws
// several times faster than packed 24-bit), drawn with QPainter without antialiasing.
// The window shows image(); the headless driver saves it.
//
// On a screen with more device pixels per logical pixel, the window asks for that ratio: the
// raster then has kBildSeite x ratio device pixels a side and the same polygons are drawn at that
// resolution, so edges stay sharp. Coordinates stay logical. At ratio 1 it is the plain picture.
class ImageCanvas final : public Canvas {
public:
    explicit ImageCanvas(qreal devicePixelRatio = 1.0);

    void setFillColor(TColor color) override { fill_ = color; }
    void setPenColor(TColor color) override { pen_ = color; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const TPoint> points) override;

    const QImage& image() const { return image_; }
    // Counts the rectangles and polygons drawn so far, so that a view can tell whether the
    // picture changed since it last showed it.
    std::uint64_t changes() const { return changes_; }

private:
    QImage image_;
    TColor fill_ = 0;
    TColor pen_ = 0;
    int penWidth_ = 1;
    std::uint64_t changes_ = 0;
    std::vector<QPoint> points_; // reused, so that a polygon of the same size allocates nothing
};

// The Qt colour of a colour number 0x00BBGGRR.
QColor toQColor(TColor color);

} // namespace zackenstern
