#pragma once

#include "numeric/Extended.h"
#include "statistics/Trennzeichen.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zackenstern {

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
    Extended neueFlaeche;
    Extended gesamtFlaeche;
    Extended neuerUmfang;
    Extended gesamtUmfang;

    friend bool operator==(const Kennwerte&, const Kennwerte&) = default;
};

// The six figures of a snowflake grown from a triangle with sides of 1 m, and the texts that
// show them. Lengths are in metres and areas in square metres; km and mm² occur only in texts.
//
// The counts are doubles; areas and lengths are in the 80-bit extended format (Extended), every
// operation rounded to a 64-bit significand. That precision is part of the figures: with
// doubles the total area would read differently in its last digit after steps 14, 18 and 27.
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
    Extended GesamtFlaeche() const { return gesamtFlaeche_; }
    Extended GesamtUmfang() const { return gesamtUmfang_; }

    // The figures that the latest texts show: all zero after a reset.
    Kennwerte werte() const;

private:
    double neueDreiecke_ = 0;
    double dreieckeInsgesamt_ = 0;
    Extended neueFlaeche_;
    Extended gesamtFlaeche_;
    Extended neuerUmfang_;
    Extended gesamtUmfang_;
    Trennzeichen trennzeichen_;
};

} // namespace zackenstern
