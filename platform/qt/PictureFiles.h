#pragma once

#include "geometry/Bildform.h"
#include "geometry/Lupe.h"
#include "geometry/TPoint.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <span>

class QPainter;
class QRectF;

namespace zackenstern {

// The picture after step `step` since a reset, drawn afresh at `ratio` device pixels per
// pixel of the kBildSeite x kBildSeite picture. In the window's colours: the same reset and the
// same polygons of steps 1 .. min(step, 6) through the same canvas calls as the window's
// picture; at ratio 1 it is that picture pixel for pixel, above 1 its edges are drawn, not
// enlarged. In the outline form: the outline of step min(step, 6) as bildZeichnen draws it,
// without antialiasing, so that it is black on white alone. Its resolution is 96 dpi times
// `ratio`, so that it prints at the same size at every ratio.
QImage pictureAfterStep(std::uint32_t step, qreal ratio, Bildform form = Bildform::Fenster);

// The figure whose outline runs through `ecken` (a corner is the centre of its pixel of the
// kBildSeite picture) as vectors, scaled into the square `wo`: cream on maroon, or in the
// outline form the outline alone (kUmrissLinie, kUmrissBreite pixels of the picture wide) on
// kUmrissGrund. The painter's pen, brush and render hints are left as they were.
void bildZeichnen(QPainter& painter, std::span<const TPoint> ecken, Bildform form, const QRectF& wo);

// The magnifier's view `bild` (lupenBild), its kLupenSeite units scaled into the square `wo`, as
// lupenSvg draws it: the square in maroon, the figure in cream, filled by the even-odd rule
// without a pen; antialiased. The painter's state is left as it was.
void lupeZeichnen(QPainter& painter, const LupenBild& bild, const QRectF& wo);

// The magnifier's view drawn afresh at `ratio` device pixels per view unit: the outline of
// `sicht` refined for that ratio, kLupenSeite * ratio pixels a side, at 96 dpi times `ratio`.
QImage lupenAufnahme(LupenSicht sicht, qreal ratio);

// `image` as the bytes of a PNG file.
QByteArray pngBytes(const QImage& image);

} // namespace zackenstern
