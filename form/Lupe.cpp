#include "form/Lupe.h"

#include "form/TForm1.h"
#include "geometry/Canvas.h"
#include "statistics/Kennzahlen.h"
#include "statistics/Zahltext.h"

#include <algorithm>

namespace zackenstern {

namespace {

using extended_literals::operator""_ext;

// log 4 / log 3: four copies of itself, each a third as large.
constexpr Extended kDimension = 1.261859507142914874_ext;

// Lengths down to this many metres are written out in full with four significant digits;
// shorter ones, which need more than 18 decimals for them, as a power of ten.
constexpr int kKleinsteZehnerpotenzAusgeschrieben = -12;


std::string hoch3(int k)
{
    return "3^" + std::to_string(k);
}

std::string fachText(int stufe, const Trennzeichen& t)
{
    return Zahltext(lupenFaktor(stufe), 18, 0, t) + "-fach";
}

// `v` > 0 with four significant digits: "0,004115", or "3,935 · 10^-13" below
// 10^kKleinsteZehnerpotenzAusgeschrieben.
std::string vierStellen(Extended v, const Trennzeichen& t)
{
    // v = mantisse * 10^e with 1 <= mantisse < 10 once rounded to four digits.
    int e = v.decimalExponentEstimate();
    Extended mantisse = v * Extended::pow10(-e);
    if (mantisse >= 10) {
        ++e;
        mantisse = v * Extended::pow10(-e);
    }
    if (mantisse >= 9.9995_ext) {
        ++e;
        mantisse = 1;
    }
    if (e >= kKleinsteZehnerpotenzAusgeschrieben) {
        return Zahltext(v, 4, std::max(0, 3 - e), t);
    }
    return Zahltext(mantisse, 4, 3, t) + " · 10^" + std::to_string(e);
}

// The last sentence: which piece of edge the view shows as long as the main picture shows the
// start triangle's side.
std::string stueckSatz(int stufe, const Trennzeichen& t)
{
    if (stufe == 0) {
        return "Hier ist die Seite des Startdreiecks, 1\u00A0m, so lang wie im Hauptbild: "
            + std::to_string(kStartseitePixel) + "\u00A0Pixel.";
    }
    return "Hier ist ein Stück von " + laengeText(stufe, t)
        + " so lang wie im Hauptbild die Seite des Startdreiecks (1\u00A0m).";
}

} // namespace

std::string vergroesserungText(int stufe, const Trennzeichen& t)
{
    return "Vergrößerung: " + hoch3(stufe) + " = " + fachText(stufe, t);
}

std::string laengeText(int k, const Trennzeichen& t)
{
    if (k == 0) {
        return "1\u00A0m";
    }
    return "1/" + hoch3(k) + "\u00A0m\u00A0≈\u00A0" + vierStellen(Extended(1) / lupenFaktor(k), t) + "\u00A0m";
}

std::string lupenErklaerung(LupenBildart bildart, std::uint32_t schritt, int stufe, const Trennzeichen& t)
{
    if (bildart == LupenBildart::Grenzfigur) {
        return "Jede Kante der Grenzfigur besteht aus 4 Kopien ihrer selbst, jede auf ein Drittel verkleinert. "
               "Darum wird sie beim Vergrößern nie glatt: jede Vergrößerung zeigt neue Zacken, und ihre Dimension ist "
               "log\u00A04\u00A0/\u00A0log\u00A03\u00A0≈\u00A0"
            + Zahltext(kDimension, 5, 4, t) + ". " + stueckSatz(stufe, t);
    }
    if (schritt == 0) {
        return "Nach „neu“ gibt es noch keine Figur: „Schritt 1“ im Hauptfenster zeichnet das Startdreieck. "
               "Die Grenzfigur ist auch jetzt zu sehen.";
    }
    // Step n has edges of 1/3^(n-1) m: at the factor 3^(n-1) each is shown as long as the
    // main picture shows the start triangle's side, most of the view's width.
    const auto n = static_cast<int>(schritt);
    const int gerade = n - 1;
    std::string text = "Schritt " + std::to_string(n) + " besteht aus geraden Kanten, jede " + laengeText(gerade, t)
        + " lang. ";
    if (stufe >= gerade) {
        text += "So stark vergrößert zeigt die Lupe davon nur gerade Stücke und Ecken, die Grenzfigur dagegen "
                "immer neue Zacken. ";
    } else if (gerade <= kLupeGroessteStufe) {
        text += "Ab " + hoch3(gerade)
            + "-facher Vergrößerung zeigt die Lupe davon nur noch gerade Stücke und Ecken, die Grenzfigur "
              "dagegen immer neue Zacken. ";
    } else {
        text += "Erst ab " + hoch3(gerade)
            + "-facher Vergrößerung, mehr als die Lupe kann, wären es nur gerade Stücke und Ecken: bis dahin sieht "
              "Schritt "
            + std::to_string(n) + " aus wie die Grenzfigur. ";
    }
    if (stufe == gerade && stufe > 0) {
        return text + "Hier ist jede Kante so lang wie im Hauptbild die Seite des Startdreiecks (1\u00A0m).";
    }
    return text + stueckSatz(stufe, t);
}

bool gleichesBild(const LupenSicht& a, const LupenSicht& b)
{
    return a.mitteX == b.mitteX && a.mitteY == b.mitteY && a.stufe == b.stufe && a.bildart == b.bildart
           && a.geraetepixel == b.geraetepixel
           && (a.bildart == LupenBildart::Grenzfigur || a.schritt == b.schritt);
}

Lupe::Lupe(const TForm1& form) : form_(form) {}

void Lupe::setzeMitte(Extended x, Extended y)
{
    const auto imBild = [](Extended v) { return std::clamp(v, Extended(0), Extended(kBildSeite)); };
    mitteX_ = imBild(x);
    mitteY_ = imBild(y);
}

void Lupe::imBildGeklickt(double x, double y, double seite)
{
    if (!(seite > 0)) {
        return;
    }
    const double massstab = kBildSeite / seite;
    setzeMitte(Extended::fromDouble(x * massstab), Extended::fromDouble(y * massstab));
}

void Lupe::imAusschnittGeklickt(double x, double y, double seite)
{
    if (!(seite > 0)) {
        return;
    }
    // From the view's middle, in view units, then in picture pixels: the extended format
    // keeps the centre exact to far below a view unit at every factor.
    const double massstab = kLupenSeite / seite;
    const double halbe = kLupenSeite / 2.0;
    const Extended faktor = lupenFaktor(stufe_);
    setzeMitte(mitteX_ + Extended::fromDouble(x * massstab - halbe) / faktor,
               mitteY_ + Extended::fromDouble(y * massstab - halbe) / faktor);
}

void Lupe::ausfuehren(LupenBefehl befehl, double geraetepixel)
{
    switch (befehl) {
    case LupenBefehl::Vergroessern:
        stufe_ = std::min(stufe_ + 1, kLupeGroessteStufe);
        break;
    case LupenBefehl::Verkleinern:
        stufe_ = std::max(stufe_ - 1, 0);
        break;
    case LupenBefehl::AnEineEcke:
        if (const std::optional<LupenEcke> ecke = naechsteEcke(sicht(geraetepixel))) {
            setzeMitte(ecke->x, ecke->y);
        }
        break;
    case LupenBefehl::Schritt:
        bildart_ = LupenBildart::Schritt;
        break;
    case LupenBefehl::Grenzfigur:
        bildart_ = LupenBildart::Grenzfigur;
        break;
    case LupenBefehl::Keiner:
    case LupenBefehl::BildSpeichern:
    case LupenBefehl::Schliessen:
        break;
    }
}

LupenSicht Lupe::sicht(double geraetepixel) const
{
    return {mitteX_, mitteY_, stufe_, bildart_, form_.AnzahlSchritte(), std::max(1.0, geraetepixel)};
}

LupenZustaende Lupe::zustand() const
{
    const Trennzeichen& t = form_.kennzahlen().trennzeichen();
    const std::uint32_t schritt = form_.AnzahlSchritte();
    LupenZustaende z;
    for (const ElementEintrag& e : kLupenElemente) {
        z[e.element.nummer].text = e.text;
    }
    const auto von = [&z](LupenElement e) -> LupenZustand& { return z[static_cast<std::size_t>(e)]; };
    const bool zeigtSchritt = bildart_ == LupenBildart::Schritt;
    const std::string gezeigt =
        zeigtSchritt ? "von Schritt " + std::to_string(schritt) : std::string("der Grenzfigur");
    von(LupenElement::Ausschnitt).text = "Ausschnitt " + gezeigt + ", " + fachText(stufe_, t) + " vergrößert";
    von(LupenElement::Vergroesserung).text = vergroesserungText(stufe_, t);
    von(LupenElement::Vergroessern).aktiv = stufe_ < kLupeGroessteStufe;
    von(LupenElement::Verkleinern).aktiv = stufe_ > 0;
    // Step 0 has no outline and so no corner.
    von(LupenElement::Ecke).aktiv = !(zeigtSchritt && schritt == 0);
    von(LupenElement::WahlSchritt).text = "Schritt " + std::to_string(schritt);
    von(LupenElement::WahlSchritt).gewaehlt = zeigtSchritt;
    von(LupenElement::WahlGrenzfigur).gewaehlt = !zeigtSchritt;
    von(LupenElement::Erklaerung).text = lupenErklaerung(bildart_, schritt, stufe_, t);
    return z;
}

std::string Lupe::dateiname() const
{
    const std::string was = bildart_ == LupenBildart::Schritt
        ? "schritt-" + std::to_string(form_.AnzahlSchritte())
        : std::string("grenzfigur");
    return "zackenstern-lupe-" + was + "-3hoch" + std::to_string(stufe_);
}

} // namespace zackenstern
