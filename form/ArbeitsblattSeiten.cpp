#include "form/ArbeitsblattSeiten.h"

#include "form/Arbeitsblatt.h"
#include "form/Fenster.h"
#include "form/FormElements.h"
#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "statistics/Verlauf.h"

#include <algorithm>
#include <array>

namespace zackenstern {

namespace {

constexpr double kInnen = kBlattBreite - 2 * kBlattRand;
constexpr double kBildSeitePt = 300;
constexpr double kBildOben = kBlattRand + 75;
// The history's rows, their text and the room beside a cell's text, in points.
constexpr double kZeile = 11;
constexpr double kTabelleSchrift = 6.5;
constexpr double kZellrand = 3;
// The footer's line, in the lower margin.
constexpr double kFussOben = kBlattHoehe - kBlattRand + 8;
constexpr double kFussZeile = 12;
constexpr double kFussSchrift = 8;
// Where the history's header row stands on the first page, below the picture, and on the others.
constexpr double kTabelleSeite1 = kBildOben + kBildSeitePt + 24;
constexpr double kTabelleSonst = kBlattRand;

// How many of the history's rows fit on a page below a header row at `oben`, a footer line's
// height clear of the footer.
std::size_t zeilenAb(double oben)
{
    return static_cast<std::size_t>((kFussOben - kFussZeile - oben - kZeile) / kZeile);
}

std::string zelltext(const Verlauf& verlauf, std::size_t zeile, std::size_t spalte)
{
    if (spalte == 0) {
        return std::to_string(zeile);
    }
    return verlauf.zeilen()[zeile].texte.*kWertLabels[spalte - 1].text;
}

std::string kopftext(std::size_t spalte)
{
    return std::string(spalte == 0 ? kSchrittTitel : kWertLabels[spalte - 1].titel());
}

// The columns' widths and the text's size, so that the longest text of every column fits whole
// with kZellrand on either side: the spare room spread over the columns in proportion to their
// widths; a table too wide for the page set in smaller text, its texts narrowed by the same
// factor and the room beside them kept, so that neighbouring cells never touch.
BlattTabelle spaltenFuer(const Verlauf& verlauf, const Blattmass& mass)
{
    BlattTabelle t;
    t.links = kBlattRand;
    std::array<double, kVerlaufSpalten> laengste{};
    double summe = 0;
    for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
        laengste[k] = mass.breite(kopftext(k), kTabelleSchrift, true);
        for (std::size_t i = 0; i < verlauf.size(); ++i) {
            laengste[k] = std::max(laengste[k], mass.breite(zelltext(verlauf, i, k), kTabelleSchrift, false));
        }
        summe += laengste[k] + 2 * kZellrand;
    }
    t.schrift = kTabelleSchrift;
    if (summe <= kInnen) {
        for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
            t.spalten[k] = (laengste[k] + 2 * kZellrand) * kInnen / summe;
        }
        return t;
    }
    constexpr double raender = 2 * kZellrand * kVerlaufSpalten;
    const double faktor = (kInnen - raender) / (summe - raender);
    for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
        t.spalten[k] = laengste[k] * faktor + 2 * kZellrand;
    }
    t.schrift = kTabelleSchrift * faktor;
    return t;
}

// The history's table on `seite` from row `tabelle.erste` on, below a header row at
// `tabelle.oben`, as far as the page allows.
void tabelleSetzen(BlattSeite& seite, BlattTabelle tabelle, const Verlauf& verlauf)
{
    tabelle.anzahl = std::min(verlauf.size() - tabelle.erste, zeilenAb(tabelle.oben));
    // A row's cells: the step at the left of its column, the figures at the right.
    const auto zeile = [&](double oben, bool fett, const auto& text) {
        double x = tabelle.links;
        for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
            const bool links = k == 0;
            seite.texte.push_back({text(k), links ? x + kZellrand : x + tabelle.spalten[k] - kZellrand,
                                   oben + kZeile / 2, links ? Anker::Anfang : Anker::Ende, Zeilenlage::Mitte,
                                   tabelle.schrift, fett});
            x += tabelle.spalten[k];
        }
    };
    zeile(tabelle.oben, true, kopftext);
    seite.linien.push_back({kBlattRand, tabelle.oben + kZeile, kBlattRand + kInnen, tabelle.oben + kZeile});
    for (std::size_t i = tabelle.erste; i < tabelle.erste + tabelle.anzahl; ++i) {
        zeile(tabelle.oben + kZeile * static_cast<double>(i - tabelle.erste + 1) + 1, false,
              [&](std::size_t k) { return zelltext(verlauf, i, k); });
    }
    seite.tabelle = tabelle;
}

