#include "form/VerlaufDiagramm.h"

#include "form/VerlaufAchsen.h"
#include "form/VerlaufFenster.h"
#include "statistics/Kennzahlen.h"
#include "statistics/Verlauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

// A font in which every character is 6 px wide, in lines of 14 px.
class FesteSchrift final : public Schriftmass {
public:
    double breite(std::string_view text) const override
    {
        double zeichen = 0;
        for (const char c : text) {
            zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return 6 * zeichen;
    }
    double zeile() const override { return 14; }
};

// The history from step 0 to `schritte`, under German separators.
Verlauf verlaufBis(std::uint32_t schritte)
{
    Kennzahlen kennzahlen;
    kennzahlen.setTrennzeichen({".", ","});
    Wertanzeigen texte;
    Verlauf verlauf;
    kennzahlen.KennzahlenZuruecksetzen(texte);
    verlauf.beginnen(texte, kennzahlen.werte());
    for (std::uint32_t n = 1; n <= schritte; ++n) {
        kennzahlen.KennzahlenSchritt(n, texte);
        verlauf.anfuegen(texte, kennzahlen.werte());
    }
    return verlauf;
}

bool enthaelt(const DiagrammFlaeche& f, DiagrammPunkt p)
{
    constexpr double kEps = 1e-9;
    return p.x >= f.x - kEps && p.x <= f.rechts() + kEps && p.y >= f.y - kEps && p.y <= f.unten() + kEps;
}

const Trennzeichen kDeutsch{".", ","};
const FesteSchrift kSchrift;

// Side by side inside the widget's margins, every step's point inside its plot, whatever the
// history's length: the axes hold what they show. The perimeter starts at step 1, and steps are
// dotted while the step axis is short.
TEST(VerlaufDiagramm, PanelsHoldEveryStepsPoint)
{
    for (const std::uint32_t schritte : {0u, 1u, 48u, 49u, 200u, 512u}) {
        SCOPED_TRACE("steps " + std::to_string(schritte));
        const Verlauf verlauf = verlaufBis(schritte);
        const auto [flaeche, umfang] = diagramm(verlauf, kDeutsch, 760, 280, kSchrift);
        EXPECT_EQ(flaeche.aussen, (DiagrammFlaeche{8, 8, 364, 268}));
        EXPECT_EQ(umfang.aussen, (DiagrammFlaeche{388, 8, 364, 268}));
        EXPECT_EQ(flaeche.reihe.punkte.size(), schritte + 1);
        EXPECT_EQ(umfang.reihe.punkte.size(), schritte);
        EXPECT_EQ(umfang.reihe.ersterSchritt, 1u);
        for (const DiagrammTafel* tafel : {&flaeche, &umfang}) {
            EXPECT_EQ(tafel->reihe.mitPunkten, schritte <= 48);
            for (const DiagrammPunkt& p : tafel->reihe.punkte) {
                EXPECT_TRUE(enthaelt(tafel->feld, p)) << p.x << ", " << p.y;
            }
            for (const DiagrammLinie& linie : tafel->linien) {
                EXPECT_TRUE(enthaelt(tafel->aussen, linie.a) && enthaelt(tafel->aussen, linie.b));
            }
        }
        // Step 0 at the area axis' origin; the last step at the step axis' end.
        EXPECT_EQ(flaeche.reihe.punkte.front(), (DiagrammPunkt{flaeche.feld.x, flaeche.feld.unten()}));
        if (schritte == 512) {
            EXPECT_DOUBLE_EQ(umfang.reihe.punkte.back().x, umfang.feld.rechts());
        }
    }
}

// The perimeter's marks, written out to 10^60, are set smaller and cut at the panel's edge
// rather than squeeze the plot; the area's short marks keep the font's size.
TEST(VerlaufDiagramm, WideMarksShrinkButLeaveThePlotItsRoom)
{
    const auto markenSkala = [](const DiagrammTafel& tafel) {
        for (const DiagrammText& t : tafel.texte) {
            if (t.waagrecht == Anker::Ende && t.senkrecht == Anker::Mitte) {
                return t.skala;
            }
        }
        return 0.0;
    };
    const auto [flaeche, umfang] = diagramm(verlaufBis(512), kDeutsch, 760, 280, kSchrift);
    EXPECT_EQ(markenSkala(flaeche), 1);
    EXPECT_EQ(markenSkala(umfang), kKleinsteMarken);
    EXPECT_DOUBLE_EQ(umfang.feld.x - umfang.aussen.x, umfang.aussen.breite * kMarkenAnteil + 10);
    double links = umfang.aussen.x;
    for (const DiagrammText& t : umfang.texte) {
        if (t.skala != 1) {
            links = std::min(links, t.anker.x - kSchrift.breite(t.text) * t.skala);
        }
    }
    EXPECT_LT(links, umfang.aussen.x); // the drawing clips it to the panel
}

// Every step number has its grid line; a number that would touch the one before is left out.
// The limit's text stands right above its dashed line, on one line where it fits and broken
// between words where the panel is narrow.
TEST(VerlaufDiagramm, TextsKeepClearOfEachOther)
{
    for (const double breite : {760.0, 420.0, 260.0}) {
        SCOPED_TRACE("width " + std::to_string(breite));
        const auto [flaeche, umfang] = diagramm(verlaufBis(200), kDeutsch, breite, 280, kSchrift);
        const int xBis = diagrammAchsen(verlaufBis(200)).xBis;
        const auto senkrechte = [&](const DiagrammTafel& tafel) {
            int n = 0;
            for (const DiagrammLinie& l : tafel.linien) {
                n += l.a.x == l.b.x && l.a.x != tafel.feld.x ? 1 : 0;
            }
            return n;
        };
        EXPECT_EQ(senkrechte(flaeche), xBis / schrittweite(xBis)); // and the one on the axis
        double frei = -1e9;
        for (const DiagrammText& t : flaeche.texte) {
            if (t.waagrecht == Anker::Mitte && t.senkrecht == Anker::Anfang && t.text != "Schritt") {
                const double halb = kSchrift.breite(t.text) / 2;
                EXPECT_GE(t.anker.x - halb, frei) << t.text;
                frei = t.anker.x + halb + kSchrift.breite(" ");
            }
        }

        const DiagrammLinie* grenze = nullptr;
        for (const DiagrammLinie& l : flaeche.linien) {
            grenze = l.gestrichelt ? &l : grenze;
        }
        ASSERT_NE(grenze, nullptr);
        std::vector<const DiagrammText*> zeilen;
        for (const DiagrammText& t : flaeche.texte) {
            if (t.farbe == kGrenzFarbe) {
                zeilen.push_back(&t);
            }
        }
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen.size() == 1, breite == 760.0);
        std::string text;
        for (const DiagrammText* z : zeilen) {
            text += (text.empty() ? "" : " ") + z->text;
            EXPECT_DOUBLE_EQ(z->anker.x, flaeche.feld.rechts() - 4);
        }
        EXPECT_EQ(text, grenzText(kDeutsch));
        EXPECT_DOUBLE_EQ(zeilen.back()->anker.y, grenze->a.y - 2);
        EXPECT_EQ(zeilen.back()->senkrecht, Anker::Ende);
    }
    // Too small for a plot: nothing.
    const auto klein = diagramm(verlaufBis(3), kDeutsch, 100, 60, kSchrift);
    EXPECT_TRUE(klein[0].linien.empty() && klein[0].texte.empty() && klein[0].reihe.punkte.empty());
}

