#include "geometry/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace zackenstern {

namespace {

using Punkt = Raster::Punkt;

// The colour of a new raster.
constexpr TColor kSchwarz = 0x000000;

std::uint32_t wortVon(TColor c)
{
    return 0xFF000000u | static_cast<std::uint32_t>(redOf(c)) << 16 | static_cast<std::uint32_t>(greenOf(c)) << 8
        | static_cast<std::uint32_t>(blueOf(c));
}

// Device pixel indices of the centres on one axis: a centre i + 0.5 lies past v (> v) from
// ersteUeber(v) on, and at v or before it (<= v) up to letzteBis(v). The value is clamped first,
// so that a point far outside the picture makes no integer overflow: the results then still lie
// outside 0 .. seite - 1.
double geklemmt(double v, int seite)
{
    return std::clamp(v, -2.0, seite + 2.0);
}
int ersteUeber(double v, int seite)
{
    return static_cast<int>(std::floor(geklemmt(v, seite) - 0.5)) + 1;
}
int letzteBis(double v, int seite)
{
    return static_cast<int>(std::floor(geklemmt(v, seite) - 0.5));
}

// Where the edge from `oben` down to `unten` crosses the horizontal line at height y, with
// oben.y < y <= unten.y. Its lower end is returned as it is, so that edges meeting there agree.
double schnitt(Punkt oben, Punkt unten, double y)
{
    if (y == unten.y) {
        return unten.x;
    }
    return oben.x + (y - oben.y) * (unten.x - oben.x) / (unten.y - oben.y);
}

// Sets `anzahl` pixels from `ziel` on to `wort`, four at a time where it can: the filling of
// spans is most of a polygon's cost, and a plain loop of 4-byte stores runs at a fraction of
// what the memory takes.
void malen(std::uint32_t* ziel, std::ptrdiff_t anzahl, std::uint32_t wort)
{
    const std::uint64_t zwei = static_cast<std::uint64_t>(wort) << 32 | wort;
    for (; anzahl >= 4; anzahl -= 4, ziel += 4) {
        std::memcpy(ziel, &zwei, sizeof zwei);
        std::memcpy(ziel + 2, &zwei, sizeof zwei);
    }
    for (; anzahl > 0; --anzahl) {
        *ziel++ = wort;
    }
}

// The centre of pixel v in half pixels. A pixel further out than 2^29, far from any picture, is
// taken as that far, so that the result stays an int.
std::int32_t mitteInHalben(std::int32_t v)
{
    constexpr std::int32_t kWeitesteEcke = std::int32_t{1} << 29;
    return 2 * std::clamp(v, -kWeitesteEcke, kWeitesteEcke) + 1;
}

Punkt plus(Punkt a, Punkt b)
{
    return {a.x + b.x, a.y + b.y};
}
Punkt minus(Punkt a, Punkt b)
{
    return {a.x - b.x, a.y - b.y};
}

} // namespace

Raster::Raster(double ratio)
    : ratio_(ratio), seite_(static_cast<int>(std::floor(kBildSeite * ratio + 0.5))), einfarbig_(kSchwarz)
{
}

std::vector<std::uint32_t>& Raster::speicher() const
{
    if (einfarbig_) {
        pixels_.assign(static_cast<std::size_t>(seite_) * static_cast<std::size_t>(seite_), wortVon(*einfarbig_));
        einfarbig_.reset();
    }
    return pixels_;
}

std::span<const std::uint32_t> Raster::pixels() const
{
    return speicher();
}

std::vector<std::uint32_t> Raster::pixelsNehmen() &&
{
    return std::move(speicher());
}

void Raster::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    ++changes_;
    const int rand = std::max(penWidth_, 0);
    const bool ueberAlles = x1 <= 0 && y1 <= 0 && x2 >= kBildSeite && y2 >= kBildSeite;
    if (einfarbig_ && ueberAlles && (rand == 0 || pen_ == fill_)) {
        einfarbig_ = fill_;
        return;
    }
    std::vector<std::uint32_t>& bild = speicher();
    const auto flaeche = [&](double links, double oben, double rechts, double unten, TColor farbe) {
        const int i0 = std::max(ersteUeber(links, seite_), 0);
        const int i1 = std::min(letzteBis(rechts, seite_), seite_ - 1);
        const int j0 = std::max(ersteUeber(oben, seite_), 0);
        const int j1 = std::min(letzteBis(unten, seite_), seite_ - 1);
        for (int j = j0; j <= j1 && i0 <= i1; ++j) {
            malen(bild.data() + static_cast<std::ptrdiff_t>(j) * seite_ + i0, i1 - i0 + 1, wortVon(farbe));
        }
    };
    const auto geraet = [this](int v) { return v * ratio_; };
    flaeche(geraet(x1), geraet(y1), geraet(x2), geraet(y2), pen_);
    // The border is as wide as the pen in pixels of the picture; an inside of no width is none.
    const long long innen = 2 * static_cast<long long>(rand);
    if (static_cast<long long>(x2) - x1 > innen && static_cast<long long>(y2) - y1 > innen) {
        flaeche(geraet(x1 + rand), geraet(y1 + rand), geraet(x2 - rand), geraet(y2 - rand), fill_);
    }
}

