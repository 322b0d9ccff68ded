#pragma once

#include "form/UserAction.h"
#include "geometry/TColor.h"
#include "statistics/Kennzahlen.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zackenstern {

// Background colours of the clickable labels: as the window is built, and while the pointer is
// over them.
inline constexpr TColor kFarbeKlickLabel = 0xDCFFFF;     // red 255, green 255, blue 220
inline constexpr TColor kFarbeOK = 0x80E0FF;             // red 255, green 224, blue 128
inline constexpr TColor kFarbeKlickLabelHell = 0x80E0FF; // red 255, green 224, blue 128
inline constexpr TColor kFarbeOKHell = 0x80FFFF;         // red 255, green 255, blue 128

// What a handler can write to a label: its text, whether it is shown, and (for the clickable
// labels) its background colour. A hidden label keeps its text.
struct LabelZustand {
    std::string Caption;
    bool Visible = true;
    TColor Color = kFarbeKlickLabel;

    friend bool operator==(const LabelZustand&, const LabelZustand&) = default;
};

// The state of every element of the window that the form's handlers write. It starts as the
// window is built; the shell shows it after each handler has run to completion.
struct FormElements {
    LabelZustand Label_Schrittzahl{"0"};
    LabelZustand Label_Schritt{"Schritt 1"};
    LabelZustand Label_Automatik{"Automatik ein"};
    LabelZustand Label_AnleitungOK{"OK", true, kFarbeOK};
    bool Panel_Anleitung_Visible = false;
    Wertanzeigen Werte;

    friend bool operator==(const FormElements&, const FormElements&) = default;
};

// The three labels that act as buttons. The order is that of `kKlickLabels`.
enum class KlickLabel { Label_Schritt, Label_Automatik, Label_AnleitungOK };

struct KlickLabelEintrag {
    KlickLabel label;
    std::string_view name; // the element name, also the widget's object name
    LabelZustand FormElements::*zustand;
    UserAction klick;      // what a click on it does
    TColor farbe;          // as the window is built
    TColor hell;           // while the pointer is over it
    bool imPanelAnleitung; // lies on the instruction panel and is shown and hidden with it
};

inline constexpr std::array<KlickLabelEintrag, 3> kKlickLabels{{
    {KlickLabel::Label_Schritt, "Label_Schritt", &FormElements::Label_Schritt, UserAction::Schritt,
     kFarbeKlickLabel, kFarbeKlickLabelHell, false},
    {KlickLabel::Label_Automatik, "Label_Automatik", &FormElements::Label_Automatik,
     UserAction::Automatik, kFarbeKlickLabel, kFarbeKlickLabelHell, false},
    {KlickLabel::Label_AnleitungOK, "Label_AnleitungOK", &FormElements::Label_AnleitungOK,
     UserAction::AnleitungOK, kFarbeOK, kFarbeOKHell, true},
}};

constexpr const KlickLabelEintrag& eintrag(KlickLabel label)
{
    return kKlickLabels[static_cast<std::size_t>(label)];
}

static_assert([] {
    for (std::size_t i = 0; i < kKlickLabels.size(); ++i) {
        if (static_cast<std::size_t>(kKlickLabels[i].label) != i) {
            return false;
        }
    }
    return true;
}(), "kKlickLabels must be in the order of KlickLabel");

// The two panels of figures: what the latest step added, and the totals.
enum class Wertetafel { Panel_Neu, Panel1 };

// The six value labels, in the order of `Wertanzeigen`. Each sits on its panel in row `zeile`
// (0 at the top) under a title label.
struct WertLabelEintrag {
    std::string_view name; // the element name of the value label
    std::string Wertanzeigen::*text;
    std::string_view titelName; // the element name of the title label above it
    std::string_view titel;     // the title's text (UTF-8)
    Wertetafel tafel;
    int zeile;
    Extended (*wert)(const Kennwerte&); // the figure the text shows, in its base unit
    std::string_view einheit;            // that unit (UTF-8); empty for a count
};

inline constexpr std::array<WertLabelEintrag, 6> kWertLabels{{
    {"Label_DreieckeNeuAnzahl", &Wertanzeigen::Label_DreieckeNeuAnzahl, "Label_DreieckeNeu",
     "neue Dreiecke", Wertetafel::Panel_Neu, 0,
     [](const Kennwerte& k) { return Extended::fromDouble(k.neueDreiecke); }, ""},
    {"Label_DreieckeGesamtAnzahl", &Wertanzeigen::Label_DreieckeGesamtAnzahl,
     "Label_DreieckeGesamt", "Dreiecke insgesamt", Wertetafel::Panel1, 0,
     [](const Kennwerte& k) { return Extended::fromDouble(k.dreieckeInsgesamt); }, ""},
    {"Label_QMeterNeu", &Wertanzeigen::Label_QMeterNeu, "Label_FlaecheNeu", "neue Fläche",
     Wertetafel::Panel_Neu, 2, [](const Kennwerte& k) { return k.neueFlaeche; }, "m²"},
    {"Label_QMeterGesamt", &Wertanzeigen::Label_QMeterGesamt, "Label_FlaecheGesamt",
     "Gesamt-Fläche", Wertetafel::Panel1, 2, [](const Kennwerte& k) { return k.gesamtFlaeche; },
     "m²"},
    {"Label_MeterNeu", &Wertanzeigen::Label_MeterNeu, "Label_UmfangNeu", "neuer Umfang",
     Wertetafel::Panel_Neu, 1, [](const Kennwerte& k) { return k.neuerUmfang; }, "m"},
    {"Label_MeterGesamt", &Wertanzeigen::Label_MeterGesamt, "Label_UmfangGesamt", "Gesamt-Umfang",
     Wertetafel::Panel1, 1, [](const Kennwerte& k) { return k.gesamtUmfang; }, "m"},
}};

} // namespace zackenstern
