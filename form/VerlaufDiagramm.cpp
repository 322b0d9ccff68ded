/*
 * Lays out the history chart as two DiagrammTafel panels, area on the left and perimeter on the
 * right, as lines, texts and point series for a front end to paint. diagramm takes the axis ranges
 * from diagrammAchsen and turns each Verlauf row into a point whose y still holds the measure. It
 * then hands each panel to tafel, which fits the labels with the Schriftmass and maps the points
 * into pixels.
 */
#include "form/VerlaufDiagramm.h"

#include "form/VerlaufAchsen.h"
#include "form/VerlaufExport.h"
#include "statistics/Verlauf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zackenstern {

namespace {

// The chart's margins inside its widget, and the gap between its panels, in pixels.
constexpr double kRand = 8;
constexpr double kRandUnten = 4;
constexpr double kLuecke = 8;

// yOben is the measure at the field's top: 0.8 m² on the area axis, the number of decades on the
// perimeter axis.
struct Achse {
    std::string_view titel;
    TColor farbe = 0;
    double yOben = 1;
    std::vector<AchsenMarke> marken;
};

// Lays out the panel of `achse` in `aussen` and places its lines, texts and series.
DiagrammTafel tafel(const Achse& achse, std::vector<DiagrammPunkt> werte, std::size_t ersterSchritt, int xBis,
                    std::optional<AchsenMarke> grenze, const DiagrammFlaeche& aussen, const Schriftmass& mass)
{
    DiagrammTafel t;
    t.aussen = aussen;
    double markenBreite = 0;
    for (const AchsenMarke& m : achse.marken) {
        markenBreite = std::max(markenBreite, mass.breite(m.text));
    }
    double markenSkala = 1;
    // Mark texts may take at most kMarkenAnteil of the panel width. Wider ones are scaled down,
    // though not below kKleinsteMarken, and their column is cut to that share.
    const double hoechstens = aussen.breite * kMarkenAnteil;
    if (markenBreite > hoechstens) {
        markenSkala = std::max(hoechstens / markenBreite, kKleinsteMarken);
        markenBreite = hoechstens;
    }
    const double zeile = mass.zeile();
    const double links = markenBreite + 10;
    const double oben = zeile + 12;
    // The field leaves the mark column plus 10 px on the left, a line plus 12 px above for the
    // title, and 12 px on the right. Below it leaves two lines plus 8 px for the step numbers and
    // their title.
    t.feld = {aussen.x + links, aussen.y + oben, aussen.breite - links - 12, aussen.hoehe - oben - (2 * zeile + 8)};
    const DiagrammFlaeche& feld = t.feld;
    // Too small to draw in: the panel returns with its areas set but no lines, texts or series.
    if (feld.breite < kKleinstesFeld || feld.hoehe < kKleinstesFeld) {
        return t;
    }
    // With feld.x 50, width 300 and xBis 12, step 6 lands at x 200; measure 0 is the field's
    // bottom and yOben its top.
    const auto auf = [&](double schritt, double mass) {
        return DiagrammPunkt{feld.x + feld.breite * schritt / xBis, feld.unten() - feld.hoehe * mass / achse.yOben};
    };

    t.texte.push_back({std::string(achse.titel), {aussen.x, aussen.y + zeile / 2}, Anker::Anfang, Anker::Mitte, 1,
                       achse.farbe});
    for (const AchsenMarke& m : achse.marken) {
        const double y = auf(0, m.wert).y;
        t.linien.push_back({{feld.x, y}, {feld.rechts(), y}, kGitterFarbe});
        t.texte.push_back({m.text, {aussen.x + markenBreite + 4, y}, Anker::Ende, Anker::Mitte, markenSkala, {}});
    }
    // In a narrow panel a step number that would touch the last one is left out; its grid line stays.
    double frei = -std::numeric_limits<double>::infinity();
    const double leerzeichen = mass.breite(" ");
    for (int x = 0; x <= xBis; x += schrittweite(xBis)) {
        const double xp = auf(x, 0).x;
        t.linien.push_back({{xp, feld.y}, {xp, feld.unten()}, kGitterFarbe});
        std::string zahl = std::to_string(x);
        const double halbeBreite = mass.breite(zahl) / 2;
        if (xp - halbeBreite >= frei) {
            t.texte.push_back({std::move(zahl), {xp, feld.unten() + 3}, Anker::Mitte, Anker::Anfang, 1, {}});
            frei = xp + halbeBreite + leerzeichen;
        }
    }
    t.linien.push_back({{feld.x, feld.unten()}, {feld.rechts(), feld.unten()}, {}});
    t.linien.push_back({{feld.x, feld.unten()}, {feld.x, feld.y}, {}});
    t.texte.push_back({std::string(kSchrittTitel), {feld.x + feld.breite / 2, feld.unten() + zeile + 5}, Anker::Mitte,
                       Anker::Anfang, 1, {}});

    if (grenze) {
        // Above the line, at its right end; where the panel is too narrow for one line, the
        // text breaks between words onto lines above.
        const double y = auf(0, grenze->wert).y;
        t.linien.push_back({{feld.x, y}, {feld.rechts(), y}, kGrenzFarbe, true});
        const double breite = feld.breite - 4;
        const std::vector<std::string> zeilen = umbrechen(grenze->text, breite, mass);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // The last line sits 2 px above the limit line and each earlier one a line higher, so
            // the text grows upwards.
            const double unten = y - 2 - static_cast<double>(zeilen.size() - 1 - i) * zeile;
            t.texte.push_back({zeilen[i], {feld.x + breite, unten}, Anker::Ende, Anker::Ende, 1, kGrenzFarbe});
        }
    }

