#pragma once

#include "form/Ansicht.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The desktop window's command line: the options a teacher's launcher gives it, the answers to
// --help and --version, and which of Qt's own options pass through to Qt. Read before Qt
// starts, so that every answer and every message comes even where no desktop runs.

namespace zackenstern {

// The program's own options, in the order --help lists them.
enum class Option { Zoom, Vollbild, Hilfe, Version };
struct OptionEintrag {
    Option option;
    std::string_view name;  // with its two dashes
    std::string_view wert;  // what follows "=", as --help names it; empty for an option without
    std::string_view hilfe; // what --help says of it, in German
};
inline constexpr std::array<OptionEintrag, 4> kOptionen{{
    {Option::Zoom, "--zoom", "PROZENT", "startet in dieser Größe: 100 bis 300 Prozent, etwa --zoom=150"},
    {Option::Vollbild, "--vollbild", "", "startet im Vollbild"},
    {Option::Hilfe, "--help", "", "zeigt diese Hilfe und endet"},
    {Option::Version, "--version", "", "zeigt die Version und endet"},
}};
static_assert([] {
    for (std::size_t i = 0; i < kOptionen.size(); ++i) {
        if (static_cast<std::size_t>(kOptionen[i].option) != i) {
            return false;
        }
    }
    return true;
}(), "kOptionen is indexed by Option");

// The entry of `option` in kOptionen.
constexpr const OptionEintrag& eintrag(Option option)
{
    return kOptionen[static_cast<std::size_t>(option)];
}

// How one of Qt's options takes its value.
enum class QtWert {
    Keiner,          // -reverse
    Folgend,         // -platform NAME: the next argument, whatever it is
    FolgendOderGleich, // -style NAME or -style=NAME
    Gleich,          // -qmljsdebugger=PORT
};
struct QtOption {
    std::string_view name;  // with one dash; Qt takes each with two dashes as well
    QtWert wert;
    std::string_view platzhalter; // the value as --help names it; empty for QtWert::Keiner
};
// The options that QGuiApplication and QApplication take out of the command line before the
// program sees it, with those of the X11 platform (-display, -geometry, -title, -icon, -name,
// -visual, -nograb, -dograb). Any other argument starting with a dash is not Qt's either: it is
// told as unknown instead of being ignored, so that a misspelt option never starts the window
// as if nothing had been asked.
inline constexpr std::array<QtOption, 22> kQtOptionen{{
    {"-platform", QtWert::Folgend, "NAME"},
    {"-platformpluginpath", QtWert::Folgend, "PFAD"},
    {"-platformtheme", QtWert::Folgend, "NAME"},
    {"-plugin", QtWert::Folgend, "NAME"},
    {"-display", QtWert::Folgend, "ANZEIGE"},
    {"-geometry", QtWert::Folgend, "GEOMETRIE"},
    {"-qwindowgeometry", QtWert::Folgend, "GEOMETRIE"},
    {"-title", QtWert::Folgend, "TITEL"},
    {"-qwindowtitle", QtWert::Folgend, "TITEL"},
    {"-icon", QtWert::Folgend, "DATEI"},
    {"-qwindowicon", QtWert::Folgend, "DATEI"},
    {"-name", QtWert::Folgend, "NAME"},
    {"-visual", QtWert::Folgend, "NUMMER"},
    {"-session", QtWert::Folgend, "SITZUNG"},
    {"-style", QtWert::FolgendOderGleich, "STIL"},
    {"-stylesheet", QtWert::FolgendOderGleich, "DATEI"},
    {"-qmljsdebugger", QtWert::Gleich, "EINSTELLUNG"},
    {"-reverse", QtWert::Keiner, ""},
    {"-widgetcount", QtWert::Keiner, ""},
    {"-testability", QtWert::Keiner, ""},
    {"-nograb", QtWert::Keiner, ""},
    {"-dograb", QtWert::Keiner, ""},
}};

// The value of the desktop's option --zoom=PROZENT: a whole number of percent from kZoomMin to
// kZoomMax, with or without a trailing "%". Nothing for anything else.
std::optional<int> zoomAusText(std::string_view text);
// The message on standard error for a bad --zoom value, in German, without a line end. The
// value is shown as gezeigterText shows it (escaped, at most kLaengsterGezeigterText characters).
std::string zoomFehler(std::string_view text);

// How the desktop window starts: at kZoomStart in a window unless a teacher's launcher says
// otherwise with --zoom=PROZENT or --vollbild.
struct StartAnsicht {
    int zoom = kZoomStart;
    bool vollbild = false;
    friend bool operator==(const StartAnsicht&, const StartAnsicht&) = default;
};

// What the program does instead of opening its window: it writes `text` and a line end and
// ends with `status`. Status 0 (--help, --version) writes to standard output, status 2 (a bad
// command line) to standard error.
struct Ende {
    int status = 0;
    std::string text;
    friend bool operator==(const Ende&, const Ende&) = default;
};
inline constexpr int kStatusFalscherAufruf = 2;

// The text of --help and of --version.
std::string hilfeText();
std::string versionsText();

// Reads the command line's arguments after the program's name, from the first on: our options
// and Qt's (see kQtOptionen) give the start; the first --help, --version or bad argument ends
// the reading with its Ende. Qt's options are left where they are, for QApplication to take.
std::variant<StartAnsicht, Ende> startAnsicht(std::span<const char* const> argumente);

} // namespace zackenstern
