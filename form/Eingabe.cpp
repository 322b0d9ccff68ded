/*
 * Maps a key press to its menu entry, and wheel turns to whole zoom steps.
 */
#include "form/Eingabe.h"

namespace zackenstern {

const MenueEintrag* eintragZurTaste(const Tastendruck& druck)
{
    for (const MenueEintrag& m : kMenues) {
        if (passt(m.kuerzel, druck) || passt(m.auchTasten[0], druck) || passt(m.auchTasten[1], druck)) {
            return &m;
        }
    }
    return nullptr;
}

int Zoomrad::drehen(int achtelGrad)
{
    rest_ += achtelGrad;
    const int schritte = rest_ / kAchtelProRaste; // towards zero, so the rest keeps its sign
    // With 100 then 50 eighths, the first call returns 0 and keeps 100; the second returns 1 and
    // keeps 30.
    rest_ -= schritte * kAchtelProRaste;
    return schritte;
}

} // namespace zackenstern
