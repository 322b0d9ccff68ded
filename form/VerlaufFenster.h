#pragma once

#include "form/Fenster.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The window "Verlauf" as every front end shows it: its caption, element names, sizes, buttons
// and what a screen reader hears. The desktop makes it a window of its own; the page a panel over
// its window. The chart inside it is VerlaufDiagramm's, the rows' texts VerlaufExport's.

namespace zackenstern {

class Verlauf;
struct Trennzeichen;

// The caption: "Verlauf – Zackenstern".
std::string verlaufTitel();

// A size in pixels at 96 dpi.
struct Groesse {
    int breite = 0;
    int hoehe = 0;
};

// The size the window opens with, inside its frame. Where the screen has no room beside the
// main window, it covers less than a third of the main window's picture on a 1024 x 768 screen
// and none of it on a 1280 x 1024 one, and it still shows the chart's two panels and the table's
// first three columns.
inline constexpr Groesse kVerlaufStartgroesse{576, 480};
// The chart's wanted and least size.
inline constexpr Groesse kDiagrammGroesse{760, 280};
inline constexpr Groesse kDiagrammMindestgroesse{420, 180};
// The height of the texts, where a front end has no general font of its own (the page); the
// desktop takes its general font, as its menus and dialogs do. Both scale it with the zoom.
inline constexpr int kVerlaufSchriftPixel = 12;

// The window's element names, and what a screen reader calls the table and the chart.
inline constexpr std::string_view kVerlaufName = "Verlauf";
inline constexpr std::string_view kTabelleName = "Tabelle_Verlauf";
inline constexpr std::string_view kTabelleZugang = "Tabelle der Schritte";
inline constexpr std::string_view kDiagrammName = "Diagramm_Verlauf";
inline constexpr std::string_view kDiagrammZugang = "Diagramm des Verlaufs";

// The window's elements that a table of the form makes, in the order they are made: the window
// itself, the client area that every other element lies on, and the buttons below the table and
// the chart. The table and the chart are the window's own (a front end's table view and
// VerlaufDiagramm drawn on its canvas), made and wired where the window is.
enum class VerlaufElement : std::uint8_t {
    Grund,        // the window; its key closes it
    Kopieren,     // "Kopieren"
    CsvSpeichern, // "Als CSV speichern …"
};

// What a button or a key of the window does; each front end carries out every one.
enum class VerlaufBefehl : std::uint8_t {
    Keiner,
    Kopieren,     // the selected rows, or all rows where none is selected, to the clipboard
    CsvSpeichern, // the front end asks for a file and saves the table as CSV (verlaufCsv)
    Schliessen,   // the front end closes the window
};

// What a click on the element `e` of kVerlaufElemente does, and what its key does.
constexpr VerlaufBefehl verlaufBefehl(const ElementEintrag& e)
{
    return static_cast<VerlaufBefehl>(e.befehl);
}

namespace verlauf_detail {
// An element in the window's layout (width and height 0): the front end's layout places the
// buttons in a row below the table and the chart, and they take the window's font and colours.
constexpr ElementEintrag verlaufEintrag(VerlaufElement e, std::string_view name, Art art, std::string_view text,
                                        VerlaufBefehl befehl, Kuerzel kuerzel = {}, std::string_view tipp = {})
{
    ElementEintrag eintrag{e, name, art, VerlaufElement::Grund};
    eintrag.text = text;
    eintrag.befehl = static_cast<std::uint8_t>(befehl);
    eintrag.kuerzel = kuerzel;
    eintrag.tipp = tipp;
    return eintrag;
}
} // namespace verlauf_detail

inline constexpr std::array<ElementEintrag, 3> kVerlaufElemente = [] {
    using enum VerlaufElement;
    using B = VerlaufBefehl;
    using verlauf_detail::verlaufEintrag;
    return std::array<ElementEintrag, 3>{{
        // Esc closes it, as it does a dialog.
        verlaufEintrag(Grund, kVerlaufName, Art::Grund, {}, B::Schliessen, {Taste::Escape}),
        verlaufEintrag(Kopieren, "Button_Kopieren", Art::Knopf, "Kopieren", B::Kopieren, {},
                       "Die gewählten Zeilen, ohne Auswahl alle, in die Zwischenablage (Strg+C)"),
        verlaufEintrag(CsvSpeichern, "Button_CsvSpeichern", Art::Knopf, "Als CSV speichern …", B::CsvSpeichern),
    }};
}();

constexpr const ElementEintrag& eintrag(VerlaufElement e)
{
    return kVerlaufElemente[static_cast<std::size_t>(e)];
}

static_assert(gutGeordnet(kVerlaufElemente), "kVerlaufElemente must be in the order of VerlaufElement");
static_assert([] {
    for (const ElementEintrag& e : kVerlaufElemente) {
        if (!imLayout(e)) {
            return false;
        }
    }
    return true;
}(), "the Verlauf window's layout places every element of kVerlaufElemente");

// The chart for screen readers: what it shows, the last step's totals as the window showed them,
// and the limit of the area with the separators `t`. "Gesamt-Fläche und Gesamt-Umfang über den
// Schritten 0 bis 2. Nach Schritt 2: Gesamt-Fläche 0,577350269189626 m², Gesamt-Umfang 4,000 m.
// Grenzwert der Gesamt-Fläche ≈ 0,6654 m²."
std::string diagrammBeschreibung(const Verlauf& verlauf, const Trennzeichen& t);

} // namespace zackenstern
