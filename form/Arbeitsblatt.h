#pragma once

#include "form/Fenster.h"
#include "form/Tabelle.h"
#include "geometry/Bildform.h"

#include <array>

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

// The two forms of the picture as a dialog names them: after a file type in a save dialog's
// filter (the window's colours are what the window shows, so they need no words there), and as
// a choice in the print dialog; in the order of Bildform.
struct BildformText {
    Bildform form;
    std::string_view filterZusatz;
    std::string_view wahl;
    std::string_view name; // the choice's element name
};
inline constexpr std::array<BildformText, 2> kBildformTexte{{
    {Bildform::Fenster, "", "In den Farben des Fensters", "Bildform_Fenster"},
    {Bildform::Umriss, ", nur Umriss schwarz auf weiß", "Nur der Umriss, schwarz auf weiß (spart Tinte)",
     "Bildform_Umriss"},
}};
static_assert(inReihenfolge(kBildformTexte, &BildformText::form), "kBildformTexte must be in the order of Bildform");

} // namespace zackenstern
