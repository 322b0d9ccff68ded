/*
 * Checks the program's input handling against its menu table: which key press selects which entry,
 * how the zoom wheel collects turns, and how a Bedienung built on a test Engine reacts to
 * commands, keys, wheel, clicks and hovering, on the desktop and on the page. Each fixture test
 * starts from a fresh engine at step 0 and reads its results back through the view, the menu state
 * of entries looked up by name, and the engine's step count.
 */
#include "form/Bedienung.h"

#include "form/Eingabe.h"
#include "form/Fenster.h"
#include "tests/form/Engine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace zackenstern {
namespace {

// Searches kMenues linearly by entry name; a misspelled name throws, so the test fails instead of
// going on with a wrong entry.
const MenueEintrag& menueEintrag(std::string_view name)
{
    for (const MenueEintrag& m : kMenues) {
        if (m.name == name) {
            return m;
        }
    }
    throw std::invalid_argument("no such entry");
}

// The designated initializer leaves every other modifier at its member default, so this is Ctrl on
// its own.
Tastendruck mitStrg(Taste taste)
{
    return {.taste = taste, .strg = true};
}

// Each case pairs a press with the entry name it should select; adding or dropping a single
// modifier must select nothing, and a failure prints the key's number and its modifiers.
TEST(Eingabe, AKeyRunsTheEntryOfItsShortcutOnlyWithItsOwnModifiers)
{
    struct Fall {
        Tastendruck druck;
        std::string_view eintrag; // empty for none
    };
    const Fall faelle[] = {
        {{Taste::F2}, "MainMenu_SpielNeu"},
        {{.taste = Taste::F2, .umschalt = true}, ""},
        {mitStrg(Taste::F2), ""},
        {{.taste = Taste::F2, .alt = true}, ""},
        {{.taste = Taste::F1, .meta = true}, ""},
        {{Taste::Escape}, "MainMenu_SpielBeenden"},
        {{.taste = Taste::Escape, .umschalt = true}, ""},
        {mitStrg(Taste::S), "MainMenu_SpielBildSpeichern"},
        {{Taste::S}, ""},
        {{.taste = Taste::S, .strg = true, .alt = true}, ""},
        {{Taste::A}, "MainMenu_SpielAutomatik"},
        {mitStrg(Taste::A), ""},
        // a presenter's remote, and the further keys shown nowhere
        {{Taste::Leertaste}, "MainMenu_SpielSchritt"},
        {{Taste::BildAb}, "MainMenu_SpielSchritt"},
        {{Taste::Rechts}, "MainMenu_SpielSchritt"},
        // Ctrl++ needs Shift on a US keyboard; Ctrl+= is the same key without it
        {{.taste = Taste::Plus, .strg = true, .umschalt = true}, "MainMenu_AnsichtGroesser"},
        {mitStrg(Taste::Gleich), "MainMenu_AnsichtGroesser"},
        {mitStrg(Taste::Minus), "MainMenu_AnsichtKleiner"},
        {mitStrg(Taste::Null), "MainMenu_AnsichtOriginal"},
        {{.taste = Taste::Null, .strg = true, .umschalt = true}, ""},
        {{Taste::F11}, "MainMenu_AnsichtVollbild"},
        {{Taste::Keine}, ""},
    };
    for (const Fall& f : faelle) {
        const MenueEintrag* m = eintragZurTaste(f.druck);
        // A null result becomes the empty view, so "no entry" compares equal to the cases written
        // as "".
        EXPECT_EQ(m == nullptr ? std::string_view{} : m->name, f.eintrag)
            << static_cast<int>(f.druck.taste) << (f.druck.strg ? " Strg" : "") << (f.druck.umschalt ? " Umschalt" : "")
            << (f.druck.alt ? " Alt" : "") << (f.druck.meta ? " Meta" : "");
    }
}

// The cases imply a notch of 120 whose remainder carries over in both directions: 100, -50, 70
// leaves 100, then 50, then 120, so only the third call reports a notch.
TEST(Eingabe, TheWheelKeepsTheTurnNotYetTakenInEitherDirection)
{
    struct Fall {
        std::initializer_list<int> achtel;
        std::initializer_list<int> schritte;
    };
    const Fall faelle[] = {
        {{120}, {1}},
        {{-120}, {-1}},
        {{360}, {3}},
        {{60, 60}, {0, 1}},
        {{119, 1}, {0, 1}},
        {{40, 40, 40, 40}, {0, 0, 1, 0}},
        {{100, -50, 70}, {0, 0, 1}},
        {{-60, -100, 40}, {0, -1, 0}},
        {{250, -10}, {2, 0}},
    };
    for (const Fall& f : faelle) {
        // A fresh wheel for each case, so no remainder carries from one case into the next.
        Zoomrad rad;
        // Advances once per delta; each case lists exactly as many expected results as deltas.
        auto erwartet = f.schritte.begin();
        for (const int achtel : f.achtel) {
            EXPECT_EQ(rad.drehen(achtel), *erwartet++) << achtel;
        }
    }
}


// Members are built in declaration order, so engine exists before bedienung takes its form;
// swapping the two declarations would hand Bedienung an unbuilt form.
class BedienungTest : public ::testing::Test {
protected:
    // The state as it is now, after every command the test has run so far.
    MenueZustand zustand(std::string_view name) const { return bedienung.zustand(menueEintrag(name)); }

