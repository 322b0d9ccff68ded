#include "form/Startoptionen.h"

#include <algorithm>
#include <charconv>

namespace zackenstern {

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
