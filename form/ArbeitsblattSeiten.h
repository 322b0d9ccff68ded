#pragma once

#include "form/Fenster.h"
#include "form/VerlaufDiagramm.h"
#include "form/VerlaufExport.h"
#include "geometry/Bildform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The worksheet laid out, without drawing: every page with every text, rule and the picture's
// box, in points (1/72 inch) from the paper's top-left corner, y downwards. A front end measures
// texts in its own font (Blattmass), maps points to its device and draws what it is given;
// the texts themselves are form/Arbeitsblatt.h's and the form's.
//
// On the first page the heading "Zackenstern – Schritt N", lines for a name and a date, the
// picture and beside it the six figures with their titles as the window shows them; below them
// the history from step 0 on, continued on further pages under the repeated header row. Its
// columns are as wide as their longest text, so no figure is ever cut; a table too wide for the
// page is set in smaller text. Every page has a footer with the program's name and version and
// "Seite k von n".

namespace zackenstern {

class TForm1;

// A4 portrait, as PDF writers round it, and the margin around the page's content.
inline constexpr double kBlattBreite = 595;
inline constexpr double kBlattHoehe = 842;
inline constexpr double kBlattRand = 42;
// Nothing lies nearer the paper's edge than this (the footer stands in the lower margin), so
// that a printer that cannot print to the edge still prints everything.
inline constexpr double kBlattMindestrand = 18;

// The font's families on paper, the first preferred: the window's own, the first of
// kSchriftfamilien, is a screen font.
inline constexpr std::span<const std::string_view> kBlattSchriften = std::span(kSchriftfamilien).subspan(1);

// How a front end's font sets the worksheet's texts.
class Blattmass {
public:
    virtual ~Blattmass() = default;
    // The advance width of `text` (UTF-8) in points, set `punkte` points high, bold or not.
    virtual double breite(std::string_view text, double punkte, bool fett) const = 0;

protected:
    Blattmass() = default;
    Blattmass(const Blattmass&) = default;
    Blattmass& operator=(const Blattmass&) = default;
};

// Where a text stands on its anchor's y: its baseline there, or the middle of its line (from
// the font's ascent to its descent).
enum class Zeilenlage { Grundlinie, Mitte };

// A text in black. Across, `waagrecht` says which of its edges (or its centre) is at x.
struct BlattText {
    std::string text;
    double x = 0;
    double y = 0;
    Anker waagrecht = Anker::Anfang;
    Zeilenlage senkrecht = Zeilenlage::Grundlinie;
    double punkte = 0;
    bool fett = false;
};

// A black rule `breite` points wide.
struct BlattLinie {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double breite = 1;
};

// The picture's square, its top-left corner at (x, y): the outline after step `schritt`
// (none at step 0) in the chosen Bildform, which the front end draws; and where `rahmen` > 0,
// a frame of that width on its edge, where a white picture would meet the white paper.
struct BlattBild {
    double x = 0;
    double y = 0;
    double seite = 0;
    std::uint32_t schritt = 0;
    double rahmen = 0;
};

// The history's part on a page: rows `erste` .. `erste + anzahl - 1` below the header row at
// `oben`, in columns from `links` on, each `spalten[k]` wide, set `schrift` points high.
struct BlattTabelle {
    double links = 0;
    double oben = 0;
    std::array<double, kVerlaufSpalten> spalten{};
    double schrift = 0;
    std::size_t erste = 0;
    std::size_t anzahl = 0;
};

struct BlattSeite {
    std::vector<BlattLinie> linien;
    std::vector<BlattText> texte;
    std::optional<BlattBild> bild; // on the first page
    BlattTabelle tabelle;
};

struct ArbeitsblattSeiten {
    double breite = kBlattBreite;
    double hoehe = kBlattHoehe;
    std::vector<BlattSeite> seiten;
};

// The worksheet of `form`'s current step with the picture in `bildform`, its texts set by `mass`.
ArbeitsblattSeiten arbeitsblattSeiten(const TForm1& form, Bildform bildform, const Blattmass& mass);

} // namespace zackenstern