    testing::Engine engine{0};
    Bedienung bedienung{engine.form, Oberflaeche::Desktop};
};

// Full screen freezes the zoom step: Groesser and Originalgroesse change nothing while it is on,
// and the step returns when it ends. After each row the step, the full-screen flag, the entry's
// check mark and Groesser's enabled flag are all checked.
TEST_F(BedienungTest, ZoomStepsThroughTheMenuAndWaitsInFullScreen)
{
    struct Schritt {
        Befehl befehl;
        int stufe;
        bool vollbild;
    };
    const Schritt folge[] = {
        {Befehl::Groesser, 125, false},
        {Befehl::Groesser, 150, false},
        {Befehl::Kleiner, 125, false},
        {Befehl::Vollbild, 125, true},
        {Befehl::Groesser, 125, true}, // disabled in full screen
        {Befehl::Originalgroesse, 125, true},
        {Befehl::Vollbild, 125, false},
        {Befehl::Originalgroesse, 100, false},
        {Befehl::Kleiner, 100, false},
    };
    for (const Schritt& s : folge) {
        // Every command in this sequence is handled inside Bedienung, so none asks the caller for
        // anything.
        EXPECT_EQ(bedienung.befehl(s.befehl), Auftrag::Keiner);
        EXPECT_EQ(bedienung.ansicht().stufe(), s.stufe) << static_cast<int>(s.befehl);
        EXPECT_EQ(bedienung.ansicht().vollbild(), s.vollbild) << static_cast<int>(s.befehl);
        EXPECT_EQ(zustand("MainMenu_AnsichtVollbild").markiert, s.vollbild);
        EXPECT_EQ(zustand("MainMenu_AnsichtGroesser").aktiv, !s.vollbild);
    }
    // Outside full screen the zoom is the step whatever the screen; in full screen it is the
    // screen fit, 100 × 1080 divided by the client height.
    EXPECT_EQ(bedienung.ansicht().zoom(1920, 1080), 100);
    bedienung.befehl(Befehl::Groesser);
    bedienung.befehl(Befehl::Vollbild);
    EXPECT_DOUBLE_EQ(bedienung.ansicht().zoom(1920, 1080), 100.0 * 1080 / kClientHoehe);
    // The desktop took the window out of full screen itself: the step is back, and so are the
    // zoom entries.
    bedienung.vollbildGemeldet(false);
    EXPECT_EQ(bedienung.ansicht().zoom(1920, 1080), 125);
    EXPECT_TRUE(zustand("MainMenu_AnsichtGroesser").aktiv);
    EXPECT_FALSE(zustand("MainMenu_AnsichtVollbild").markiert);
}

// The entry's text follows the toggle; the second command switches it back so the steps below
// start from the first state.
TEST_F(BedienungTest, EntriesFollowTheLabelsTheyStandFor)
{
    EXPECT_EQ(zustand("MainMenu_SpielAutomatik").text, "Automatik ein");
    bedienung.befehl(Befehl::Automatik);
    EXPECT_EQ(zustand("MainMenu_SpielAutomatik").text, "Automatik aus");
    bedienung.befehl(Befehl::Automatik);

    EXPECT_TRUE(zustand("MainMenu_SpielSchritt").aktiv);
    // Steps up to the last offered step; from then on the entry and its key are both disabled and
    // a further command does not step.
    for (std::uint32_t i = 0; i < TForm1::kLetzterAngebotenerSchritt; ++i) {
        bedienung.befehl(Befehl::Schritt);
    }
    EXPECT_EQ(engine.form.AnzahlSchritte(), TForm1::kLetzterAngebotenerSchritt);
    EXPECT_FALSE(zustand("MainMenu_SpielSchritt").aktiv);
    EXPECT_FALSE(zustand("MainMenu_SpielSchritt").tastenAktiv);
    bedienung.befehl(Befehl::Schritt); // disabled: nothing
    EXPECT_EQ(engine.form.AnzahlSchritte(), TForm1::kLetzterAngebotenerSchritt);
    EXPECT_EQ(zustand("MainMenu_SpielSchritt").text, "Schritt"); // its own text, not the label's
}

// While the instructions panel is showing, the step and toggle keys still find their entry but do
// not run it; F-keys run anyway, and once the panel's OK label closes it, the space key steps
// again.
TEST_F(BedienungTest, WhileTheInstructionsShowTheTextBoxKeepsTheKeysOfTheStepAndToggle)
{
    bedienung.befehl(Befehl::Anleitung);
    ASSERT_TRUE(engine.form.elements().Panel_Anleitung_Visible);
    for (const Taste t : {Taste::Leertaste, Taste::BildAb, Taste::A}) {
        const Tastenwirkung w = bedienung.taste({t});
        ASSERT_NE(w.eintrag, nullptr);
        EXPECT_FALSE(w.ausgefuehrt);
    }
    EXPECT_EQ(engine.form.AnzahlSchritte(), 0u);
    EXPECT_TRUE(zustand("MainMenu_SpielSchritt").aktiv); // the entry itself stays as it is
    // F-keys act everywhere.
    EXPECT_TRUE(bedienung.taste({Taste::F2}).ausgefuehrt);
    EXPECT_TRUE(bedienung.taste({Taste::F1}).ausgefuehrt);
    bedienung.klick(KlickLabel::Label_AnleitungOK, ZeigerArt::Maus);
    EXPECT_FALSE(engine.form.elements().Panel_Anleitung_Visible);
    EXPECT_TRUE(bedienung.taste({Taste::Leertaste}).ausgefuehrt);
    EXPECT_EQ(engine.form.AnzahlSchritte(), 1u);
}

// In full screen Esc only leaves it and asks nothing of the caller; outside it, even with the
// history window open, Esc asks to end the program.
TEST_F(BedienungTest, EscEndsTheProgramButInFullScreenOnlyLeavesIt)
{
    bedienung.befehl(Befehl::Vollbild);
    const Tastenwirkung w = bedienung.taste({Taste::Escape});
    EXPECT_TRUE(w.ausgefuehrt);
    EXPECT_EQ(w.auftrag, Auftrag::Keiner);
    EXPECT_FALSE(bedienung.ansicht().vollbild());
    // A desktop's secondary window has keys of its own: the main window's Esc ends the program.
    bedienung.befehl(Befehl::Verlauf);
    EXPECT_EQ(bedienung.taste({Taste::Escape}).auftrag, Auftrag::Beenden);
}

// On the page each Esc closes one thing, in the order magnifier, history, full screen, and only a
// fourth Esc asks to end; the rows give the state after each press.
TEST(Bedienung, OnThePageEscClosesTheTopmostPanelFirst)
{
    testing::Engine engine{0};
    Bedienung seite{engine.form, Oberflaeche::Seite};
    EXPECT_EQ(seite.befehl(Befehl::Verlauf), Auftrag::VerlaufZeigen);
    EXPECT_EQ(seite.befehl(Befehl::Lupe), Auftrag::LupeZeigen);
    seite.befehl(Befehl::Vollbild);
    struct Danach {
        bool lupe, verlauf, vollbild;
        Auftrag auftrag;
    };
    for (const Danach d : {Danach{false, true, true, Auftrag::Keiner}, Danach{false, false, true, Auftrag::Keiner},
                           Danach{false, false, false, Auftrag::Keiner},
                           Danach{false, false, false, Auftrag::Beenden}}) {
        EXPECT_EQ(seite.taste({Taste::Escape}).auftrag, d.auftrag);
        EXPECT_EQ(seite.ansicht().offen(Nebenfenster::Lupe), d.lupe);
        EXPECT_EQ(seite.ansicht().offen(Nebenfenster::Verlauf), d.verlauf);
        EXPECT_EQ(seite.ansicht().vollbild(), d.vollbild);
    }
    // The entry itself ends the program with a panel open; only its key goes to the panel.
    seite.befehl(Befehl::Verlauf);
    EXPECT_EQ(seite.befehl(Befehl::Beenden), Auftrag::Beenden);
    // The page lacks what it cannot do, and does not do it.
    EXPECT_FALSE(seite.zustand(menueEintrag("MainMenu_SpielPdf")).gezeigt);
    EXPECT_EQ(seite.befehl(Befehl::AlsPdf), Auftrag::Keiner);
    // An empty press selects no entry and runs nothing.
    EXPECT_FALSE(seite.taste({}).ausgefuehrt);
}

// Without Ctrl the wheel is not taken; with Ctrl the turns add up across calls, so 60 and then 300
// make three notches, 100 to 175; in full screen the turn is still taken but does not zoom.
TEST_F(BedienungTest, TheWheelZoomsOnlyWithCtrlAndNotInFullScreen)
{
    EXPECT_FALSE(bedienung.rad(240, false));
    EXPECT_EQ(bedienung.ansicht().stufe(), 100);
    EXPECT_TRUE(bedienung.rad(60, true));
    EXPECT_EQ(bedienung.ansicht().stufe(), 100);
    EXPECT_TRUE(bedienung.rad(300, true)); // 360 in all: three notches
    EXPECT_EQ(bedienung.ansicht().stufe(), 175);
    EXPECT_TRUE(bedienung.rad(-120, true));
    EXPECT_EQ(bedienung.ansicht().stufe(), 150);
    bedienung.befehl(Befehl::Vollbild);
    EXPECT_TRUE(bedienung.rad(240, true)); // taken, so the platform does not scroll, yet no zoom
    EXPECT_EQ(bedienung.ansicht().stufe(), 150);
}

// The step counts fix how each pointer kind reads a click count: mouse events counted 1 to 4 give
// two steps, stylus events 1 to 3 give two more, and finger events 1 and 2 give one.
TEST_F(BedienungTest, ClicksCountByThePointersKind)
{
    for (const int n : {1, 2, 3, 4}) {
        bedienung.klick(KlickLabel::Label_Schritt, ZeigerArt::Maus, n);
    }
    EXPECT_EQ(engine.form.AnzahlSchritte(), 2u);
    // A triple click is a double click and a click of its own.
    for (const int n : {1, 2, 3}) {
        bedienung.klick(KlickLabel::Label_Schritt, ZeigerArt::Stift, n);
    }
    EXPECT_EQ(engine.form.AnzahlSchritte(), 4u);
    for (const int n : {1, 2}) {
        bedienung.klick(KlickLabel::Label_Schritt, ZeigerArt::Finger, n);
    }
    EXPECT_EQ(engine.form.AnzahlSchritte(), 5u);
    // A key that presses the label is a single click.
    bedienung.klick(KlickLabel::Label_Schritt, ZeigerArt::Maus);
    EXPECT_EQ(engine.form.AnzahlSchritte(), 6u);
}

// Hovering with a finger leaves the label's colour as it is, a stylus lights it with its entry's
// bright colour, and leaving it with any pointer restores the normal colour.
TEST_F(BedienungTest, AFingerLightsNoLabel)
{
    const auto farbe = [this] { return engine.form.elements().Label_Schritt.Color; };
    const TColor normal = farbe();
    bedienung.zeiger(KlickLabel::Label_Schritt, ZeigerArt::Finger, true);
    EXPECT_EQ(farbe(), normal);
    bedienung.zeiger(KlickLabel::Label_Schritt, ZeigerArt::Stift, true);
    EXPECT_EQ(farbe(), eintrag(KlickLabel::Label_Schritt).hell);
    bedienung.zeiger(KlickLabel::Label_Schritt, ZeigerArt::Maus, false);
    EXPECT_EQ(farbe(), normal);
}

// The picture click opens the magnifier only while it is closed; after geschlossen reports it
// closed, the next click opens it again, and the history window stays shut throughout.
TEST_F(BedienungTest, APictureClickOpensTheMagnifierOnce)
{
    EXPECT_EQ(bedienung.bildKlick(), Auftrag::LupeZeigen);
    EXPECT_EQ(bedienung.bildKlick(), Auftrag::Keiner);
    bedienung.geschlossen(Nebenfenster::Lupe);
    EXPECT_EQ(bedienung.bildKlick(), Auftrag::LupeZeigen);
    EXPECT_FALSE(bedienung.ansicht().offen(Nebenfenster::Verlauf));
}

} // namespace
} // namespace zackenstern
