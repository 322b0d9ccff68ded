/*
 * Builds the picture's SVG text. umrissSvg joins the corners into a points attribute such as
 * "460,372 44,372 252,12" and passes it to polygonSvg with the picture's side and the form's
 * colours. polygonSvg then writes the XML header, the background rectangle and at most one
 * polygon.
 */
#include "geometry/UmrissSvg.h"

#include "geometry/Canvas.h"
#include "geometry/TColor.h"

namespace zackenstern {

std::string polygonSvg(int seite, std::string_view punkte, const BildformFarben& farben)
{
    const std::string seitentext = std::to_string(seite);
    std::string svg;
    // About 400 bytes cover the fixed markup around the points text, so the appends below rarely
    // reallocate.
    svg.reserve(400 + punkte.size());
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + seitentext + "\" height=\"" + seitentext + "\" viewBox=\"0 0 " + seitentext + ' ' + seitentext + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + seitentext + "\" height=\"" + seitentext + "\" fill=\""
        + cssFarbe(farben.grund) + "\"/>\n";
    if (!punkte.empty()) {
        // Without a fill colour the polygon is written with fill "none", so only its stroke shows.
        const std::string fuellung = farben.fuellung ? cssFarbe(*farben.fuellung) : "none";
        svg += "<polygon fill=\"" + fuellung + "\" fill-rule=\"evenodd\"";
        if (farben.linienbreite > 0) {
            svg += " stroke=\"" + cssFarbe(farben.linie) + "\" stroke-width=\"" + std::to_string(farben.linienbreite)
                + "\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"";
        }
        svg += " points=\"";
        svg += punkte;
        svg += "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

std::string umrissSvg(std::span<const TPoint> ecken, Bildform form)
{
    std::string punkte;
    // Ten characters per corner is a guess: a corner like "460,372" and its blank take eight.
    punkte.reserve(10 * ecken.size());
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        if (i > 0) {
            punkte += ' ';
        }
        punkte += std::to_string(ecken[i].x) + ',' + std::to_string(ecken[i].y);
    }
    return polygonSvg(kBildSeite, punkte, bildformFarben(form));
}

} // namespace zackenstern
