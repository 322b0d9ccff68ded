/*
 * Computes the ranges and labelled marks of the history chart's axes, which the chart layout reads
 * through diagrammAchsen and the mark lists.
 */
#include "form/VerlaufAchsen.h"

#include "geometry/Umriss.h"
#include "statistics/Kennzahlen.h"
#include "statistics/Zahltext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zackenstern {

int schrittweite(int bis)
{
    // For bis 36 with eight marks, 1·8 and 2·8 fall short and 5·8 = 40 reaches it, so the step is
    // 5; any bis up to 8 gives 1.
    for (int zehner = 1;; zehner *= 10) {
        for (const int f : {1, 2, 5}) {
            if (bis <= f * zehner * kAchsenMarken) {
                return f * zehner;
            }
        }
    }
}

int xBisFuer(int letzterSchritt)
{
    int bis = static_cast<int>(Umriss::kLetzterZeichenschritt);
    while (bis < letzterSchritt) {
        bis *= 2;
    }
    // Doubling keeps the range unchanged over many steps; the cap stops the last doubling from
    // overshooting Kennzahlen::kLetzterSchritt.
    return std::min(bis, static_cast<int>(Kennzahlen::kLetzterSchritt));
}

int dekadenFuer(Extended groessterUmfang)
{
    // 5000 m needs ceil(log10) = 4 decades and stays at 4; 200000 m needs 6, rounded up to 8;
    // anything up to 1 m gives 1.
    const int noetig = groessterUmfang > 1 ? static_cast<int>(std::ceil(std::log10(groessterUmfang.toDouble()))) : 1;
    const int zweierpotenz = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(noetig, 1))));
    return zweierpotenz > 64 ? noetig : zweierpotenz;
}

Extended grenzflaeche()
{
    // About thirty steps of the engine, once per run.
    static const Extended grenze = [] {
        Kennzahlen kennzahlen;
        Wertanzeigen texte;
        kennzahlen.KennzahlenZuruecksetzen(texte);
        Extended vorher;
        std::uint32_t n = 1;
        do {
            vorher = kennzahlen.GesamtFlaeche();
            kennzahlen.KennzahlenSchritt(n++, texte);
        } while (kennzahlen.GesamtFlaeche() != vorher && n <= Kennzahlen::kLetzterSchritt);
        return kennzahlen.GesamtFlaeche();
    }();
    return grenze;
}

std::string grenzText(const Trennzeichen& t)
{
    return "Grenzwert der Gesamt-Fläche ≈ " + Zahltext(grenzflaeche(), 16, 4, t) + " m²";
}

std::string zehnerpotenzText(int exponent, const Trennzeichen& t)
{
    std::string text = "1";
    // The separator goes in before each zero whose remaining count is a multiple of three:
    // exponent 4 gives "10" then "10.000".
    for (int stelle = exponent; stelle > 0; --stelle) {
        if (stelle % 3 == 0) {
            text += t.tausender;
        }
        text += '0';
    }
    return text;
}

std::vector<AchsenMarke> flaechenMarken(const Trennzeichen& t)
{
    std::vector<AchsenMarke> marken;
    for (int k = 0; k <= kFlaecheObenZehntel; ++k) {
        marken.push_back({k / 10.0, Zahltext(Extended(k) / 10, 2, 1, t)});
    }
    return marken;
}

std::vector<AchsenMarke> umfangMarken(int dekaden, const Trennzeichen& t)
{
    std::vector<AchsenMarke> marken;
    // dekaden 16 steps by 2: marks 0, 2, ..., 16.
    for (int d = 0; d <= dekaden; d += schrittweite(dekaden)) {
        marken.push_back({static_cast<double>(d), zehnerpotenzText(d, t)});
    }
    return marken;
}

} // namespace zackenstern
