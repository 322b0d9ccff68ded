/*
 * Builds the window's caption and the chart's text for screen readers, from the element labels,
 * the history's last row and the limit text.
 */
#include "form/VerlaufFenster.h"

#include "form/Fenster.h"
#include "form/VerlaufAchsen.h"
#include "statistics/Verlauf.h"

namespace zackenstern {

std::string verlaufTitel()
{
    return std::string(kVerlaufName) + " – " + std::string(kFenstertitel);
}

std::string diagrammBeschreibung(const Verlauf& verlauf, const Trennzeichen& t)
{
    const std::string flaeche(eintrag(Element::Label_FlaecheGesamt).text);
    const std::string umfang(eintrag(Element::Label_UmfangGesamt).text);
    std::string text = flaeche + " und " + umfang + " über den Schritten";
    // Zero or one row is only the start, no step yet; with three rows n is 2, so the text reads "0
    // bis 2" with the totals of row 2.
    if (verlauf.size() <= 1) {
        text += "; noch kein Schritt.";
    } else {
        const std::string n = std::to_string(verlauf.size() - 1);
        const Wertanzeigen& letzte = verlauf.zeilen().back().texte;
        text += " 0 bis " + n + ". Nach Schritt " + n + ": " + flaeche + ' ' + letzte.Label_QMeterGesamt + ", "
            + umfang + ' ' + letzte.Label_MeterGesamt + '.';
    }
    return text + ' ' + grenzText(t) + '.';
}

} // namespace zackenstern
