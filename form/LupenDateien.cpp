/*
 * Words one file kind for a save dialog: faktor 0 means SVG, otherwise a PNG of kLupenSeite times
 * faktor pixels a side.
 */
#include "form/LupenDateien.h"

#include "geometry/Lupe.h"

namespace zackenstern {

std::string lupenDateiText(const LupenDatei& datei)
{
    if (datei.faktor == 0) {
        return "SVG-Vektorgrafik";
    }
    const std::string seite = std::to_string(kLupenSeite * datei.faktor);
    return "PNG-Bild, " + seite + " × " + seite + " Pixel";
}

} // namespace zackenstern
