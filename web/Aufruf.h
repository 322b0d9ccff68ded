#pragma once

#include "web/WebForm.h"

#include "form/Bedienung.h"
#include "form/Fenster.h"
#include "form/FormElements.h"
#include "form/PlatformError.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// How the page's calls reach the one program it runs (the functions bound in
// ProgrammExporte.cpp, DateiExporte.cpp and LupenExporte.cpp): the program, what a handler
// returns, and how a handler runs. The types the calls pass, the enumerations by their names
// among them, are registered once in Aufruf.cpp.

namespace zackenstern::web {

// What a handler gives back besides a failure: the Auftrag it leaves to the page, and for a key
// the entry whose key it was and whether it acted, for the wheel whether it zoomed.
struct Ergebnis {
    Auftrag auftrag = Auftrag::Keiner;
    const MenueEintrag* eintrag = nullptr;
    bool ausgefuehrt = false;
    bool genommen = false;
};

// The Ergebnis as the page receives it, a plain object {fehler, auftrag, eintrag, ausgefuehrt,
// genommen}: the failure's text, "" for none; the Auftrag by its name; the entry by its name, ""
// for none.
struct Antwort {
    std::string fehler;
    std::string auftrag;
    std::string eintrag;
    bool ausgefuehrt = false;
    bool genommen = false;
};

Antwort antwort(const Ergebnis& ergebnis, std::string fehler);

// The page's one program, none before the first start and after its end.
extern std::unique_ptr<WebProgram> program;

// The clickable label numbered `nummer` (its "nummer" in the description's "klickLabels"), if any.
inline std::optional<KlickLabel> klickLabel(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(kKlickLabels.size())) {
        return std::nullopt;
    }
    return kKlickLabels[static_cast<std::size_t>(nummer)].label;
}

// Runs one handler as the desktop's event loop does: a failure ends the handler and its text
// (see fehlermeldung) goes back to the page, which shows it and carries on. While no program
// runs, nothing is done and the Antwort is that of nothing done.
template <typename Handler>
Antwort handle(Handler&& handler)
{
    Ergebnis ergebnis;
    std::string fehler;
    if (program) {
        try {
            if constexpr (std::is_same_v<std::invoke_result_t<Handler&, WebProgram&>, Ergebnis>) {
                ergebnis = handler(*program);
            } else {
                handler(*program);
            }
        } catch (const std::exception& failure) {
            fehler = fehlermeldung(failure);
        }
    }
    return antwort(ergebnis, std::move(fehler));
}

} // namespace zackenstern::web
