#pragma once

#include "geometry/Bildform.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The files the exports write, as every front end names and offers them: the picture, the
// worksheet and the history.

namespace zackenstern {

// The name suggested for the picture and the worksheet after step `n`, without its suffix:
// "zackenstern-schritt-6".
std::string dateiStamm(std::uint32_t n);

// The history as CSV (verlaufCsv): the name suggested, the save dialog's title and the file type.
inline constexpr std::string_view kCsvDateiname = "zackenstern-verlauf.csv";
inline constexpr std::string_view kCsvDialogTitel = "Verlauf als CSV speichern";
inline constexpr std::string_view kCsvArt = "CSV-Tabelle";

// The picture: its save dialog's title, and the kinds of file it offers, in that order, the first
// chosen: PNG at 1, 2 and 4 device pixels per pixel of the picture, drawn at that resolution,
// and SVG; each in both forms, the window's colours first.
inline constexpr std::string_view kBildDialogTitel = "Bild speichern";

enum class Bildart { Png1x, Png2x, Png4x, Svg };

struct BildDatei {
    Bildart art;
    int faktor; // the PNG's pixels a side per pixel of the picture; 0 for the SVG
    std::string_view endung;
    Bildform form;
};

inline constexpr std::array<BildDatei, 8> kBildDateien{{
    {Bildart::Png1x, 1, "png", Bildform::Fenster},
    {Bildart::Png2x, 2, "png", Bildform::Fenster},
    {Bildart::Png4x, 4, "png", Bildform::Fenster},
    {Bildart::Svg, 0, "svg", Bildform::Fenster},
    {Bildart::Png1x, 1, "png", Bildform::Umriss},
    {Bildart::Png2x, 2, "png", Bildform::Umriss},
    {Bildart::Png4x, 4, "png", Bildform::Umriss},
    {Bildart::Svg, 0, "svg", Bildform::Umriss},
}};

// The kind as a dialog offers it: "PNG-Bild, 1008 × 1008 Pixel", "SVG-Vektorgrafik, nur Umriss
// schwarz auf weiß".
std::string bildDateiText(const BildDatei& datei);

} // namespace zackenstern
