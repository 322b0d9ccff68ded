#pragma once

#include "form/Fenster.h"

#include <cstdint>
#include <string>
#include <string_view>

// The worksheet's texts, which every front end prints: the desktop's PDF and print, and the
// page's print style sheet. How each lays the page out is its own; what it says is written here.

namespace zackenstern {

// The labels before the lines a pupil writes on.
inline constexpr std::string_view kBlattName = "Name:";
inline constexpr std::string_view kBlattDatum = "Datum:";
// The page number in the footer: kBlattSeite, the page, kBlattVon, the number of pages.
inline constexpr std::string_view kBlattSeite = "Seite ";
inline constexpr std::string_view kBlattVon = " von ";

// The heading after `n` steps: "Zackenstern – Schritt 6".
inline std::string blattTitel(std::uint32_t n)
{
    return std::string(kFenstertitel) + " – Schritt " + std::to_string(n);
}

// The program's name and version at the left of the footer.
inline std::string blattFuss()
{
    return std::string(kFenstertitel) + " " ZACKENSTERN_VERSION;
}

} // namespace zackenstern
