#pragma once

#include "form/Ansicht.h"
#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "form/FormElements.h"

#include <cstdint>
#include <string>

namespace zackenstern {

class TForm1;

// Which kind of front end the user works in. They differ where the platform does: the page's
// secondary windows are panels over its one window, so Esc closes the topmost of them first,
// and the page offers no entry that it cannot carry out (MenueEintrag::fehltImBrowser).
enum class Oberflaeche : std::uint8_t { Desktop, Seite };

// What a command leaves to the front end, because only its platform can do it. Every front end
// handles each of these in a switch without a default, so a new one fails the build (or, on the
// page, the check at start) where it is not handled.
enum class Auftrag : std::uint8_t {
    Keiner,
    VerlaufZeigen, // bring the window "Verlauf" to the front (the view has it open already)
    LupeZeigen,    // the same for the magnifier
    BildSpeichern, // ask for a file and save the picture
    Drucken,       // the platform's print dialog, then the worksheet
    PdfSpeichern,  // ask for a file and save the worksheet as PDF
    Beenden,       // end the program, asking nothing and saving nothing
};

// How a menu entry shows now.
struct MenueZustand {
    bool gezeigt = true;
    bool aktiv = true;
    bool markiert = false; // a checkable entry's check mark
    std::string text;
    // Whether its keys act: not while it is disabled, and the keys of an entry that acts only
    // without the instructions not while they show (their text box keeps every key then).
    bool tastenAktiv = true;
    friend bool operator==(const MenueZustand&, const MenueZustand&) = default;
};

// What a key did.
struct Tastenwirkung {
    const MenueEintrag* eintrag = nullptr; // the entry whose key it is; null for none
    bool ausgefuehrt = false;              // false for an entry whose keys do not act now
    Auftrag auftrag = Auftrag::Keiner;
};

// The one place where the user's commands, keys, wheel and pointer become handlers of the form
// and changes of the view. A front end passes every such event here and then shows the form's
// elements, the view and the menu entries' states; it carries out only the Auftrag returned.
// Exceptions from the form's handlers (a timer that fails to start) propagate.
class Bedienung final {
public:
    // `form` must outlive this.
    Bedienung(TForm1& form, Oberflaeche oberflaeche);

    Bedienung(const Bedienung&) = delete;
    Bedienung& operator=(const Bedienung&) = delete;

    // The command of a menu entry, chosen in its menu or by its key. The command of an entry
    // that is disabled, or not shown, does nothing.
    Auftrag befehl(Befehl befehl);
    // A key pressed in the main window: it runs the entry whose key it is, where that acts now.
    // For a front end that matches keys itself; one whose platform matches a menu's shortcuts
    // (Qt's) asks zustand().tastenAktiv before it lets a matched key act.
    Tastenwirkung taste(const Tastendruck& druck);
    // A wheel turned over the main window. With Ctrl it zooms, a step for
    // each notch (see Zoomrad), through the entries "Größer" and "Kleiner"; returns whether it
    // was taken so, as otherwise it scrolls.
    bool rad(int achtelGrad, bool strg);
    // The `klickzahl`-th press of a quick series on a clickable label (see istKlick); a key
    // that presses the label is a single click.
    void klick(KlickLabel label, ZeigerArt art, int klickzahl = 1);
    // A pointer entered (`drin`) or left a clickable label.
    void zeiger(KlickLabel label, ZeigerArt art, bool drin);
    // A click in the picture: it opens the magnifier where it is closed; an open one only
    // follows (the front end centres it on the point), and the main window keeps the keys.
    Auftrag bildKlick();
    // The platform closed a secondary window (its close button, its Esc).
    void geschlossen(Nebenfenster fenster);
    // The platform left full screen by itself (its own key, another workspace), or entered it.
    void vollbildGemeldet(bool an);

    MenueZustand zustand(const MenueEintrag& eintrag) const;

    Ansicht& ansicht() { return ansicht_; }
    const Ansicht& ansicht() const { return ansicht_; }
    Oberflaeche oberflaeche() const { return oberflaeche_; }

private:
    Auftrag beenden();
    Auftrag zeigen(Nebenfenster fenster);

    TForm1& form_;
    Oberflaeche oberflaeche_;
    Ansicht ansicht_;
    Zoomrad rad_;
};

} // namespace zackenstern
