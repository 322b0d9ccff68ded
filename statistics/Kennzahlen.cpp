#include "statistics/Kennzahlen.h"

#include "statistics/Zahltext.h"

#include <array>
#include <cmath>
#include <limits>

namespace zackenstern {

namespace {

// Both counts share the row chosen by the new count, so they always carry the same word.
struct Zaehleinheit {
    long double obergrenze; // the row applies up to and including this new count
    long double teiler;
    const char* wort;
};

constexpr std::array<Zaehleinheit, 5> kZaehleinheiten{{
    {1e9L, 1.0L, ""},
    {1e15L, 1e6L, " Millionen"},
    {1e21L, 1e12L, " Billionen"},
    {1e27L, 1e18L, " Trillionen"},
    {std::numeric_limits<long double>::infinity(), 1e24L, " Quadrillionen"},
}};

const Zaehleinheit& zaehleinheitFuer(double neueDreiecke)
{
    for (const auto& einheit : kZaehleinheiten) {
        if (neueDreiecke <= einheit.obergrenze) {
            return einheit;
        }
    }
    return kZaehleinheiten.back();
}

// The nearest extended value to 10^-6 (a literal suffixed L is rounded once to extended).
constexpr long double kFlaechenschwelle = 1e-6L;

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
        neueFlaeche_ = std::sqrt(3.0L) / 4;
    } else {
        const long double teiler = 3 * static_cast<long double>(neueDreiecke_);
        neueDreiecke_ = n == 2 ? 3.0 : static_cast<double>(4 * static_cast<long double>(neueDreiecke_));
        neuerUmfang_ = gesamtUmfang_ / 3;
        neueFlaeche_ = gesamtFlaeche_ / teiler;
    }

    const Zaehleinheit& einheit = zaehleinheitFuer(neueDreiecke_);
    labels.Label_DreieckeNeuAnzahl
        = Zahltext(neueDreiecke_ / einheit.teiler, 12, 0, trennzeichen_) + einheit.wort;

    dreieckeInsgesamt_ = static_cast<double>(static_cast<long double>(dreieckeInsgesamt_) + neueDreiecke_);
    labels.Label_DreieckeGesamtAnzahl
        = Zahltext(dreieckeInsgesamt_ / einheit.teiler, 12, 0, trennzeichen_) + einheit.wort;

    labels.Label_QMeterNeu = neueFlaeche_ > kFlaechenschwelle
        ? Zahltext(neueFlaeche_, 16, 15, trennzeichen_) + " m²"
        : Zahltext(neueFlaeche_ * 1e6L, 16, 15, trennzeichen_) + " mm²";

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
