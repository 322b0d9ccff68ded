/*
 * Gives each value of seven engine enumerations the name the page knows it by, one switch per
 * enumeration that returns the enumerator's own spelling. The names are string literals, so the
 * pointers stay valid for the whole run and callers need not copy them. A value that matches no
 * case falls out of its switch and gets the empty text.
 */
#include "web/Namen.h"

namespace zackenstern::web {

const char* artName(Art art)
{
    switch (art) {
    case Art::Grund:
        return "Grund";
    case Art::Bild:
        return "Bild";
    case Art::Text:
        return "Text";
    case Art::Klick:
        return "Klick";
    case Art::Panel:
        return "Panel";
    case Art::Textfeld:
        return "Textfeld";
    case Art::Knopf:
        return "Knopf";
    case Art::Wahl:
        return "Wahl";
    case Art::Erklaerung:
        return "Erklaerung";
    }
    // Reached only for a value that matches no case, such as an int cast to Art that names no
    // enumerator.
    return "";
}

const char* befehlName(Befehl befehl)
{
    switch (befehl) {
    case Befehl::Menue:
        return "Menue";
    case Befehl::Neu:
        return "Neu";
    case Befehl::Schritt:
        return "Schritt";
    case Befehl::Automatik:
        return "Automatik";
    case Befehl::Anleitung:
        return "Anleitung";
    case Befehl::Verlauf:
        return "Verlauf";
    case Befehl::Lupe:
        return "Lupe";
    case Befehl::BildSpeichern:
        return "BildSpeichern";
    case Befehl::Drucken:
        return "Drucken";
    case Befehl::AlsPdf:
        return "AlsPdf";
    case Befehl::Groesser:
        return "Groesser";
    case Befehl::Kleiner:
        return "Kleiner";
    case Befehl::Originalgroesse:
        return "Originalgroesse";
    case Befehl::Vollbild:
        return "Vollbild";
    case Befehl::Beenden:
        return "Beenden";
    case Befehl::Keiner:
        return "Keiner";
    }
    // Keiner is also kLetzterBefehl, the highest number ausNummer accepts for Befehl, so it needs
    // a name of its own like any other command.
    return "";
}

// Keiner is named too, so a panel element without a command still writes a name rather than an
// empty one.
const char* lupenBefehlName(LupenBefehl befehl)
{
    switch (befehl) {
    case LupenBefehl::Keiner:
        return "Keiner";
    case LupenBefehl::Vergroessern:
        return "Vergroessern";
    case LupenBefehl::Verkleinern:
        return "Verkleinern";
    case LupenBefehl::AnEineEcke:
        return "AnEineEcke";
    case LupenBefehl::Schritt:
        return "Schritt";
    case LupenBefehl::Grenzfigur:
        return "Grenzfigur";
    case LupenBefehl::BildSpeichern:
        return "BildSpeichern";
    case LupenBefehl::Schliessen:
        return "Schliessen";
    }
    return "";
}

const char* ankerName(Anker anker)
{
    switch (anker) {
    case Anker::Anfang:
        return "Anfang";
    case Anker::Mitte:
        return "Mitte";
    case Anker::Ende:
        return "Ende";
    }
    return "";
}

const char* auftragName(Auftrag auftrag)
{
    switch (auftrag) {
    case Auftrag::Keiner:
        return "Keiner";
    case Auftrag::VerlaufZeigen:
        return "VerlaufZeigen";
    case Auftrag::LupeZeigen:
        return "LupeZeigen";
    case Auftrag::BildSpeichern:
        return "BildSpeichern";
    case Auftrag::Drucken:
        return "Drucken";
    case Auftrag::PdfSpeichern:
        return "PdfSpeichern";
    case Auftrag::Beenden:
        return "Beenden";
    }
    // An empty name here means the value is none of the seven listed tasks.
    return "";
}

const char* nebenfensterName(Nebenfenster fenster)
{
    switch (fenster) {
    case Nebenfenster::Verlauf:
        return "Verlauf";
    case Nebenfenster::Lupe:
        return "Lupe";
    }
    return "";
}

const char* zeigerArtName(ZeigerArt art)
{
    switch (art) {
    case ZeigerArt::Maus:
        return "Maus";
    case ZeigerArt::Stift:
        return "Stift";
    case ZeigerArt::Finger:
        return "Finger";
    }
    // Only a value outside Maus, Stift and Finger gets the empty text here.
    return "";
}

} // namespace zackenstern::web
