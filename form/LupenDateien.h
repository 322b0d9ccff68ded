#pragma once

#include <array>
#include <string>
#include <string_view>

// The files the magnifier's "Bild speichern …" offers, as every front end names them.

namespace zackenstern {

// A kind of file, in the order a dialog offers them, the first chosen: PNG drawn at 1, 2 and 4
// pixels a side per view unit (drawn at that resolution, not scaled), and the SVG of lupenSvg.
struct LupenDatei {
    int faktor; // the PNG's pixels per view unit; 0 for the SVG
    std::string_view endung;
    std::string_view name; // the choice's element name
};

inline constexpr std::array<LupenDatei, 4> kLupenDateien{{
    {1, "png", "LupenDatei_Png1x"},
    {2, "png", "LupenDatei_Png2x"},
    {4, "png", "LupenDatei_Png4x"},
    {0, "svg", "LupenDatei_Svg"},
}};

// The device pixels per view unit of the saved SVG: one, whatever the screen, so that the same
// view gives the same bytes in every front end.
inline constexpr double kLupenSvgGeraetepixel = 1;

// The kind as a dialog offers it: "PNG-Bild, 1008 × 1008 Pixel", "SVG-Vektorgrafik".
std::string lupenDateiText(const LupenDatei& datei);

} // namespace zackenstern
