/*
 * Works out what a screen reader hears: an element's name from its table entry, and a description
 * of the picture after a given number of steps.
 */
#include "form/Fenster.h"

#include "geometry/Umriss.h"

#include <algorithm>

namespace zackenstern {

std::string zugangsname(std::span<const ElementEintrag> tabelle, const ElementEintrag& e, std::string_view text)
{
    switch (e.zugang) {
    case Zugang::Text:
        break;
    case Zugang::Name:
        return std::string(e.zugangsname);
    case Zugang::TitelUndWert:
        // The title's text is the text from the table, not its current one; gutGeordnet checks
        // that a title is itself named by its text.
        return std::string(tabelle[e.titel.nummer].text) + ": " + std::string(text);
    }
    return std::string(text);
}

std::string zugangsname(Element e, std::string_view text)
{
    return zugangsname(kElemente, eintrag(e), text);
}

std::string bildBeschreibung(std::uint32_t n)
{
    if (n == 0) {
        return "Weinroter Grund, noch ohne Figur";
    }
    if (n == 1) {
        return "Cremefarbenes Dreieck auf weinrotem Grund";
    }
    // Beyond the last drawn step, the figure is described at kLetzterZeichenschritt, so the count
    // of corners stops growing.
    const std::uint32_t gezeichnet = std::min(n, Umriss::kLetzterZeichenschritt);
    return "Cremefarbene Schneeflocke nach Schritt " + std::to_string(gezeichnet) + " mit "
        + std::to_string(Umriss::eckenNachSchritt(gezeichnet)) + " Ecken auf weinrotem Grund";
}

} // namespace zackenstern
