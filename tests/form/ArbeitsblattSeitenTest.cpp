#include "form/ArbeitsblattSeiten.h"

#include "form/Arbeitsblatt.h"
#include "form/FormElements.h"
#include "form/VerlaufExport.h"
#include "statistics/Verlauf.h"
#include "tests/form/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

using testing::Engine;

// A font in which every character is `breit` times as wide as the text is high, bold or not.
class FesteSchrift final : public Blattmass {
public:
    explicit FesteSchrift(double breit) : breit_(breit) {}

    double breite(std::string_view text, double punkte, bool) const override
    {
        double zeichen = 0;
        for (const char c : text) {
            zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return breit_ * punkte * zeichen;
    }

private:
    double breit_;
};

struct Ausdehnung {
    double links = 0;
    double rechts = 0;
    double oben = 0;
    double unten = 0;
};

// Where `t` lies when set in `mass`: across from its anchor, down a line of its height about
// its middle or above its baseline.
Ausdehnung ausdehnung(const BlattText& t, const Blattmass& mass)
{
    const double breite = mass.breite(t.text, t.punkte, t.fett);
    const double links = t.waagrecht == Anker::Anfang ? t.x : t.waagrecht == Anker::Mitte ? t.x - breite / 2 : t.x - breite;
    if (t.senkrecht == Zeilenlage::Mitte) {
        return {links, links + breite, t.y - t.punkte / 2, t.y + t.punkte / 2};
    }
    return {links, links + breite, t.y - t.punkte, t.y + t.punkte / 4};
}

bool hat(const BlattSeite& seite, const std::string& text)
{
    return std::any_of(seite.texte.begin(), seite.texte.end(), [&](const BlattText& t) { return t.text == text; });
}

constexpr double kEps = 1e-9;

// The history's rows spread over the pages: the first holds fewer, below the picture. In a
// normal font and in one three times as wide (which squeezes the table), nothing leaves the
// paper's printable part and every text of the table fits in its column with room beside it;
// where the table fits, each column is as wide as its longest text with the same share of the
// spare room, else the text is smaller.
TEST(ArbeitsblattSeiten, PagesRowsAndColumnsForEveryHistory)
{
    const struct {
        std::uint32_t schritte;
        std::vector<std::size_t> zeilenProSeite;
    } faelle[] = {
        {0, {1}},
        {9, {10}},
        {30, {31}},
        {31, {31, 1}},
        {36, {31, 6}},
    };
    for (const auto& fall : faelle) {
        const Engine engine(fall.schritte);
        const Verlauf& verlauf = engine.form.verlauf();
        ASSERT_EQ(verlauf.size(), fall.schritte + 1);
        for (const double breit : {0.5, 0.8}) {
            const FesteSchrift mass(breit);
            const ArbeitsblattSeiten blatt = arbeitsblattSeiten(engine.form, Bildform::Fenster, mass);
            const std::string wie = std::to_string(fall.schritte) + " steps, font " + std::to_string(breit);
            EXPECT_EQ(blatt.breite, 595) << wie;
            EXPECT_EQ(blatt.hoehe, 842) << wie;
            ASSERT_EQ(blatt.seiten.size(), fall.zeilenProSeite.size()) << wie;
            std::size_t naechste = 0;
            for (std::size_t s = 0; s < blatt.seiten.size(); ++s) {
                const BlattSeite& seite = blatt.seiten[s];
                const BlattTabelle& tabelle = seite.tabelle;
                EXPECT_EQ(tabelle.erste, naechste) << wie;
                EXPECT_EQ(tabelle.anzahl, fall.zeilenProSeite[s]) << wie;
                naechste += tabelle.anzahl;
                EXPECT_TRUE(hat(seite, std::string(kSchrittTitel))) << wie << ": the header row on page " << s + 1;
                EXPECT_TRUE(hat(seite, blattFuss())) << wie;
                EXPECT_TRUE(hat(seite, "Seite " + std::to_string(s + 1) + " von " + std::to_string(blatt.seiten.size())))
                    << wie;

                double tabellenBreite = 0;
                std::vector<double> grenzen{tabelle.links};
                for (const double b : tabelle.spalten) {
                    tabellenBreite += b;
                    grenzen.push_back(grenzen.back() + b);
                }
                EXPECT_NEAR(tabellenBreite, 595 - 2 * kBlattRand, kEps) << wie << ": the table spans the page";
                EXPECT_LE(tabelle.schrift, 6.5) << wie;
                if (fall.schritte == 36) {
                    EXPECT_EQ(tabelle.schrift < 6.5, breit > 0.5) << wie << ": squeezed only when too wide";
                }

                for (const BlattText& t : seite.texte) {
                    const Ausdehnung a = ausdehnung(t, mass);
                    EXPECT_GE(a.links, kBlattMindestrand - kEps) << wie << ": " << t.text;
                    EXPECT_LE(a.rechts, 595 - kBlattMindestrand + kEps) << wie << ": " << t.text;
                    EXPECT_GE(a.oben, kBlattMindestrand - kEps) << wie << ": " << t.text;
                    EXPECT_LE(a.unten, 842 - kBlattMindestrand + kEps) << wie << ": " << t.text;
                    if (seite.bild) {
                        const BlattBild& b = *seite.bild;
                        const bool daneben = a.rechts <= b.x || a.links >= b.x + b.seite || a.unten <= b.y ||
                                             a.oben >= b.y + b.seite;
                        EXPECT_TRUE(daneben) << wie << ": " << t.text << " on the picture";
                    }
                    // A text of the table (the header row and below) lies whole in a column, with room beside it.
                    if (t.y > tabelle.oben && t.y < tabelle.oben + 11 * static_cast<double>(tabelle.anzahl + 2)) {
                        const bool inSpalte = std::adjacent_find(grenzen.begin(), grenzen.end(), [&](double l, double r) {
                                                  return a.links >= l + 3 - kEps && a.rechts <= r - 3 + kEps;
                                              }) != grenzen.end();
                        EXPECT_TRUE(inSpalte) << wie << ": " << t.text << " cut by its column";
                    }
                }
                for (const BlattLinie& l : seite.linien) {
                    for (const double x : {l.x1, l.x2}) {
                        EXPECT_TRUE(x >= kBlattMindestrand && x <= 595 - kBlattMindestrand) << wie;
                    }
                    for (const double y : {l.y1, l.y2}) {
                        EXPECT_TRUE(y >= kBlattMindestrand && y <= 842 - kBlattMindestrand) << wie;
                    }
                }

                // Each column's share: its longest text (its title in bold, or a row's text) and
                // the room beside it, all widened or narrowed by the same factor.
                std::vector<double> anteil;
                for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
                    double laengste = mass.breite(k == 0 ? kSchrittTitel : kWertLabels[k - 1].titel(), 6.5, true);
                    for (std::size_t i = 0; i < verlauf.size(); ++i) {
                        const std::string text =
                            k == 0 ? std::to_string(i) : verlauf.zeilen()[i].texte.*kWertLabels[k - 1].text;
                        laengste = std::max(laengste, mass.breite(text, 6.5, false));
                    }
                    anteil.push_back(tabelle.spalten[k] / (laengste + 6));
                }
                for (const double a : anteil) {
                    if (tabelle.schrift == 6.5) {
                        EXPECT_NEAR(a, anteil.front(), 1e-12) << wie;
                    }
                }
            }
            EXPECT_EQ(naechste, verlauf.size()) << wie << ": every row once";
        }
    }
}

