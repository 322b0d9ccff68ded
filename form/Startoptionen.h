#pragma once

#include "form/Ansicht.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The desktop window's command line: the options a teacher's launcher gives it.

namespace zackenstern {

// The value of the desktop's option --zoom=PROZENT: a whole number of percent from kZoomMin to
// kZoomMax, with or without a trailing "%". Nothing for anything else.
std::optional<int> zoomAusText(std::string_view text);
// The message on standard error for a bad --zoom value, in German, without a line end.
std::string zoomFehler(std::string_view text);

// How the desktop window starts: at kZoomStart in a window unless a teacher's launcher says
// otherwise with --zoom=PROZENT or --vollbild.
struct StartAnsicht {
    int zoom = kZoomStart;
    bool vollbild = false;
    friend bool operator==(const StartAnsicht&, const StartAnsicht&) = default;
};
// Reads those two options from the command line's arguments after the program's name; all
// others are left for Qt. A bad --zoom gives its message (zoomFehler).
std::variant<StartAnsicht, std::string> startAnsicht(std::span<const char* const> argumente);

} // namespace zackenstern
