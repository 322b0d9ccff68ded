#pragma once

#include "statistics/Kennzahlen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zackenstern {

// One step of the history: the six texts the value labels showed after it, and the figures
// behind them.
struct VerlaufZeile {
    Wertanzeigen texte;
    Kennwerte werte;
};

// Every step since the last reset, row i for step i, from step 0 on. The form writes it as it
// resets and steps, whether or not anything shows it; the shells only read it. A row keeps its
// texts as they were made, so a later change of separators leaves it as it is.
class Verlauf final {
public:
    // Step 0 and every step up to the last exact one; later steps change nothing.
    static constexpr std::size_t kZeilen = Kennzahlen::kLetzterSchritt + 1;

    // Starts a new history whose only row is step 0.
    void beginnen(const Wertanzeigen& texte, const Kennwerte& werte);
    // Adds the next step. At most kZeilen rows: the form never steps further.
    void anfuegen(const Wertanzeigen& texte, const Kennwerte& werte);

    std::span<const VerlaufZeile> zeilen() const { return {zeilen_.data(), anzahl_}; }
    std::size_t size() const { return anzahl_; }

    // Counts the histories begun so far, so that a view can tell a new history from a longer one.
    std::uint64_t anfaenge() const { return anfaenge_; }

private:
    // Fixed storage: a reset keeps the rows' strings, so refilling them allocates little.
    std::array<VerlaufZeile, kZeilen> zeilen_{};
    std::size_t anzahl_ = 0;
    std::uint64_t anfaenge_ = 0;
};

} // namespace zackenstern