TEST(VerlaufDiagramm, BreaksTextsBetweenWords)
{
    struct Case {
        const char* text;
        double breite;
        std::vector<std::string> zeilen;
    };
    const Case cases[] = {
        {"ab cd ef", 48, {"ab cd ef"}},
        {"ab cd ef", 47, {"ab cd", "ef"}},
        {"ab cd ef", 12, {"ab", "cd", "ef"}},
        {"abcdefgh ij", 30, {"abcdefgh", "ij"}},
        {"Fläche ≈ 0,6", 42, {"Fläche", "≈ 0,6"}},
        {"", 10, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(umbrechen(c.text, c.breite, kSchrift), c.zeilen) << c.text << " in " << c.breite;
    }
}

TEST(VerlaufDiagramm, DescribesTheLastStepForScreenReaders)
{
    EXPECT_EQ(diagrammBeschreibung(verlaufBis(0), kDeutsch),
              "Gesamt-Fläche und Gesamt-Umfang über den Schritten; noch kein Schritt. "
              "Grenzwert der Gesamt-Fläche ≈ 0,6654 m².");
    EXPECT_EQ(diagrammBeschreibung(verlaufBis(2), Trennzeichen{",", "."}),
              "Gesamt-Fläche und Gesamt-Umfang über den Schritten 0 bis 2. Nach Schritt 2: Gesamt-Fläche "
              "0,577350269189626 m², Gesamt-Umfang 4,000 m. Grenzwert der Gesamt-Fläche ≈ 0.6654 m².");
}

} // namespace
} // namespace zackenstern
