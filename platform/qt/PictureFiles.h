#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace zackenstern {

// The picture after step `step` since a reset, drawn afresh at `ratio` device pixels per
// pixel of the kBildSeite x kBildSeite picture: the same reset and the same polygons of steps
// 1 .. min(step, 6) through the same canvas calls as the window's picture. At ratio 1 it is
// that picture pixel for pixel; above 1 its edges are drawn, not enlarged. Its resolution is
// 96 dpi times `ratio`, so that it prints at the same size at every ratio.
QImage pictureAfterStep(std::uint32_t step, qreal ratio);

// `image` as the bytes of a PNG file.
QByteArray pngBytes(const QImage& image);

} // namespace zackenstern
