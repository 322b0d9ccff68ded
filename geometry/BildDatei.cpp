#include "geometry/BildDatei.h"

#include "geometry/NullCanvas.h"
#include "geometry/Png.h"
#include "geometry/Umriss.h"
#include "geometry/UmrissSvg.h"

#include <algorithm>
#include <cmath>

namespace zackenstern {

Raster bildNachSchritt(const Bildinhalt& inhalt, double ratio, Bildform form)
{
    Raster bild(ratio);
    const std::uint32_t letzter = std::min(inhalt.schritt, Umriss::kLetzterZeichenschritt);
    // The window's picture is everything painted since the reset: replaying each step's polygon
    // keeps the pixels that a later, rounded outline would not cover again. The outline form
    // replays the steps only for their corners, and draws the last outline alone.
    NullCanvas keinBild;
    Umriss umriss(form == Bildform::Fenster ? static_cast<Canvas&>(bild) : keinBild);
    umriss.UmrissZuruecksetzen();
    for (std::uint32_t n = 1; n <= letzter; ++n) {
        umriss.UmrissSchritt(n);
    }
    if (form == Bildform::Fenster) {
        return bild;
    }
    const BildformFarben farben = bildformFarben(form);
    bild.setFillColor(farben.grund);
    bild.setPenColor(farben.grund);
    bild.rectangle(0, 0, kBildSeite, kBildSeite);
    bild.setPenColor(farben.linie);
    bild.setPenWidth(farben.linienbreite);
    if (letzter > 0) {
        bild.linieDurchMitten(umriss.ecken(letzter));
    }
    return bild;
}

std::uint32_t punkteJeMeter(double ratio)
{
    constexpr double kPunkteJeMeterBei96dpi = 96 / 0.0254;
    return static_cast<std::uint32_t>(std::lround(kPunkteJeMeterBei96dpi * ratio));
}

std::string bildPng(const Raster& bild)
{
    return pngDatei(bild.pixels(), bild.seite(), bild.seite(), punkteJeMeter(bild.ratio()));
}

std::string bildPng(const Bildinhalt& inhalt, double ratio, Bildform form)
{
    return bildPng(bildNachSchritt(inhalt, ratio, form));
}

std::string bildSvg(const Bildinhalt& inhalt, Bildform form)
{
    NullCanvas keinBild;
    Umriss umriss(keinBild);
    umriss.UmrissZuruecksetzen();
    const std::uint32_t letzter = std::min(inhalt.schritt, Umriss::kLetzterZeichenschritt);
    for (std::uint32_t n = 1; n <= letzter; ++n) {
        umriss.UmrissSchritt(n);
    }
    return umrissSvg(umriss.ecken(inhalt.schritt), form);
}

} // namespace zackenstern
