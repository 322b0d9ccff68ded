#pragma once

#include "form/Ansicht.h"
#include "form/Bedienung.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "form/Lupe.h"
#include "form/VerlaufDiagramm.h"

#include <optional>

// The names by which the page knows the engine's enumerations, as the texts for the page
// (aufbauJson and the others) write them; each switch has no default, so a new enumerator
// fails the build until it is named here. The page passes a value back by its number, its
// index in the list of names the description gives (see aufbauJson).

namespace zackenstern::web {

const char* artName(Art art);
const char* befehlName(Befehl befehl);
const char* lupenBefehlName(LupenBefehl befehl);
const char* ankerName(Anker anker);
const char* auftragName(Auftrag auftrag);
const char* nebenfensterName(Nebenfenster fenster);
const char* zeigerArtName(ZeigerArt art);

// The last enumerator of each enumeration the page passes back by number.
inline constexpr Befehl kLetzterBefehl = Befehl::Keiner;
inline constexpr Auftrag kLetzterAuftrag = Auftrag::Beenden;
inline constexpr Nebenfenster kLetztesNebenfenster = Nebenfenster::Lupe;
inline constexpr ZeigerArt kLetzteZeigerArt = ZeigerArt::Finger;
inline constexpr Taste kLetzteTaste = Taste::Null;

// The value numbered `nummer` of an enumeration whose last enumerator is `letzter`; nothing
// for a number outside it.
template <typename Enum>
std::optional<Enum> ausNummer(int nummer, Enum letzter)
{
    if (nummer < 0 || nummer > static_cast<int>(letzter)) {
        return std::nullopt;
    }
    return static_cast<Enum>(nummer);
}

} // namespace zackenstern::web
