#pragma once

#include "form/Fenster.h"
#include "form/Tabelle.h"
#include "form/UserAction.h"
#include "geometry/TColor.h"
#include "statistics/Kennzahlen.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zackenstern {

// The clickable labels' background colours while the pointer is over them; their colours as the
// window is built are in kElemente.
inline constexpr TColor kFarbeKlickLabelHell = 0x80E0FF; // red 255, green 224, blue 128
inline constexpr TColor kFarbeOKHell = 0x80FFFF;         // red 255, green 255, blue 128

// What a handler can write to a label: its text, whether it is shown, and (for the clickable
// labels) its background colour. A hidden label keeps its text.
struct LabelZustand {
    std::string Caption;
    bool Visible = true;
    TColor Color = kFarbePanel;

    friend bool operator==(const LabelZustand&, const LabelZustand&) = default;
};

// A label as the window is built: its text and colour from kElemente, shown.
inline LabelZustand wieGebaut(Element e)
{
    return {std::string(eintrag(e).text), true, eintrag(e).farbe};
}

// The state of every element of the window that the form's handlers write. It starts as the
// window is built; the shell shows it after each handler has run to completion.
struct FormElements {
    LabelZustand Label_Schrittzahl{wieGebaut(Element::Label_Schrittzahl)};
    LabelZustand Label_Schritt{wieGebaut(Element::Label_Schritt)};
    LabelZustand Label_Automatik{wieGebaut(Element::Label_Automatik)};
    LabelZustand Label_AnleitungOK{wieGebaut(Element::Label_AnleitungOK)};
    bool Panel_Anleitung_Visible = false;
    Wertanzeigen Werte;

    friend bool operator==(const FormElements&, const FormElements&) = default;
};

// The three labels that act as buttons. The order is that of `kKlickLabels`.
enum class KlickLabel { Label_Schritt, Label_Automatik, Label_AnleitungOK };

struct KlickLabelEintrag {
    KlickLabel label;
    Element element; // its place, look and colour as the window is built are in kElemente
    LabelZustand FormElements::*zustand;
    UserAction klick; // what a click on it does
    TColor hell;      // while the pointer is over it

    constexpr std::string_view name() const { return zackenstern::name(element); }
    constexpr TColor farbe() const { return eintrag(element).farbe; }
    // Lies on the instruction panel and is shown and hidden with it.
    constexpr bool imPanelAnleitung() const { return eintrag(element).eltern == Element::Panel_Anleitung; }
};

inline constexpr std::array<KlickLabelEintrag, 3> kKlickLabels{{
    {KlickLabel::Label_Schritt, Element::Label_Schritt, &FormElements::Label_Schritt, UserAction::Schritt,
     kFarbeKlickLabelHell},
    {KlickLabel::Label_Automatik, Element::Label_Automatik, &FormElements::Label_Automatik,
     UserAction::Automatik, kFarbeKlickLabelHell},
    {KlickLabel::Label_AnleitungOK, Element::Label_AnleitungOK, &FormElements::Label_AnleitungOK,
     UserAction::AnleitungOK, kFarbeOKHell},
}};

constexpr const KlickLabelEintrag& eintrag(KlickLabel label)
{
    return kKlickLabels[static_cast<std::size_t>(label)];
}

static_assert(inReihenfolge(kKlickLabels, &KlickLabelEintrag::label),
              "kKlickLabels must be in the order of KlickLabel");

// The state of the clickable label that is element `e`, which must be one of kKlickLabels.
inline const LabelZustand& labelZustand(const FormElements& elements, Element e)
{
    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (label.element == e) {
            return elements.*label.zustand;
        }
    }
    throw std::logic_error("not a clickable label");
}

// The six value labels, in the order of `Wertanzeigen`. Each sits on its panel under a title
// label (see kElemente).
struct WertLabelEintrag {
    Element element;
    std::string Wertanzeigen::*text;
    Extended (*wert)(const Kennwerte&); // the figure the text shows, in its base unit
    std::string_view einheit;            // that unit (UTF-8); empty for a count

    constexpr std::string_view name() const { return zackenstern::name(element); }
    // The title label above it, and its text.
    constexpr Element titelElement() const { return eintrag(element).titel; }
    constexpr std::string_view titel() const { return eintrag(titelElement()).text; }
};

inline constexpr std::array<WertLabelEintrag, 6> kWertLabels{{
    {Element::Label_DreieckeNeuAnzahl, &Wertanzeigen::Label_DreieckeNeuAnzahl,
     [](const Kennwerte& k) { return Extended::fromDouble(k.neueDreiecke); }, ""},
    {Element::Label_DreieckeGesamtAnzahl, &Wertanzeigen::Label_DreieckeGesamtAnzahl,
     [](const Kennwerte& k) { return Extended::fromDouble(k.dreieckeInsgesamt); }, ""},
    {Element::Label_QMeterNeu, &Wertanzeigen::Label_QMeterNeu, [](const Kennwerte& k) { return k.neueFlaeche; },
     "m²"},
    {Element::Label_QMeterGesamt, &Wertanzeigen::Label_QMeterGesamt,
     [](const Kennwerte& k) { return k.gesamtFlaeche; }, "m²"},
    {Element::Label_MeterNeu, &Wertanzeigen::Label_MeterNeu, [](const Kennwerte& k) { return k.neuerUmfang; }, "m"},
    {Element::Label_MeterGesamt, &Wertanzeigen::Label_MeterGesamt,
     [](const Kennwerte& k) { return k.gesamtUmfang; }, "m"},
}};

} // namespace zackenstern
