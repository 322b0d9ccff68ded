#pragma once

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

// A button below the table and the chart.
struct VerlaufKnopf {
    std::string_view name;
    std::string_view text;
    std::string_view tipp; // its tooltip; empty for none
};
inline constexpr VerlaufKnopf kKopieren{"Button_Kopieren", "Kopieren",
                                        "Die gewählten Zeilen, ohne Auswahl alle, in die Zwischenablage (Strg+C)"};
inline constexpr VerlaufKnopf kCsvSpeichern{"Button_CsvSpeichern", "Als CSV speichern …", ""};

// The chart for screen readers: what it shows, the last step's totals as the window showed them,
// and the limit of the area with the separators `t`. "Gesamt-Fläche und Gesamt-Umfang über den
// Schritten 0 bis 2. Nach Schritt 2: Gesamt-Fläche 0,577350269189626 m², Gesamt-Umfang 4,000 m.
// Grenzwert der Gesamt-Fläche ≈ 0,6654 m²."
std::string diagrammBeschreibung(const Verlauf& verlauf, const Trennzeichen& t);

} // namespace zackenstern
