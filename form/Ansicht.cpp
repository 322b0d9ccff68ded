/*
 * Moves a zoom along the fixed steps of kZoomStufen and computes the zoom that fits the client
 * layout into a screen. Ansicht::zoom chooses between the stored step and that fit by the
 * full-screen flag.
 */
#include "form/Ansicht.h"

#include <algorithm>

namespace zackenstern {

int groessereStufe(int zoom)
{
    for (const int stufe : kZoomStufen) {
        if (stufe > zoom) {
            return stufe;
        }
    }
    return kZoomMax;
}

int kleinereStufe(int zoom)
{
    for (auto it = kZoomStufen.rbegin(); it != kZoomStufen.rend(); ++it) {
        if (*it < zoom) {
            return *it;
        }
    }
    return kZoomMin;
}

double passenderZoom(int breite, int hoehe, int frei_breite, int frei_hoehe)
{
    if (breite <= 0 || hoehe <= 0) {
        return kZoomStart;
    }
    // The smaller of the two ratios decides. For example, an 800 x 600 layout in 1600 x 900 gives
    // min(2.0, 1.5), so 150 %.
    const double zoom = 100.0 * std::min(static_cast<double>(frei_breite) / breite,
                                         static_cast<double>(frei_hoehe) / hoehe);
    return std::max(zoom, 1.0);
}

double Ansicht::zoom(int frei_breite, int frei_hoehe) const
{
    return vollbild_ ? passenderZoom(kClientBreite, kClientHoehe, frei_breite, frei_hoehe) : stufe_;
}

} // namespace zackenstern