// The six figures as the window shows them: each title above its value, the latest step's
// figures and then the totals, as on the window's two panels.
void kennzahlenSetzen(BlattSeite& seite, const TForm1& form, double links, double oben)
{
    double y = oben;
    Element panel = Element::Panel_Neu;
    for (const ElementEintrag& e : kElemente) {
        const WertLabelEintrag* wert = nullptr;
        for (const WertLabelEintrag& w : kWertLabels) {
            wert = w.element == e.element ? &w : wert;
        }
        if (wert == nullptr) {
            continue;
        }
        if (e.eltern != panel) {
            panel = e.eltern;
            y += 12; // between the latest step and the totals
        }
        seite.texte.push_back({std::string(wert->titel()), links, y, Anker::Anfang, Zeilenlage::Grundlinie, 10, false});
        seite.texte.push_back(
            {form.elements().Werte.*wert->text, links, y + 14, Anker::Anfang, Zeilenlage::Grundlinie, 11, true});
        y += 34;
    }
}

// The heading and the lines for a name and a date.
void kopfSetzen(BlattSeite& seite, const TForm1& form)
{
    constexpr double r = kBlattRand;
    seite.texte.push_back({blattTitel(form.AnzahlSchritte()), r, r + 18, Anker::Anfang, Zeilenlage::Grundlinie, 20, true});
    seite.texte.push_back({std::string(kBlattName), r, r + 52, Anker::Anfang, Zeilenlage::Grundlinie, 11, false});
    seite.linien.push_back({r + 40, r + 54, r + 300, r + 54});
    seite.texte.push_back({std::string(kBlattDatum), r + 320, r + 52, Anker::Anfang, Zeilenlage::Grundlinie, 11, false});
    seite.linien.push_back({r + 365, r + 54, r + kInnen, r + 54});
}

void fussSetzen(BlattSeite& seite, std::size_t nummer, std::size_t anzahl)
{
    const double y = kFussOben + kFussZeile / 2;
    seite.texte.push_back({blattFuss(), kBlattRand, y, Anker::Anfang, Zeilenlage::Mitte, kFussSchrift, false});
    seite.texte.push_back({std::string(kBlattSeite) + std::to_string(nummer) + std::string(kBlattVon) +
                               std::to_string(anzahl),
                           kBlattRand + kInnen, y, Anker::Ende, Zeilenlage::Mitte, kFussSchrift, false});
}

} // namespace

ArbeitsblattSeiten arbeitsblattSeiten(const TForm1& form, Bildform bildform, const Blattmass& mass)
{
    const Verlauf& verlauf = form.verlauf();
    ArbeitsblattSeiten blatt;

    BlattSeite erste;
    kopfSetzen(erste, form);
    erste.bild = BlattBild{kBlattRand, kBildOben, kBildSeitePt,
                           std::min(form.AnzahlSchritte(), Umriss::kLetzterZeichenschritt),
                           bildform == Bildform::Umriss ? 0.5 : 0};
    kennzahlenSetzen(erste, form, kBlattRand + kBildSeitePt + 24, kBlattRand + 90);

    BlattTabelle tabelle = spaltenFuer(verlauf, mass);
    tabelle.oben = kTabelleSeite1;
    tabelleSetzen(erste, tabelle, verlauf);
    blatt.seiten.push_back(std::move(erste));
    for (std::size_t gezeigt = blatt.seiten.back().tabelle.anzahl; gezeigt < verlauf.size();
         gezeigt += blatt.seiten.back().tabelle.anzahl) {
        tabelle.oben = kTabelleSonst;
        tabelle.erste = gezeigt;
        BlattSeite weitere;
        tabelleSetzen(weitere, tabelle, verlauf);
        blatt.seiten.push_back(std::move(weitere));
    }
    for (std::size_t k = 0; k < blatt.seiten.size(); ++k) {
        fussSetzen(blatt.seiten[k], k + 1, blatt.seiten.size());
    }
    return blatt;
}

} // namespace zackenstern
