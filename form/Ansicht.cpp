#include "form/Ansicht.h"

#include <algorithm>
#include <charconv>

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
    const double zoom = 100.0 * std::min(static_cast<double>(frei_breite) / breite,
                                         static_cast<double>(frei_hoehe) / hoehe);
    return std::max(zoom, 1.0);
}

double Ansicht::zoom(int frei_breite, int frei_hoehe) const
{
    return vollbild_ ? passenderZoom(kClientBreite, kClientHoehe, frei_breite, frei_hoehe) : stufe_;
}

std::optional<int> zoomAusText(std::string_view text)
{
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    int zoom = 0;
    const char* const ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, zoom);
    if (text.empty() || fehler != std::errc{} || stelle != ende || zoom < kZoomMin || zoom > kZoomMax) {
        return std::nullopt;
    }
    return zoom;
}

std::string zoomFehler(std::string_view text)
{
    return "zackenstern: --zoom=" + std::string(text) + " geht nicht: erwartet wird eine ganze Zahl von "
           + std::to_string(kZoomMin) + " bis " + std::to_string(kZoomMax) + " (Prozent), etwa --zoom=150.";
}

std::variant<StartAnsicht, std::string> startAnsicht(std::span<const char* const> argumente)
{
    constexpr std::string_view kZoom = "--zoom";
    StartAnsicht ansicht;
    for (const char* const argument : argumente) {
        const std::string_view text(argument);
        if (text == "--vollbild") {
            ansicht.vollbild = true;
        } else if (text == kZoom || text.starts_with("--zoom=")) {
            const std::string_view wert = text.substr(std::min(text.size(), kZoom.size() + 1));
            const std::optional<int> zoom = zoomAusText(wert);
            if (!zoom) {
                return zoomFehler(wert);
            }
            ansicht.zoom = *zoom;
        }
    }
    return ansicht;
}

} // namespace zackenstern
