#pragma once

#include "geometry/Bildform.h"
#include "geometry/Raster.h"

#include <cstdint>
#include <string>

namespace zackenstern {

// What the picture shows, as the form gives it (TForm1::bildinhalt): everything a front end
// needs to draw the picture afresh at any resolution or to save it, without knowing what it
// depends on. A front end only passes it on.
struct Bildinhalt {
    std::uint32_t schritt = 0; // the steps since the last reset
    friend bool operator==(const Bildinhalt&, const Bildinhalt&) = default;
};

// The picture of `inhalt`, after step `schritt` since a reset, drawn afresh at `ratio` device pixels per
// pixel of the picture: at ratio 1 pixel for pixel the picture the window shows, above 1 with
// its edges drawn, not enlarged. In the window's colours: the same reset and the same polygons
// of steps 1 .. min(schritt, 6) through the same canvas calls as the window's picture. In the
// outline form: the outline of step min(schritt, 6) alone, through the centres of its corners'
// pixels, in the outline form's colours and width (kBildformFarben).
Raster bildNachSchritt(const Bildinhalt& inhalt, double ratio, Bildform form = Bildform::Fenster);

// The resolution of a picture at `ratio`, in pixels per metre: 96 dpi times the ratio, so that
// it prints at the same size at every ratio.
std::uint32_t punkteJeMeter(double ratio);

// `bild` as the bytes of a PNG file, at the resolution of its ratio.
std::string bildPng(const Raster& bild);

// What saving the picture writes in every shell: bildPng(bildNachSchritt(inhalt, ratio, form)).
std::string bildPng(const Bildinhalt& inhalt, double ratio, Bildform form);

// What saving the picture as SVG writes in every shell: umrissSvg of the outline of `inhalt`.
std::string bildSvg(const Bildinhalt& inhalt, Bildform form);

} // namespace zackenstern