void Raster::polygon(std::span<const TPoint> points)
{
    ++changes_;
    speicher();
    punkte_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        punkte_[i] = {points[i].x * ratio_, points[i].y * ratio_};
    }
    fuellen(punkte_, wortVon(fill_));
    linie(points, ratio_);
}

void Raster::linieDurchMitten(std::span<const TPoint> ecken)
{
    ++changes_;
    speicher();
    // In half pixels the centres are integers, so that every decision on the path's shape
    // (which edges have length 0, which corners are mitred) is made on integers.
    mitten_.resize(ecken.size());
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        mitten_[i] = {mitteInHalben(ecken[i].x), mitteInHalben(ecken[i].y)};
    }
    linie(mitten_, ratio_ / 2);
}

void Raster::linie(std::span<const TPoint> punkte, double massstab)
{
    // The corners without the edges of length 0, and without a last corner that repeats the first.
    weg_.clear();
    for (const TPoint& p : punkte) {
        if (weg_.empty() || p != weg_.back()) {
            weg_.push_back(p);
        }
    }
    while (weg_.size() > 1 && weg_.back() == weg_.front()) {
        weg_.pop_back();
    }
    const std::size_t n = weg_.size();
    if (n < 2) {
        return;
    }
    const std::uint32_t wort = wortVon(pen_);
    const auto geraet = [massstab](TPoint p) { return Punkt{p.x * massstab, p.y * massstab}; };
    const double breite = std::max(penWidth_, 0) * ratio_;
    if (breite <= 1) {
        for (std::size_t i = 0; i < n; ++i) {
            duenneLinie(geraet(weg_[i]), geraet(weg_[(i + 1) % n]), wort);
        }
        return;
    }

    // Edge i runs from corner i to corner i + 1. Its direction is taken from the integer corners,
    // exactly: doubles hold the differences, their squares and products exactly for corners
    // within a few thousand units of each other.
    const auto richtung = [this, n](std::size_t i) {
        const TPoint p = weg_[i];
        const TPoint q = weg_[(i + 1) % n];
        return Punkt{static_cast<double>(static_cast<std::int64_t>(q.x) - p.x),
                     static_cast<double>(static_cast<std::int64_t>(q.y) - p.y)};
    };
    // Each edge's half width as a vector at a right angle to it: corner ± versatz bounds its
    // stroke. The corners of neighbouring pieces are computed once, so the pieces meet exactly.
    const double halb = breite / 2;
    versaetze_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Punkt d = richtung(i);
        const double laenge = std::sqrt(d.x * d.x + d.y * d.y);
        versaetze_[i] = {-d.y * halb / laenge, d.x * halb / laenge};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (i + 1) % n;
        const Punkt a = geraet(weg_[i]);
        const Punkt b = geraet(weg_[k]);
        const Punkt o = versaetze_[i];
        const Punkt streifen[] = {plus(a, o), plus(b, o), minus(b, o), minus(a, o)};
        fuellen(streifen, wort);

        // The corner at b, between edge i and edge k, on the outer side of the turn.
        const Punkt d1 = richtung(i);
        const Punkt d2 = richtung(k);
        const double kreuz = d1.x * d2.y - d1.y * d2.x;
        const double skalar = d1.x * d2.x + d1.y * d2.y;
        if (kreuz == 0 && skalar > 0) {
            continue; // straight on: nothing sticks out
        }
        const Punkt o1 = kreuz > 0 ? Punkt{-o.x, -o.y} : o;
        const Punkt o2 = kreuz > 0 ? Punkt{-versaetze_[k].x, -versaetze_[k].y} : versaetze_[k];
        const double quadrat1 = d1.x * d1.x + d1.y * d1.y;
        const double quadrat2 = d2.x * d2.x + d2.y * d2.y;
        const double laenge1 = std::sqrt(quadrat1);
        const double laenge2 = std::sqrt(quadrat2);
        // The outer sides of the two strokes, extended, meet halb * tan(turn / 2) beyond their
        // ends; up to twice the pen's width, that is tan(turn / 2) = |kreuz| / (|d1| |d2| + skalar)
        // <= 4, they do, else (and straight back) each is extended by twice the pen's width and
        // the ends are joined.
        const double ueber = std::abs(kreuz) - 4 * skalar;
        const bool spitz = kreuz == 0 || (ueber > 0 && ueber * ueber > 16 * quadrat1 * quadrat2);
        if (!spitz) {
            // The tip lies on the bisector: (o1 + o2) / (1 + cos(turn)).
            const double teiler = 1 + skalar / (laenge1 * laenge2);
            const Punkt spitze{b.x + (o1.x + o2.x) / teiler, b.y + (o1.y + o2.y) / teiler};
            const Punkt ecke[] = {b, plus(b, o1), spitze, plus(b, o2)};
            fuellen(ecke, wort);
        } else {
            const double weit = 2 * breite;
            const Punkt ende1 = plus(plus(b, o1), Punkt{d1.x * weit / laenge1, d1.y * weit / laenge1});
            const Punkt ende2 = minus(plus(b, o2), Punkt{d2.x * weit / laenge2, d2.y * weit / laenge2});
            const Punkt ecke[] = {b, plus(b, o1), ende1, ende2, plus(b, o2)};
            fuellen(ecke, wort);
        }
    }
}

