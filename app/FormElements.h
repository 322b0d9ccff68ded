#pragma once

#include "geometry/TColor.h"
#include "statistics/Kennzahlen.h"

#include <string>

namespace zackenstern {

// Background colours of the clickable labels, as described for the window and while the pointer
// is over them.
inline constexpr TColor kFarbeKlickLabel = 0xDCFFFF;    // red 255, green 255, blue 220
inline constexpr TColor kFarbeOK = 0x80E0FF;            // red 255, green 224, blue 128
inline constexpr TColor kFarbeKlickLabelHell = 0x80E0FF; // red 255, green 224, blue 128
inline constexpr TColor kFarbeOKHell = 0x80FFFF;        // red 255, green 255, blue 128

// What a handler can write to a label: its text, whether it is shown, and (for the clickable
// labels) its background colour. A hidden label keeps its text.
struct LabelZustand {
    std::string Caption;
    bool Visible = true;
    TColor Color = kFarbeKlickLabel;

    friend bool operator==(const LabelZustand&, const LabelZustand&) = default;
};

// The state of every element of the window that the form's handlers write. It starts as the
// window's description has it; the shell shows it after each handler has run to completion.
struct FormElements {
    LabelZustand Label_Schrittzahl{"0"};
    LabelZustand Label_Schritt{"Schritt 1"};
    LabelZustand Label_Automatik{"Automatik ein"};
    LabelZustand Label_AnleitungOK{"OK", true, kFarbeOK};
    bool Panel_Anleitung_Visible = false;
    Wertanzeigen Werte;

    friend bool operator==(const FormElements&, const FormElements&) = default;
};

} // namespace zackenstern
