#pragma once

#include "numeric/Extended.h"
#include "statistics/Trennzeichen.h"

#include <string>
#include <vector>

// The arithmetic of the history's chart, without drawing: how far its axes reach and where
// their labelled marks stand, with their texts. Every front end that draws the chart takes its
// axes from here.
//
// The chart has two panels over the steps 0 .. xBis: the total area on a linear axis with the
// value it levels off at as a labelled line, and the total perimeter, which grows by a third
// each step, on a logarithmic axis of `dekaden` decades from 1 m. The ranges grow in doublings,
// so that most steps leave them as they are.

namespace zackenstern {

// At most this many labelled marks on an axis.
inline constexpr int kAchsenMarken = 8;
// The top of the area axis in tenths of a m², with room above the limit for its label.
inline constexpr int kFlaecheObenZehntel = 8;

// 1, 2 or 5 times a power of ten: the smallest such step that needs at most kAchsenMarken steps
// to reach `bis` (> 0).
int schrittweite(int bis);

// The step axis runs to 6 (the steps that draw), then to the next doubling that holds
// `letzterSchritt`, at most to the last step.
int xBisFuer(int letzterSchritt);

// The decades of the perimeter axis: a power of two that holds `groessterUmfang` (in m); past
// 64 (the last three steps) the axis ends at the decade needed rather than at 128.
int dekadenFuer(Extended groessterUmfang);

// The value the figures' total area levels off at, in m²: the engine's own total from the step
// on which a step no longer changes it (each step adds less than the last; from step 34 on the
// addition is lost in the total's rounding, and its text, to 15 decimals, stays from step 27). It is what the figures show, not the
// snowflake's exact limit: the figures' rule for the new area is their own.
Extended grenzflaeche();
// "Grenzwert der Gesamt-Fläche ≈ 0,6654 m²", with the separators `t`.
std::string grenzText(const Trennzeichen& t);

// 10^exponent (0 <= exponent) written out in full, with the thousands separator of `t` between
// groups of three: "1", "10", ..., "1.000", "10.000", never with an exponent.
std::string zehnerpotenzText(int exponent, const Trennzeichen& t);

struct AchsenMarke {
    double wert; // in the axis' measure: the value itself, or its decimal logarithm
    std::string text;

    friend bool operator==(const AchsenMarke&, const AchsenMarke&) = default;
};

// The area axis: 0, 0.1, ... up to kFlaecheObenZehntel tenths.
std::vector<AchsenMarke> flaechenMarken(const Trennzeichen& t);
// The perimeter axis of `dekaden` decades: 1, 10, 100, ... at a step of schrittweite(dekaden),
// each written out as zehnerpotenzText does.
std::vector<AchsenMarke> umfangMarken(int dekaden, const Trennzeichen& t);

} // namespace zackenstern
