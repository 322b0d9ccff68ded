#pragma once

#include "statistics/Trennzeichen.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace zackenstern {

// Extended precision is part of the figures' contract: with 64-bit doubles the total area would
// read differently in its last digit after steps 14, 18 and 27.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

// The texts of the six value labels: new and total count, new and total area, new and total
// perimeter. The driver prints them in this order; the window groups them differently on its
// two panels.
struct Wertanzeigen {
    std::string Label_DreieckeNeuAnzahl;
    std::string Label_DreieckeGesamtAnzahl;
    std::string Label_QMeterNeu;
    std::string Label_QMeterGesamt;
    std::string Label_MeterNeu;
    std::string Label_MeterGesamt;

    friend bool operator==(const Wertanzeigen&, const Wertanzeigen&) = default;
};

// The six figures behind those texts, in the same order and in base units: counts, square
// metres, metres. The counts are the exact doubles the engine holds, the rest its extended values.
struct Kennwerte {
    double neueDreiecke = 0;
    double dreieckeInsgesamt = 0;
    long double neueFlaeche = 0;
    long double gesamtFlaeche = 0;
    long double neuerUmfang = 0;
    long double gesamtUmfang = 0;

    friend bool operator==(const Kennwerte&, const Kennwerte&) = default;
};

// The six figures of a snowflake grown from a triangle with sides of 1 m, and the texts that
// show them. Lengths are in metres and areas in square metres; km and mm² occur only in texts.
class Kennzahlen final {
public:
    // The last step whose figures are all finite and exact: at step 513 the total count, 4^512,
    // leaves the range of a double.
    static constexpr std::uint32_t kLetzterSchritt = 512;

    // Zero figures and the six fixed reset texts. `NeueDreiecke` keeps its value: step 1 sets it
    // before anything reads it.
    void KennzahlenZuruecksetzen(Wertanzeigen& labels);

    // Advances the figures to step n and writes the six texts. Steps come with n rising by one
    // from 1 after a reset; 1 <= n <= kLetzterSchritt.
    void KennzahlenSchritt(std::uint32_t n, Wertanzeigen& labels);

    // Separators for every text made from now on; texts already made keep their form.
    void setTrennzeichen(Trennzeichen trennzeichen) { trennzeichen_ = std::move(trennzeichen); }
    const Trennzeichen& trennzeichen() const { return trennzeichen_; }

    double NeueDreiecke() const { return neueDreiecke_; }
    double DreieckeInsgesamt() const { return dreieckeInsgesamt_; }
    long double GesamtFlaeche() const { return gesamtFlaeche_; }
    long double GesamtUmfang() const { return gesamtUmfang_; }

    // The figures that the latest texts show: all zero after a reset.
    Kennwerte werte() const;

private:
    double neueDreiecke_ = 0;
    double dreieckeInsgesamt_ = 0;
    long double neueFlaeche_ = 0;
    long double gesamtFlaeche_ = 0;
    long double neuerUmfang_ = 0;
    long double gesamtUmfang_ = 0;
    Trennzeichen trennzeichen_;
};

} // namespace zackenstern
