#pragma once

#include "geometry/Bildform.h"
#include "geometry/Raster.h"

#include <cstdint>
#include <string>

namespace zackenstern {

// The picture after step `schritt` since a reset, drawn afresh at `ratio` device pixels per
// pixel of the picture: at ratio 1 pixel for pixel the picture the window shows, above 1 with
// its edges drawn, not enlarged. In the window's colours: the same reset and the same polygons
// of steps 1 .. min(schritt, 6) through the same canvas calls as the window's picture. In the
// outline form: the outline of step min(schritt, 6) alone, through the centres of its corners'
// pixels, in the outline form's colours and width (kBildformFarben).
Raster bildNachSchritt(std::uint32_t schritt, double ratio, Bildform form = Bildform::Fenster);

// The resolution of a picture at `ratio`, in pixels per metre: 96 dpi times the ratio, so that
// it prints at the same size at every ratio.
std::uint32_t punkteJeMeter(double ratio);

// `bild` as the bytes of a PNG file, at the resolution of its ratio.
std::string bildPng(const Raster& bild);

// What saving the picture writes in every shell: bildPng(bildNachSchritt(schritt, ratio, form)).
std::string bildPng(std::uint32_t schritt, double ratio, Bildform form);

} // namespace zackenstern
