#pragma once

#include "geometry/Bildform.h"
#include "geometry/TColor.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The history's chart laid out, without drawing: its colours and sizes, and for a chart of a
// given size every line, text and series point in pixels. A front end measures texts in its own
// font (Schriftmass) and draws what it is given; the axes' arithmetic is VerlaufAchsen's.
//
// Two panels side by side over the steps 0 .. xBis: the total area on a linear axis with the
// value it levels off at as a dashed, labelled line, and the total perimeter on a logarithmic
// axis. Numbers use the separators given.

namespace zackenstern {

class Verlauf;
struct Trennzeichen;

inline constexpr TColor kFlaechenFarbe = kBildGrund;
inline constexpr TColor kUmfangFarbe = 0x794E1F; // red 31, green 78, blue 121
inline constexpr TColor kGrenzFarbe = 0x5A5A5A;  // red, green and blue 90
inline constexpr TColor kGitterFarbe = 0xDEDEDE; // red, green and blue 222

inline constexpr std::string_view kFlaecheTitel = "Gesamt-Fläche in m²";
inline constexpr std::string_view kUmfangTitel = "Gesamt-Umfang in m, logarithmisch";

// A series is drawn kReihenBreite pixels wide with round caps and joins; while the step axis
// reaches at most kPunkteBis, each step is also marked with a dot of kPunktRadius. kPunktRand is
// the room around a point for the line's width and its dot.
inline constexpr double kReihenBreite = 2;
inline constexpr int kPunkteBis = 60;
inline constexpr double kPunktRadius = 2.5;
inline constexpr double kPunktRand = 4;
// The dashed line: kStrichmuster[0] pixels drawn, kStrichmuster[1] left out, in turn.
inline constexpr std::array<double, 2> kStrichmuster{4, 2};
// The axis marks take at most this share of a panel's width; wider marks (the perimeter's,
// written out to 10^60) are set smaller, down to kKleinsteMarken of the font's size, and beyond
// that cut at the panel's left edge, so that the plot keeps its room.
inline constexpr double kMarkenAnteil = 0.45;
inline constexpr double kKleinsteMarken = 0.5;
// A panel whose plot would be narrower or lower than this is left empty.
inline constexpr double kKleinstesFeld = 20;

struct DiagrammPunkt {
    double x = 0;
    double y = 0;

    friend bool operator==(const DiagrammPunkt&, const DiagrammPunkt&) = default;
};

// A rectangle in the chart's pixels; (x, y) is its top-left corner.
struct DiagrammFlaeche {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;

    constexpr double rechts() const { return x + breite; }
    constexpr double unten() const { return y + hoehe; }
    friend bool operator==(const DiagrammFlaeche&, const DiagrammFlaeche&) = default;
};

// How a front end's font sets the chart's texts, at the chart's font size.
class Schriftmass {
public:
    virtual ~Schriftmass() = default;
    // The advance width of `text` (UTF-8), in pixels.
    virtual double breite(std::string_view text) const = 0;
    // The height of a line, in pixels.
    virtual double zeile() const = 0;

protected:
    Schriftmass() = default;
    Schriftmass(const Schriftmass&) = default;
    Schriftmass& operator=(const Schriftmass&) = default;
};

// Where a text's anchor lies on it: across, at its left edge, its centre or its right edge;
// down, at its line's top, middle or bottom.
enum class Anker { Anfang, Mitte, Ende };

struct DiagrammText {
    std::string text;
    DiagrammPunkt anker;
    Anker waagrecht = Anker::Anfang;
    Anker senkrecht = Anker::Anfang;
    double skala = 1;            // its font size relative to the chart's
    std::optional<TColor> farbe; // none: the front end's text colour
};

// A line one pixel wide.
struct DiagrammLinie {
    DiagrammPunkt a;
    DiagrammPunkt b;
    std::optional<TColor> farbe; // none: the front end's text colour
    bool gestrichelt = false;    // in kStrichmuster
};

// A series: one point per step from `ersterSchritt` on. Per point i, the piece from point i - 1
// to point i, then the dot at i (where `mitPunkten`): each stroked on its own, so that a pixel
// gets the same paint whether the whole series is drawn at once or the pieces of a new point
// are added to what an earlier drawing left. Drawn only inside `rahmen`.
struct DiagrammReihe {
    TColor farbe = 0;
    std::size_t ersterSchritt = 0;
    std::vector<DiagrammPunkt> punkte;
    bool mitPunkten = false;
    DiagrammFlaeche rahmen;
};

// One panel: its lines, then its texts, then its series, all inside `aussen`.
struct DiagrammTafel {
    DiagrammFlaeche aussen;
    DiagrammFlaeche feld; // the plot
    std::vector<DiagrammLinie> linien;
    std::vector<DiagrammText> texte;
    DiagrammReihe reihe;
};

// What the axes are drawn for; while it stays the same, a longer history only adds points.
struct DiagrammAchsen {
    int xBis = 0;
    int dekaden = 0;

    friend bool operator==(const DiagrammAchsen&, const DiagrammAchsen&) = default;
};
DiagrammAchsen diagrammAchsen(const Verlauf& verlauf);

// The chart of `verlauf` in a widget of `breite` x `hoehe` pixels: the area's panel, then the
// perimeter's.
std::array<DiagrammTafel, 2> diagramm(const Verlauf& verlauf, const Trennzeichen& t, double breite, double hoehe,
                                      const Schriftmass& mass);

// `text` broken between words into lines of at most `breite` pixels where it can be; a word
// wider than that stands on a line of its own.
std::vector<std::string> umbrechen(std::string_view text, double breite, const Schriftmass& mass);

} // namespace zackenstern