    t.reihe.farbe = achse.farbe;
    t.reihe.ersterSchritt = ersterSchritt;
    t.reihe.mitPunkten = xBis <= kPunkteBis;
    t.reihe.rahmen = {feld.x - kPunktRand, feld.y - kPunktRand, feld.breite + 2 * kPunktRand,
                      feld.hoehe + 2 * kPunktRand};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // Each incoming point's x comes from its index offset by ersterSchritt; its y is the
        // measure set by diagramm.
        werte[i] = auf(static_cast<double>(ersterSchritt + i), werte[i].y);
    }
    t.reihe.punkte = std::move(werte);
    return t;
}

} // namespace

DiagrammAchsen diagrammAchsen(const Verlauf& verlauf)
{
    const auto zeilen = verlauf.zeilen();
    // letzter is the last row's step, 0 for an empty history. The perimeter is read from the last
    // row, where it is largest because it grows each step.
    const int letzter = std::max(static_cast<int>(zeilen.size()) - 1, 0);
    const Extended groessterUmfang = zeilen.empty() ? Extended(0) : zeilen.back().werte.gesamtUmfang;
    return {xBisFuer(letzter), dekadenFuer(groessterUmfang)};
}

std::array<DiagrammTafel, 2> diagramm(const Verlauf& verlauf, const Trennzeichen& t, double breite, double hoehe,
                                      const Schriftmass& mass)
{
    const DiagrammAchsen achsen = diagrammAchsen(verlauf);
    const Achse flaeche{kFlaecheTitel, kFlaechenFarbe, kFlaecheObenZehntel / 10.0, flaechenMarken(t)};
    // The perimeter on a logarithmic axis from 1 m; 0 m at step 0 has no place on it.
    const Achse umfang{kUmfangTitel, kUmfangFarbe, static_cast<double>(achsen.dekaden),
                       umfangMarken(achsen.dekaden, t)};
    const auto zeilen = verlauf.zeilen();
    std::vector<DiagrammPunkt> flaechen;
    std::vector<DiagrammPunkt> umfaenge;
    std::size_t ersterUmfang = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Kennwerte& w = zeilen[i].werte;
        flaechen.push_back({0, w.gesamtFlaeche.toDouble()});
        // A perimeter that is not positive has no logarithm. Rows before the first positive one
        // only advance ersterUmfang, so with 0 m at step 0 the series starts at step 1.
        if (w.gesamtUmfang > 0) {
            umfaenge.push_back({0, std::log10(w.gesamtUmfang.toDouble())});
        } else if (umfaenge.empty()) {
            ersterUmfang = i + 1;
        }
    }

    const DiagrammFlaeche ganz{kRand, kRand, breite - 2 * kRand, hoehe - kRand - kRandUnten};
    const double halb = ganz.breite / 2;
    const DiagrammFlaeche links{ganz.x, ganz.y, halb - kLuecke, ganz.hoehe};
    const DiagrammFlaeche rechts{ganz.x + halb + kLuecke, ganz.y, halb - kLuecke, ganz.hoehe};
    return {tafel(flaeche, std::move(flaechen), 0, achsen.xBis,
                  AchsenMarke{grenzflaeche().toDouble(), grenzText(t)}, links, mass),
            tafel(umfang, std::move(umfaenge), ersterUmfang, achsen.xBis, std::nullopt, rechts, mass)};
}

std::vector<std::string> umbrechen(std::string_view text, double breite, const Schriftmass& mass)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t anfang = 0;
    // Splits at single spaces, and running to anfang == size handles the last word; an empty text
    // yields one empty line.
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find(' ', anfang), text.size());
        const std::string_view wort = text.substr(anfang, ende - anfang);
        std::string laenger = zeile.empty() ? std::string(wort) : zeile + ' ' + std::string(wort);
        // A word always goes onto an empty line, so one wider than breite stands alone rather than
        // being lost.
        if (zeile.empty() || mass.breite(laenger) <= breite) {
            zeile = std::move(laenger);
        } else {
            zeilen.push_back(std::move(zeile));
            zeile = std::string(wort);
        }
        anfang = ende + 1;
    }
    zeilen.push_back(std::move(zeile));
    return zeilen;
}

} // namespace zackenstern
