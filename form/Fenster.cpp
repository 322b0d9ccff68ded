#include "form/Fenster.h"

#include "geometry/Umriss.h"

#include <algorithm>

namespace zackenstern {

std::string zugangsname(Element e, std::string_view text)
{
    const ElementEintrag& eintragVon = eintrag(e);
    switch (eintragVon.zugang) {
    case Zugang::Text:
        break;
    case Zugang::Name:
        return std::string(eintragVon.zugangsname);
    case Zugang::TitelUndWert:
        return std::string(eintrag(eintragVon.titel).text) + ": " + std::string(text);
    }
    return std::string(text);
}

std::string bildBeschreibung(std::uint32_t n)
{
    if (n == 0) {
        return "Weinroter Grund, noch ohne Figur";
    }
    if (n == 1) {
        return "Cremefarbenes Dreieck auf weinrotem Grund";
    }
    const std::uint32_t gezeichnet = std::min(n, Umriss::kLetzterZeichenschritt);
    return "Cremefarbene Schneeflocke nach Schritt " + std::to_string(gezeichnet) + " mit "
        + std::to_string(Umriss::eckenNachSchritt(gezeichnet)) + " Ecken auf weinrotem Grund";
}

} // namespace zackenstern
