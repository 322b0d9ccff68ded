#include "web/Aufruf.h"

#include "web/Json.h"
#include "web/Namen.h"

namespace zackenstern::web {

std::unique_ptr<WebProgram> program;
std::string antwort;

std::string ergebnisJson(const Ergebnis& ergebnis, const std::string& fehler)
{
    Json json;
    json.roh("{").feld("fehler").text(fehler).roh(",").feld("auftrag").text(auftragName(ergebnis.auftrag)).roh(",");
    json.feld("eintrag").text(ergebnis.eintrag != nullptr ? ergebnis.eintrag->name : "").roh(",");
    json.feld("ausgefuehrt").wahr(ergebnis.ausgefuehrt).roh(",").feld("genommen").wahr(ergebnis.genommen).roh("}");
    return json.fertig();
}

} // namespace zackenstern::web
