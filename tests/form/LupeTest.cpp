#include "form/Lupe.h"

#include "tests/form/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zackenstern {
namespace {

using testing::Engine;

const Trennzeichen kDeutsch{".", ","};
const Trennzeichen kEnglisch{",", "."};
const Trennzeichen kOhneTausender{"", ","};

class LupenFormTest : public ::testing::Test {
protected:
    void stufen(int n)
    {
        for (int i = 0; i < n; ++i) {
            lupe.ausfuehren(LupenBefehl::Vergroessern, 1);
        }
    }
    const LupenZustand& zeigt(LupenElement e) { return shown[static_cast<std::size_t>(e)]; }
    void zeigen() { shown = lupe.zustand(); }
    double mitteX() const { return lupe.mitteX().toDouble(); }
    double mitteY() const { return lupe.mitteY().toDouble(); }

    Engine engine{0};
    Lupe lupe{engine.form};
    LupenZustaende shown;
};

TEST(LupenTexte, FactorWithTheUsersSeparators)
{
    struct Case {
        int stufe;
        const Trennzeichen& t;
        std::string text;
    };
    for (const Case& c : {
             Case{0, kDeutsch, "Vergrößerung: 3^0 = 1-fach"},
             Case{5, kDeutsch, "Vergrößerung: 3^5 = 243-fach"},
             Case{20, kDeutsch, "Vergrößerung: 3^20 = 3.486.784.401-fach"},
             Case{20, kEnglisch, "Vergrößerung: 3^20 = 3,486,784,401-fach"},
             Case{20, kOhneTausender, "Vergrößerung: 3^20 = 3486784401-fach"},
             Case{31, kDeutsch, "Vergrößerung: 3^31 = 617.673.396.283.947-fach"},
         }) {
        EXPECT_EQ(vergroesserungText(c.stufe, c.t), c.text) << c.stufe;
    }
}

// 1 m / 3^k with four significant digits, written out while that takes at most 18 decimals.
TEST(LupenTexte, LengthOfAPieceOfEdge)
{
    struct Case {
        int k;
        const Trennzeichen& t;
        std::string text;
    };
    for (const Case& c : {
             Case{0, kDeutsch, "1\u00A0m"},
             Case{1, kDeutsch, "1/3^1\u00A0m\u00A0≈\u00A00,3333\u00A0m"},
             Case{5, kDeutsch, "1/3^5\u00A0m\u00A0≈\u00A00,004115\u00A0m"},
             Case{5, kEnglisch, "1/3^5\u00A0m\u00A0≈\u00A00.004115\u00A0m"},
             Case{20, kDeutsch, "1/3^20\u00A0m\u00A0≈\u00A00,0000000002868\u00A0m"},
             Case{24, kDeutsch, "1/3^24\u00A0m\u00A0≈\u00A00,000000000003541\u00A0m"},
             Case{35, kDeutsch, "1/3^35\u00A0m\u00A0≈\u00A01,999 · 10^-17\u00A0m"},
             Case{511, kEnglisch, "1/3^511\u00A0m\u00A0≈\u00A01.553 · 10^-244\u00A0m"},
         }) {
        EXPECT_EQ(laengeText(c.k, c.t), c.text) << c.k;
    }
}

TEST(LupenTexte, ExplanationForEachKindOfView)
{
    EXPECT_EQ(lupenErklaerung(LupenBildart::Grenzfigur, 4, 5, kDeutsch),
              "Jede Kante der Grenzfigur besteht aus 4 Kopien ihrer selbst, jede auf ein Drittel verkleinert. "
              "Darum wird sie beim Vergrößern nie glatt: jede Vergrößerung zeigt neue Zacken, und ihre Dimension "
              "ist log\u00A04\u00A0/\u00A0log\u00A03\u00A0≈\u00A01,2619. Hier ist ein Stück von "
              "1/3^5\u00A0m\u00A0≈\u00A00,004115\u00A0m so lang wie im Hauptbild die Seite des Startdreiecks (1\u00A0m).");
    EXPECT_NE(lupenErklaerung(LupenBildart::Grenzfigur, 0, 0, kEnglisch)
                  .find("≈\u00A01.2619. Hier ist die Seite des Startdreiecks, 1\u00A0m, so lang wie im Hauptbild: "
                        "416\u00A0Pixel."),
              std::string::npos);

    // Step n's edges are 1/3^(n-1) m long: from that factor on the view shows them straight.
    struct Case {
        std::uint32_t schritt;
        int stufe;
        std::string teil;
    };
    for (const Case& c : {
             Case{0, 3, "Nach „neu“ gibt es noch keine Figur"},
             Case{1, 0, "Schritt 1 besteht aus geraden Kanten, jede 1\u00A0m lang. So stark vergrößert zeigt die Lupe"},
             Case{6, 4, "jede 1/3^5\u00A0m\u00A0≈\u00A00,004115\u00A0m lang. Ab 3^5-facher Vergrößerung zeigt die Lupe "
                        "davon nur noch gerade Stücke"},
             Case{6, 5, "So stark vergrößert zeigt die Lupe davon nur gerade Stücke und Ecken, die Grenzfigur dagegen "
                        "immer neue Zacken. Hier ist jede Kante so lang wie im Hauptbild die Seite"},
             Case{6, 6, "Ecken, die Grenzfigur dagegen immer neue Zacken. Hier ist ein Stück von 1/3^6"},
             Case{36, 31, "Erst ab 3^35-facher Vergrößerung, mehr als die Lupe kann"},
         }) {
        const std::string text = lupenErklaerung(LupenBildart::Schritt, c.schritt, c.stufe, kDeutsch);
        EXPECT_NE(text.find(c.teil), std::string::npos) << text;
        EXPECT_EQ(text.find("Dimension"), std::string::npos) << text;
    }
}

// The buttons stop at x1 and x3^kLupeGroessteStufe, and say so by being disabled.
TEST_F(LupenFormTest, FactorStaysWithinItsLimits)
{
    zeigen();
    EXPECT_FALSE(zeigt(LupenElement::Verkleinern).aktiv);
    EXPECT_TRUE(zeigt(LupenElement::Vergroessern).aktiv);
    lupe.ausfuehren(LupenBefehl::Verkleinern, 1);
    EXPECT_EQ(lupe.stufe(), 0);

    stufen(kLupeGroessteStufe + 3);
    EXPECT_EQ(lupe.stufe(), kLupeGroessteStufe);
    zeigen();
    EXPECT_FALSE(zeigt(LupenElement::Vergroessern).aktiv);
    EXPECT_TRUE(zeigt(LupenElement::Verkleinern).aktiv);
    EXPECT_EQ(zeigt(LupenElement::Vergroesserung).text, vergroesserungText(kLupeGroessteStufe, kDeutsch));

    lupe.ausfuehren(LupenBefehl::Verkleinern, 1);
    EXPECT_EQ(lupe.stufe(), kLupeGroessteStufe - 1);
    EXPECT_EQ(lupe.sicht(1).stufe, kLupeGroessteStufe - 1);
}

// A click on the main picture, shown at any zoom, centres the Lupe on that point of the
// picture, which it never leaves.
TEST_F(LupenFormTest, AClickOnThePictureSetsTheCentre)
{
    struct Case {
        double x, y, seite;
        double mitteX, mitteY;
    };
    for (const Case& c : {
             Case{100.5, 372, 504, 100.5, 372},
             Case{200, 744, 1008, 100, 372},
             Case{630, 15, 630, 504, 12},
             Case{-3, 700, 504, 0, 504},
         }) {
        lupe.imBildGeklickt(c.x, c.y, c.seite);
        EXPECT_EQ(mitteX(), c.mitteX) << c.x;
        EXPECT_EQ(mitteY(), c.mitteY) << c.y;
    }
}

// A click on the view moves what was shown there into its middle: an offset of d view units
// from the middle is d / 3^stufe pixels of the picture, at any zoom of the view.
TEST_F(LupenFormTest, AClickInTheViewMovesThatPointIntoTheMiddle)
{
    struct Case {
        int stufe;
        double x, y, seite;
        double dx, dy; // the centre's move in picture pixels
    };
    for (const Case& c : {
             Case{0, 282, 192, 504, 30, -60},
             Case{1, 282, 192, 504, 10, -20},
             Case{5, 1008, 0, 1008, 252.0 / 243, -252.0 / 243},
             Case{5, 252, 252, 504, 0, 0},
             Case{20, 253, 251, 504, 1.0 / 3486784401, -1.0 / 3486784401},
             Case{31, 630, 315, 630, 252.0 / 617673396283947, 0},
         }) {
        Engine engine(0);
        Lupe frisch(engine.form);
        for (int i = 0; i < c.stufe; ++i) {
            frisch.ausfuehren(LupenBefehl::Vergroessern, 1);
        }
        frisch.imAusschnittGeklickt(c.x, c.y, c.seite);
        // Exact to the doubles' rounding, and to a hundredth of a view unit at 3^31.
        const auto toleranz = [](double d) { return 1e-15 * std::abs(d) + 2e-17; };
        EXPECT_NEAR((frisch.mitteX() - 252).toDouble(), c.dx, toleranz(c.dx)) << c.stufe;
        EXPECT_NEAR((frisch.mitteY() - 252).toDouble(), c.dy, toleranz(c.dy)) << c.stufe;
    }
}

// The Lupe shows the main window's current step, and follows it through steps and resets;
// the limit figure does not depend on the step.
TEST_F(LupenFormTest, FollowsTheStepsOfTheMainWindow)
{
    lupe.ausfuehren(LupenBefehl::Schritt, 1);
    zeigen();
    EXPECT_EQ(lupe.sicht(1).schritt, 0u);
    EXPECT_EQ(zeigt(LupenElement::WahlSchritt).text, "Schritt 0");
    EXPECT_TRUE(zeigt(LupenElement::WahlSchritt).gewaehlt);
    EXPECT_FALSE(zeigt(LupenElement::WahlGrenzfigur).gewaehlt);
    EXPECT_FALSE(zeigt(LupenElement::Ecke).aktiv);

    const LupenSicht vorher = lupe.sicht(1);
    for (int i = 0; i < 3; ++i) {
        engine.form.Label_SchrittClick();
    }
    zeigen();
    EXPECT_EQ(lupe.sicht(1).schritt, 3u);
    EXPECT_FALSE(gleichesBild(vorher, lupe.sicht(1)));
    EXPECT_EQ(zeigt(LupenElement::WahlSchritt).text, "Schritt 3");
    EXPECT_EQ(zeigt(LupenElement::Ausschnitt).text, "Ausschnitt von Schritt 3, 1-fach vergrößert");
    EXPECT_NE(zeigt(LupenElement::Erklaerung).text.find("Schritt 3 besteht"), std::string::npos);
    EXPECT_TRUE(zeigt(LupenElement::Ecke).aktiv);
    EXPECT_EQ(lupe.dateiname(), "zackenstern-lupe-schritt-3-3hoch0");

    lupe.ausfuehren(LupenBefehl::Grenzfigur, 1);
    stufen(5);
    const LupenSicht grenzfigur = lupe.sicht(2);
    engine.form.MainMenu_SpielNeuClick();
    EXPECT_EQ(lupe.sicht(2).schritt, 0u);
    EXPECT_TRUE(gleichesBild(grenzfigur, lupe.sicht(2)));
    EXPECT_FALSE(gleichesBild(grenzfigur, lupe.sicht(1))); // drawn at another resolution
    zeigen();
    EXPECT_EQ(zeigt(LupenElement::WahlSchritt).text, "Schritt 0");
    EXPECT_TRUE(zeigt(LupenElement::WahlGrenzfigur).gewaehlt);
    EXPECT_EQ(zeigt(LupenElement::Ausschnitt).text, "Ausschnitt der Grenzfigur, 243-fach vergrößert");
    EXPECT_EQ(lupe.dateiname(), "zackenstern-lupe-grenzfigur-3hoch5");
}

// "An eine Ecke" takes the nearest corner the view shows; a corner stays where it is, and
// where no outline shows, nothing moves.
TEST_F(LupenFormTest, ToTheNearestCorner)
{
    lupe.ausfuehren(LupenBefehl::Schritt, 1);
    lupe.imBildGeklickt(400, 300, kBildSeite);
    lupe.ausfuehren(LupenBefehl::AnEineEcke, 1);
    EXPECT_EQ(mitteX(), 400); // step 0: no outline, no corner
    EXPECT_EQ(mitteY(), 300);

    engine.form.Label_SchrittClick();
    lupe.ausfuehren(LupenBefehl::AnEineEcke, 1);
    EXPECT_EQ(mitteX(), 460);
    EXPECT_EQ(mitteY(), 372);

    lupe.ausfuehren(LupenBefehl::Grenzfigur, 1);
    stufen(12);
    lupe.ausfuehren(LupenBefehl::AnEineEcke, 2);
    EXPECT_EQ(mitteX(), 460);
    EXPECT_EQ(mitteY(), 372);
}

} // namespace
} // namespace zackenstern
