#pragma once

#include "geometry/BildDatei.h"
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

// The engine's picture after step `step` (see bildNachSchritt) as a QImage of Format_RGB32 at
// pixel ratio `ratio`, with the resolution of that ratio.
QImage pictureAfterStep(const Bildinhalt& inhalt, qreal ratio, Bildform form = Bildform::Fenster);

// The figure whose outline runs through `ecken` (a corner is the centre of its pixel of the
// kBildSeite picture) as vectors, scaled into the square `wo`: in the colours of
// `form` (kBildformFarben): cream on maroon, or the outline alone. The painter's pen, brush and render hints are left as they were.
void bildZeichnen(QPainter& painter, std::span<const TPoint> ecken, Bildform form, const QRectF& wo);

// The magnifier's view `bild` (lupenBild), its kLupenSeite units scaled into the square `wo`, as
// lupenSvg draws it: the square in maroon, the figure in cream, filled by the even-odd rule
// without a pen; antialiased. The painter's state is left as it was.
void lupeZeichnen(QPainter& painter, const LupenBild& bild, const QRectF& wo);

// The magnifier's view drawn afresh at `ratio` device pixels per view unit: the outline of
// `sicht` refined for that ratio, kLupenSeite * ratio pixels a side, at 96 dpi times `ratio`.
QImage lupenAufnahme(LupenSicht sicht, qreal ratio);

// `image` as the bytes of a PNG file, written by the engine's writer (see pngDatei) at the
// image's horizontal resolution: for a picture of pictureAfterStep the bytes of bildPng.
QByteArray pngBytes(const QImage& image);

} // namespace zackenstern
