#include "geometry/Umriss.h"

#include "geometry/Canvas.h"
#include "geometry/Bildform.h"

#include <cmath>

namespace zackenstern {

namespace {

// Nearest integer, an exact half to the even neighbour (the default rounding mode).
std::int32_t runden(double v)
{
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Writes into `spitze` the apex of the triangle raised on the middle third of the edge P -> Q,
// with A and B its third points. A vertical edge leaves `spitze` as it is.
void setzeSpitze(TPoint p, TPoint q, TPoint a, TPoint b, TPoint& spitze)
{
    const std::int32_t dx = q.x - p.x;
    const std::int32_t dy = q.y - p.y;
    // The sign of dx*dy without forming the product.
    const bool gleichesVorzeichen = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    const bool verschiedenesVorzeichen = (dx > 0 && dy < 0) || (dx < 0 && dy > 0);
    if (gleichesVorzeichen) {
        spitze = {q.x, a.y};
    } else if (dy == 0) {
        // A rightward edge gets its apex above it, a leftward edge below it; an edge of
        // length 0 gets P itself.
        spitze = {p.x + runden(dx / 2.0), p.y - runden(std::sqrt(3.0) * dx / 6.0)};
    } else if (verschiedenesVorzeichen) {
        spitze = {p.x, b.y};
    }
}

} // namespace

Umriss::Umriss(Canvas& canvas) : canvas_(canvas) {}

void Umriss::UmrissZuruecksetzen()
{
    canvas_.setFillColor(kBildGrund);
    canvas_.setPenColor(kBildGrund);
    canvas_.setPenWidth(1);
    canvas_.rectangle(0, 0, kBildSeite, kBildSeite);
    canvas_.setPenColor(kBildFigur);
    canvas_.setFillColor(kBildFigur);
    eckpunkte_.fill(kSpitze);
}

void Umriss::UmrissSchritt(std::uint32_t n)
{
    if (n == 1) {
        eckpunkte_[1] = {460, 372};
        eckpunkte_[2] = {44, 372};
        zeichnen();
    } else if (n >= 2 && n <= kLetzterZeichenschritt) {
        verfeinern();
        zeichnen();
    }
}

void Umriss::verfeinern()
{
    // The new outline is written into a copy so that every edge is read from the old one.
    // Slots that no edge writes (entry 3600, and the apex of a vertical edge) keep their value.
    Puffer neu = eckpunkte_;
    for (std::size_t i = 0; i < kKantenJeVerfeinerung; ++i) {
        const TPoint p = eckpunkte_[i];
        const TPoint q = eckpunkte_[i + 1];
        const std::int32_t dx = q.x - p.x;
        const std::int32_t dy = q.y - p.y;
        // B doubles the integer before dividing, so it is not P + 2 (A - P).
        const TPoint a{p.x + runden(dx / 3.0), p.y + runden(dy / 3.0)};
        const TPoint b{p.x + runden(2 * dx / 3.0), p.y + runden(2 * dy / 3.0)};
        neu[4 * i] = p;
        neu[4 * i + 1] = a;
        setzeSpitze(p, q, a, b, neu[4 * i + 2]);
        neu[4 * i + 3] = b;
    }
    eckpunkte_ = neu;
}

void Umriss::zeichnen()
{
    // Always all entries: the tail only adds edges of length 0 at the top corner.
    canvas_.polygon(eckpunkte_);
}

} // namespace zackenstern