// The first page holds the heading, the lines to write on, the picture and the six figures
// under their titles beside it; the picture shows the outline up to its last drawn step and is
// framed only in the outline's form, where it would meet the white paper.
TEST(ArbeitsblattSeiten, TheFirstPageHoldsTheHeadingThePictureAndTheFigures)
{
    const FesteSchrift mass(0.5);
    for (const std::uint32_t schritte : {0u, 3u, 9u}) {
        const Engine engine(schritte);
        for (const Bildform form : {Bildform::Fenster, Bildform::Umriss}) {
            const ArbeitsblattSeiten blatt = arbeitsblattSeiten(engine.form, form, mass);
            const BlattSeite& seite = blatt.seiten.front();
            ASSERT_TRUE(seite.bild.has_value());
            const BlattBild& b = *seite.bild;
            EXPECT_EQ(b.seite, 300);
            EXPECT_EQ(b.schritt, std::min(schritte, 6u));
            EXPECT_EQ(b.rahmen > 0, form == Bildform::Umriss);
            EXPECT_GE(seite.tabelle.oben, b.y + b.seite) << "the history below the picture";
            EXPECT_TRUE(hat(seite, blattTitel(schritte)));
            EXPECT_TRUE(hat(seite, std::string(kBlattName)));
            EXPECT_TRUE(hat(seite, std::string(kBlattDatum)));
            for (const WertLabelEintrag& wert : kWertLabels) {
                const auto titel = std::find_if(seite.texte.begin(), seite.texte.end(),
                                                [&](const BlattText& t) { return t.text == wert.titel(); });
                ASSERT_NE(titel, seite.texte.end()) << wert.titel();
                EXPECT_EQ(std::next(titel)->text, engine.form.elements().Werte.*wert.text) << "under " << wert.titel();
                EXPECT_GT(std::next(titel)->y, titel->y);
                EXPECT_EQ(std::next(titel)->x, titel->x);
            }
            for (std::size_t s = 1; s < blatt.seiten.size(); ++s) {
                EXPECT_FALSE(blatt.seiten[s].bild.has_value());
            }
        }
    }
}

} // namespace
} // namespace zackenstern
