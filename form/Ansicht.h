#pragma once

#include "form/Fenster.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How large the window shows its layout: the zoom steps of the menu "Ansicht", the zoom that
// fills a screen in full screen, and the view's state. Every front end asks these and keeps
// only how it scales on its platform.
//
// A zoom is in percent of the layout's own size (kElemente), on top of the scale the platform
// already applies (the desktop's scale factor, the browser's device pixel ratio).

namespace zackenstern {

inline constexpr std::array<int, 7> kZoomStufen{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kZoomStart = 100;
inline constexpr int kZoomMin = kZoomStufen.front();
inline constexpr int kZoomMax = kZoomStufen.back();

// The next step above `zoom`; the largest step stays. A zoom between two steps (from the
// command line) goes to the step above it.
int groessereStufe(int zoom);
// The next step below `zoom`; the smallest step stays.
int kleinereStufe(int zoom);

// The largest zoom, in percent and not limited to the steps, at which a layout of
// `breite` x `hoehe` fits into a screen of `frei_breite` x `frei_hoehe`; all in the same
// pixels. Never below 1 % for an empty or tiny screen.
double passenderZoom(int breite, int hoehe, int frei_breite, int frei_hoehe);

// The secondary windows: on the desktop windows of their own, on the page panels over it.
enum class Nebenfenster : std::uint8_t { Verlauf, Lupe };
inline constexpr std::size_t kNebenfensterAnzahl = 2;

// The view's state, for every front end the same: the zoom step, full screen, and which
// secondary windows are open. A front end shows it in its apply function and reports back
// what its platform changed by itself (the desktop leaving full screen, a window's close
// button).
class Ansicht final {
public:
    // The zoom in a window, in percent; kept through full screen, where the layout shows at
    // the zoom that fills the screen instead (see zoom).
    int stufe() const { return stufe_; }
    // From the command line a zoom between two steps is taken as it is; the next larger or
    // smaller step goes on from it.
    void setStufe(int prozent) { stufe_ = prozent; }

    bool vollbild() const { return vollbild_; }
    void setVollbild(bool an) { vollbild_ = an; }

    bool offen(Nebenfenster fenster) const { return offen_[static_cast<std::size_t>(fenster)]; }
    void setOffen(Nebenfenster fenster, bool an) { offen_[static_cast<std::size_t>(fenster)] = an; }

    // The zoom at which the main window lays its layout out on a screen of `frei_breite` x
    // `frei_hoehe` pixels: the step in a window, the zoom that fits in full screen.
    double zoom(int frei_breite, int frei_hoehe) const;

private:
    int stufe_ = kZoomStart;
    bool vollbild_ = false;
    std::array<bool, kNebenfensterAnzahl> offen_{};
};

// The hint shown at the top in full screen, and how long it stays before it fades out over
// kVollbildHinweisVergehenMs. It is drawn like a figure panel: kVollbildHinweisSchrift on
// kFarbePanel with a raised bevel, 8 px from the top and 8 px inside its edges (at 100 %).
// Its keys are the entries' own: "Vollbild" switches full screen off, and "beenden" leaves it
// instead of ending the program (see Bedienung::befehl).
namespace ansicht_detail {
inline constexpr FesterText<96> kVollbildHinweisText = [] {
    FesterText<96> text;
    text << "Vollbild – mit " << kuerzelText(kuerzelVon(Befehl::Vollbild)).text() << " oder "
         << kuerzelText(kuerzelVon(Befehl::Beenden)).text() << " zurück zum Fenster";
    return text;
}();
static_assert(kVollbildHinweisText.passt, "the full-screen hint needs more room");
} // namespace ansicht_detail
inline constexpr std::string_view kVollbildHinweis = ansicht_detail::kVollbildHinweisText.text();
inline constexpr int kVollbildHinweisMs = 4000;
inline constexpr int kVollbildHinweisVergehenMs = 600;
inline constexpr Schrift kVollbildHinweisSchrift{16, true};
inline constexpr int kVollbildHinweisAbstand = 8;

} // namespace zackenstern
