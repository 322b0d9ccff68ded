#include "geometry/UmrissSvg.h"

#include "geometry/Canvas.h"
#include "geometry/TColor.h"

namespace zackenstern {

std::string umrissSvg(std::span<const TPoint> ecken, Bildform form)
{
    const BildformFarben farben = bildformFarben(form);
    const std::string seite = std::to_string(kBildSeite);
    std::string svg;
    svg.reserve(200 + 10 * ecken.size());
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + seite + "\" height=\"" + seite + "\" viewBox=\"0 0 " + seite + ' ' + seite + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + seite + "\" height=\"" + seite + "\" fill=\""
        + cssFarbe(farben.grund) + "\"/>\n";
    if (!ecken.empty()) {
        const std::string fuellung = farben.fuellung ? cssFarbe(*farben.fuellung) : "none";
        const std::string linie = cssFarbe(farben.linie);
        const std::string breite = std::to_string(farben.linienbreite);
        svg += "<polygon fill=\"" + fuellung + "\" fill-rule=\"evenodd\" stroke=\"" + linie + "\" stroke-width=\""
            + breite + "\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\" points=\"";
        for (std::size_t i = 0; i < ecken.size(); ++i) {
            if (i > 0) {
                svg += ' ';
            }
            svg += std::to_string(ecken[i].x) + ',' + std::to_string(ecken[i].y);
        }
        svg += "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace zackenstern
