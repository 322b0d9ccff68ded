#pragma once

#include "geometry/TPoint.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zackenstern {

class Canvas;

// The snowflake's outline and its drawing into the picture.
//
// `Eckpunkte` always holds the current outline's corners in index order, followed by a tail of
// entries equal to the top corner. 3601 entries are enough for the 3072 corners of step 6 and
// let every refinement walk the same 900 edges: a previous outline has at most 768 corners, so
// its closing edge (last corner to the first tail entry, which equals entry 0) is among them.
// The buffer is fixed in size; a step allocates nothing.
class Umriss final {
public:
    static constexpr std::size_t kEintraege = 3601;
    static constexpr std::size_t kKantenJeVerfeinerung = 900;
    static constexpr std::uint32_t kLetzterZeichenschritt = 6;
    static constexpr TPoint kSpitze{252, 12};

    using Puffer = std::array<TPoint, kEintraege>;

    // `canvas` is the picture; it must outlive this object.
    explicit Umriss(Canvas& canvas);

    Umriss(const Umriss&) = delete;
    Umriss& operator=(const Umriss&) = delete;

    // Paints the whole picture maroon, sets the cream pen and fill for every later polygon and
    // fills the buffer with the top corner.
    void UmrissZuruecksetzen();

    // Step n >= 1 of the animation: n = 1 sets up the start triangle, 2 <= n <= 6 refines the
    // outline; both draw the polygon through all entries. From n = 7 on nothing changes.
    void UmrissSchritt(std::uint32_t n);

    const Puffer& Eckpunkte() const { return eckpunkte_; }

    // The corners of the outline, without the tail, when n is the latest step since the reset.
    std::span<const TPoint> ecken(std::uint32_t n) const { return {eckpunkte_.data(), eckenNachSchritt(n)}; }

    // Number of corners of the outline after step n (0 after a reset), before the tail.
    static constexpr std::size_t eckenNachSchritt(std::uint32_t n)
    {
        if (n == 0) {
            return 0;
        }
        std::size_t ecken = 3;
        for (std::uint32_t i = 2; i <= n && i <= kLetzterZeichenschritt; ++i) {
            ecken *= 4;
        }
        return ecken;
    }

private:
    void verfeinern();
    void zeichnen();

    Canvas& canvas_;
    Puffer eckpunkte_{};
};

} // namespace zackenstern
