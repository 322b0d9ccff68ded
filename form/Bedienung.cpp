/*
 * Turns the user's commands, keys, wheel turns and pointer events into calls on the form and
 * changes of the Ansicht. zustand derives each menu entry's state from the form's labels and the
 * view. befehl checks that state before anything runs, then hands mapped commands to the form
 * through perform and otherwise changes the view or returns an Auftrag. taste and rad go through
 * befehl, so a key or a wheel notch is gated exactly like a menu choice.
 */
#include "form/Bedienung.h"

#include "form/TForm1.h"
#include "form/UserAction.h"

namespace zackenstern {

Bedienung::Bedienung(TForm1& form, Oberflaeche oberflaeche) : form_(form), oberflaeche_(oberflaeche) {}

MenueZustand Bedienung::zustand(const MenueEintrag& m) const
{
    const FormElements& e = form_.elements();
    MenueZustand z;
    // An entry with a non-empty fehltImBrowser is hidden only on the page; the desktop shows every
    // entry.
    z.gezeigt = oberflaeche_ == Oberflaeche::Desktop || m.fehltImBrowser.empty();
    // Element::Client stands for "no label" in both fields: the text then comes from the entry
    // itself, and aktiv stays true.
    z.text = m.textVomLabel != Element::Client ? labelZustand(e, m.textVomLabel).Caption : std::string(m.text);
    if (m.aktivMitLabel != Element::Client) {
        z.aktiv = labelZustand(e, m.aktivMitLabel).Visible;
    }
    // Full screen shows the largest zoom that fits, so the zoom steps wait for the window.
    if (m.nurImFenster && ansicht_.vollbild()) {
        z.aktiv = false;
    }
    switch (m.schalter) {
    case Schalter::Keiner:
        break;
    case Schalter::Vollbild:
        z.markiert = ansicht_.vollbild();
        break;
    }
    // The keys of an entry marked nurOhneAnleitung stop acting while the instructions panel is
    // visible, even though the entry stays enabled in its menu.
    z.tastenAktiv = z.aktiv && z.gezeigt && !(m.nurOhneAnleitung && e.Panel_Anleitung_Visible);
    return z;
}

Auftrag Bedienung::befehl(Befehl befehl)
{
    for (const MenueEintrag& m : kMenues) {
        // Every entry carrying this command must be both enabled and shown. A command that no
        // entry in kMenues carries passes this check.
        if (m.befehl == befehl && !(zustand(m).aktiv && zustand(m).gezeigt)) {
            return Auftrag::Keiner;
        }
    }
    // Commands that map to a UserAction are run by the form and leave nothing to the front end.
    if (const std::optional<UserAction> aktion = aktionVon(befehl)) {
        perform(form_, *aktion);
        return Auftrag::Keiner;
    }
    switch (befehl) {
    case Befehl::Verlauf:
        return zeigen(Nebenfenster::Verlauf);
    case Befehl::Lupe:
        return zeigen(Nebenfenster::Lupe);
    case Befehl::BildSpeichern:
        return Auftrag::BildSpeichern;
    case Befehl::Drucken:
        return Auftrag::Drucken;
    case Befehl::AlsPdf:
        return Auftrag::PdfSpeichern;
    case Befehl::Groesser:
        // For example, 175 goes to 200, and 300 stays at 300, because groessereStufe falls back to
        // kZoomMax.
        ansicht_.setStufe(groessereStufe(ansicht_.stufe()));
        return Auftrag::Keiner;
    case Befehl::Kleiner:
        ansicht_.setStufe(kleinereStufe(ansicht_.stufe()));
        return Auftrag::Keiner;
    case Befehl::Originalgroesse:
        ansicht_.setStufe(kZoomStart);
        return Auftrag::Keiner;
    case Befehl::Vollbild:
        ansicht_.setVollbild(!ansicht_.vollbild());
        return Auftrag::Keiner;
    case Befehl::Beenden:
        return beenden();
    case Befehl::Neu:
    case Befehl::Schritt:
    case Befehl::Automatik:
    case Befehl::Anleitung:
        // run by the form above (aktionVon)
    case Befehl::Menue:
    case Befehl::Keiner: // the maker's notice
        return Auftrag::Keiner;
    }
    return Auftrag::Keiner;
}

// "beenden" in full screen only leaves full screen, so that a teacher who presses its key to
// leave full screen keeps the lesson's state.
Auftrag Bedienung::beenden()
{
    if (ansicht_.vollbild()) {
        ansicht_.setVollbild(false);
        return Auftrag::Keiner;
    }
    return Auftrag::Beenden;
}

Auftrag Bedienung::zeigen(Nebenfenster fenster)
{
    ansicht_.setOffen(fenster, true);
    return fenster == Nebenfenster::Verlauf ? Auftrag::VerlaufZeigen : Auftrag::LupeZeigen;
}

Tastenwirkung Bedienung::taste(const Tastendruck& druck)
{
    Tastenwirkung wirkung;
    wirkung.eintrag = eintragZurTaste(druck);
    if (wirkung.eintrag == nullptr || !zustand(*wirkung.eintrag).tastenAktiv) {
        return wirkung;
    }
    wirkung.ausgefuehrt = true;
    // On the page the panels lie over the window: its Esc closes the topmost first, the
    // magnifier before the panel "Verlauf", as Esc closes a desktop's window that has the keys.
    if (wirkung.eintrag->befehl == Befehl::Beenden && oberflaeche_ == Oberflaeche::Seite) {
        // One Esc closes at most one panel, the magnifier first. With neither open, it falls
        // through to befehl(Beenden), which leaves full screen or ends the program.
        for (const Nebenfenster fenster : {Nebenfenster::Lupe, Nebenfenster::Verlauf}) {
            if (ansicht_.offen(fenster)) {
                ansicht_.setOffen(fenster, false);
                return wirkung;
            }
        }
    }
    wirkung.auftrag = befehl(wirkung.eintrag->befehl);
    return wirkung;
}

bool Bedienung::rad(int achtelGrad, bool strg)
{
    if (!strg) {
        return false;
    }
    // drehen yields a signed count of whole notches, and the loop counts it toward zero: +3 issues
    // three Groesser commands, -2 issues two Kleiner. Each passes through befehl, so in full
    // screen, where the zoom steps are disabled, the wheel is still taken but changes nothing.
    for (int schritte = rad_.drehen(achtelGrad); schritte != 0; schritte += schritte > 0 ? -1 : 1) {
        befehl(schritte > 0 ? Befehl::Groesser : Befehl::Kleiner);
    }
    return true;
}

void Bedienung::klick(KlickLabel label, ZeigerArt art, int klickzahl)
{
    if (istKlick(art, klickzahl)) {
        perform(form_, eintrag(label).klick);
    }
}

void Bedienung::zeiger(KlickLabel label, ZeigerArt art, bool drin)
{
    if (!hatSchwebe(art)) {
        return;
    }
    if (drin) {
        form_.Label_MouseEnter(label);
    } else {
        form_.Label_MouseLeave(label);
    }
}

Auftrag Bedienung::bildKlick()
{
    if (ansicht_.offen(Nebenfenster::Lupe)) {
        return Auftrag::Keiner;
    }
    return zeigen(Nebenfenster::Lupe);
}

void Bedienung::geschlossen(Nebenfenster fenster)
{
    ansicht_.setOffen(fenster, false);
}

void Bedienung::vollbildGemeldet(bool an)
{
    ansicht_.setVollbild(an);
}

} // namespace zackenstern
