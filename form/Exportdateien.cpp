/*
 * Builds the suggested file stem for a step and the label a save dialog shows for each kind of
 * picture file.
 */
#include "form/Exportdateien.h"

#include "form/Arbeitsblatt.h"
#include "geometry/Canvas.h"

namespace zackenstern {

std::string dateiStamm(std::uint32_t n)
{
    return "zackenstern-schritt-" + std::to_string(n);
}

std::string bildDateiText(const BildDatei& datei)
{
    const std::string_view zusatz = kBildformTexte[static_cast<std::size_t>(datei.form)].filterZusatz;
    // A factor of 0 marks an SVG entry, which has no pixel size to show.
    if (datei.faktor == 0) {
        return "SVG-Vektorgrafik" + std::string(zusatz);
    }
    const std::string seite = std::to_string(kBildSeite * datei.faktor);
    return "PNG-Bild, " + seite + " × " + seite + " Pixel" + std::string(zusatz);
}

} // namespace zackenstern
