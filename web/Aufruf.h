#pragma once

#include "web/Namen.h"
#include "web/WebForm.h"

#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "form/PlatformError.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// How the page's calls reach the one program it runs (the exports zs_*, in ProgrammExporte.cpp,
// DateiExporte.cpp and LupenExporte.cpp): the program, the text a call returns, and how a
// handler runs.

namespace zackenstern::web {

// What a handler gives back to the page besides a failure: the Auftrag it leaves to the page,
// and for a key the entry whose key it was and whether it acted, for the wheel whether it
// zoomed.
struct Ergebnis {
    Auftrag auftrag = Auftrag::Keiner;
    const MenueEintrag* eintrag = nullptr;
    bool ausgefuehrt = false;
    bool genommen = false;
};

// The page's one program, and the text the last call returned (valid until the next call).
extern std::unique_ptr<WebProgram> program;
extern std::string antwort;

// The Ergebnis as the page reads it, with the failure's text, "" for none.
std::string ergebnisJson(const Ergebnis& ergebnis, const std::string& fehler);

// A key as the page passes it: its number in aufbau's "tasten" (none for another), and each
// modifier non-zero where it was held.
inline Tastendruck tastendruck(int taste, int strg, int alt, int umschalt, int meta)
{
    return {.taste = ausNummer(taste, kLetzteTaste).value_or(Taste::Keine),
            .strg = strg != 0,
            .alt = alt != 0,
            .umschalt = umschalt != 0,
            .meta = meta != 0};
}

// The clickable label numbered `nummer` (its "nummer" in aufbau's "klickLabels"), if any.
inline std::optional<KlickLabel> klickLabel(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(kKlickLabels.size())) {
        return std::nullopt;
    }
    return kKlickLabels[static_cast<std::size_t>(nummer)].label;
}

// Runs one handler as the desktop's event loop does: a failure ends the handler and its text
// (see fehlermeldung) goes back to the page, which shows it and carries on. Returns
// {"fehler", "auftrag", "eintrag", "ausgefuehrt", "genommen"} (see Ergebnis), the failure ""
// where there was none, the entry "" for none; while no program runs, "".
template <typename Handler>
const char* handle(Handler&& handler)
{
    antwort.clear();
    if (!program) {
        return antwort.c_str();
    }
    Ergebnis ergebnis;
    std::string fehler;
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<Handler&, WebProgram&>, Ergebnis>) {
            ergebnis = handler(*program);
        } else {
            handler(*program);
        }
    } catch (const std::exception& failure) {
        fehler = fehlermeldung(failure);
    }
    antwort = ergebnisJson(ergebnis, fehler);
    return antwort.c_str();
}

} // namespace zackenstern::web
