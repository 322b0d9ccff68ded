/*
 * Records history rows in fixed storage; beginnen empties it and counts a new start before adding
 * step 0.
 */
#include "statistics/Verlauf.h"

#include <cassert>

namespace zackenstern {

void Verlauf::beginnen(const Wertanzeigen& texte, const Kennwerte& werte)
{
    anzahl_ = 0;
    ++anfaenge_;
    anfuegen(texte, werte);
}

void Verlauf::anfuegen(const Wertanzeigen& texte, const Kennwerte& werte)
{
    assert(anzahl_ < kZeilen);
    // With assert compiled out, a full history ignores further rows.
    if (anzahl_ == kZeilen) {
        return;
    }
    VerlaufZeile& zeile = zeilen_[anzahl_++];
    zeile.texte = texte;
    zeile.werte = werte;
}

} // namespace zackenstern
