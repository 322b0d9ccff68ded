#include "statistics/Kennzahlen.h"

#include "statistics/Zahltext.h"

#include <array>

namespace zackenstern {

namespace {

// Both counts share the row chosen by the new count, so they always carry the same word.
using extended_literals::operator""_ext;

struct Zaehleinheit {
    Extended obergrenze; // the row applies up to and including this new count
    Extended teiler;
    const char* wort;
};

constexpr std::array<Zaehleinheit, 5> kZaehleinheiten{{
    {1e9_ext, 1_ext, ""},
    {1e15_ext, 1e6_ext, " Millionen"},
    {1e21_ext, 1e12_ext, " Billionen"},
    {1e27_ext, 1e18_ext, " Trillionen"},
    {Extended::infinity(), 1e24_ext, " Quadrillionen"},
}};

const Zaehleinheit& zaehleinheitFuer(Extended neueDreiecke)
{
    for (const auto& einheit : kZaehleinheiten) {
        if (neueDreiecke <= einheit.obergrenze) {
            return einheit;
        }
    }
    return kZaehleinheiten.back();
}

// The nearest extended value to 10^-6 (the literal is rounded once to extended).
constexpr Extended kFlaechenschwelle = 1e-6_ext;

} // namespace

void Kennzahlen::KennzahlenZuruecksetzen(Wertanzeigen& labels)
{
    dreieckeInsgesamt_ = 0;
    neueFlaeche_ = 0;
    gesamtFlaeche_ = 0;
    neuerUmfang_ = 0;
    gesamtUmfang_ = 0;
    labels = {"0", "0", "0 m²", "0 m²", "0 m", "0 m"};
}

void Kennzahlen::KennzahlenSchritt(std::uint32_t n, Wertanzeigen& labels)
{
    // Every operation below is in the extended format; only the two counts are rounded to
    // double when stored.
    if (n == 1) {
        neueDreiecke_ = 1;
        neuerUmfang_ = 3;
        neueFlaeche_ = sqrt(Extended(3)) / 4;
    } else {
        const Extended teiler = 3 * Extended::fromDouble(neueDreiecke_);
        neueDreiecke_ = n == 2 ? 3.0 : (4 * Extended::fromDouble(neueDreiecke_)).toDouble();
        neuerUmfang_ = gesamtUmfang_ / 3;
        neueFlaeche_ = gesamtFlaeche_ / teiler;
    }

    const Extended neu = Extended::fromDouble(neueDreiecke_);
    const Zaehleinheit& einheit = zaehleinheitFuer(neu);
    labels.Label_DreieckeNeuAnzahl = Zahltext(neu / einheit.teiler, 12, 0, trennzeichen_) + einheit.wort;

    dreieckeInsgesamt_ = (Extended::fromDouble(dreieckeInsgesamt_) + neu).toDouble();
    labels.Label_DreieckeGesamtAnzahl
        = Zahltext(Extended::fromDouble(dreieckeInsgesamt_) / einheit.teiler, 12, 0, trennzeichen_)
        + einheit.wort;

    labels.Label_QMeterNeu = neueFlaeche_ > kFlaechenschwelle
        ? Zahltext(neueFlaeche_, 16, 15, trennzeichen_) + " m²"
        : Zahltext(neueFlaeche_ * 1e6_ext, 16, 15, trennzeichen_) + " mm²";

    gesamtFlaeche_ = gesamtFlaeche_ + neueFlaeche_;
    labels.Label_QMeterGesamt = Zahltext(gesamtFlaeche_, 16, 15, trennzeichen_) + " m²";

    labels.Label_MeterNeu = neuerUmfang_ > 1000
        ? Zahltext(neuerUmfang_ / 1000, 18, 3, trennzeichen_) + " km"
        : Zahltext(neuerUmfang_, 18, 2, trennzeichen_) + " m";

    gesamtUmfang_ = gesamtUmfang_ + neuerUmfang_;
    labels.Label_MeterGesamt = gesamtUmfang_ >= 1000
        ? Zahltext(gesamtUmfang_ / 1000, 18, 3, trennzeichen_) + " km"
        : Zahltext(gesamtUmfang_, 18, 3, trennzeichen_) + " m";
}

Kennwerte Kennzahlen::werte() const
{
    // After a reset the new count keeps its old value, but its text reads 0; the total count is
    // 0 only then.
    const double neue = dreieckeInsgesamt_ == 0 ? 0 : neueDreiecke_;
    return {neue, dreieckeInsgesamt_, neueFlaeche_, gesamtFlaeche_, neuerUmfang_, gesamtUmfang_};
}

} // namespace zackenstern