void Raster::duenneLinie(Punkt a, Punkt b, std::uint32_t wort)
{
    std::vector<std::uint32_t>& bild = speicher();
    const auto setzen = [&](int i, int j) {
        if (i >= 0 && i < seite_ && j >= 0 && j < seite_) {
            bild[static_cast<std::size_t>(j) * static_cast<std::size_t>(seite_) + static_cast<std::size_t>(i)] = wort;
        }
    };
    // The pixel holding the point v on an axis; a point on the border between two pixels
    // belongs to the one after it.
    const auto pixelBei = [this](double v) { return static_cast<int>(std::floor(geklemmt(v, seite_))); };
    setzen(pixelBei(a.x), pixelBei(a.y));
    // The band one pixel wide across the edge holds one centre on each column (row) it spans:
    // that of the pixel holding the edge's point there, except that on an edge falling to the
    // right a point on a border is met by the centre, moved left, higher up, so the pixel above
    // it is taken.
    const bool flach = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    if (flach ? a.x > b.x : a.y > b.y) {
        std::swap(a, b);
    }
    if (flach) {
        const double dx = b.x - a.x;
        if (dx == 0) {
            return;
        }
        const int ende = letzteBis(b.x, seite_);
        for (int i = ersteUeber(a.x, seite_); i <= ende; ++i) {
            const double x = i + 0.5;
            const double y = x == b.x ? b.y : a.y + (x - a.x) * (b.y - a.y) / dx;
            const bool aufGrenze = y == std::floor(y);
            setzen(i, pixelBei(y) - (aufGrenze && b.y > a.y ? 1 : 0));
        }
    } else {
        const double dy = b.y - a.y;
        const int ende = letzteBis(b.y, seite_);
        for (int j = ersteUeber(a.y, seite_); j <= ende; ++j) {
            const double y = j + 0.5;
            setzen(pixelBei(y == b.y ? b.x : a.x + (y - a.y) * (b.x - a.x) / dy), j);
        }
    }
}

void Raster::fuellen(std::span<const Punkt> ecken, std::uint32_t wort)
{
    // The edges that cross the centre of some row, each from its upper end down, sorted by the
    // first row they cross. A horizontal edge crosses none.
    kanten_.clear();
    const std::size_t n = ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        Punkt oben = ecken[i];
        Punkt unten = ecken[(i + 1) % n];
        if (oben.y == unten.y) {
            continue;
        }
        if (oben.y > unten.y) {
            std::swap(oben, unten);
        }
        const int erste = std::max(ersteUeber(oben.y, seite_), 0);
        const int letzte = std::min(letzteBis(unten.y, seite_), seite_ - 1);
        if (erste <= letzte) {
            kanten_.push_back({oben, unten, erste, letzte});
        }
    }
    if (kanten_.empty()) {
        return;
    }
    std::sort(kanten_.begin(), kanten_.end(),
              [](const Kante& a, const Kante& b) { return a.ersteZeile < b.ersteZeile; });

    std::vector<std::uint32_t>& bild = speicher();
    aktiv_.clear();
    std::size_t naechste = 0;
    int zeile = kanten_.front().ersteZeile;
    while (naechste < kanten_.size() || !aktiv_.empty()) {
        if (aktiv_.empty()) {
            zeile = kanten_[naechste].ersteZeile;
        }
        while (naechste < kanten_.size() && kanten_[naechste].ersteZeile == zeile) {
            aktiv_.push_back(static_cast<std::uint32_t>(naechste++));
        }
        const double mitte = zeile + 0.5;
        schnitte_.clear();
        for (const std::uint32_t k : aktiv_) {
            schnitte_.push_back(schnitt(kanten_[k].oben, kanten_[k].unten, mitte));
        }
        std::sort(schnitte_.begin(), schnitte_.end());
        // Even-odd: a centre is inside when an odd number of crossings lie left of it.
        std::uint32_t* const reihe = bild.data() + static_cast<std::ptrdiff_t>(zeile) * seite_;
        for (std::size_t k = 0; k + 1 < schnitte_.size(); k += 2) {
            const int i0 = std::max(ersteUeber(schnitte_[k], seite_), 0);
            const int i1 = std::min(letzteBis(schnitte_[k + 1], seite_), seite_ - 1);
            if (i0 <= i1) {
                malen(reihe + i0, i1 - i0 + 1, wort);
            }
        }
        std::erase_if(aktiv_, [&](std::uint32_t k) { return kanten_[k].letzteZeile == zeile; });
        ++zeile;
    }
}

} // namespace zackenstern
