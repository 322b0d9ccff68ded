#include "geometry/Lupe.h"

#include "geometry/UmrissSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zackenstern {

namespace {

// A point in view units relative to the view's centre: (P - mitte) * 3^stufe.
struct Punkt {
    Extended x;
    Extended y;
};

// Half the side of the widened view, in view units.
Extended halbeSeite() { return Extended(kLupenSeite / 2 + kLupenRand); }

// Whether the triangle a, b, c (possibly degenerate) meets the square |x|, |y| <= w. Separating
// axes: the square's two axes, then the normals of the triangle's edges.
bool trifftQuadrat(const Punkt& a, const Punkt& b, const Punkt& c, Extended w)
{
    if (std::max({a.x, b.x, c.x}) < -w || std::min({a.x, b.x, c.x}) > w || std::max({a.y, b.y, c.y}) < -w
        || std::min({a.y, b.y, c.y}) > w) {
        return false;
    }
    const Punkt* ecken[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Punkt& p = *ecken[i];
        const Punkt& q = *ecken[(i + 1) % 3];
        const Punkt& r = *ecken[(i + 2) % 3];
        const Extended nx = p.y - q.y;
        const Extended ny = q.x - p.x;
        const Extended kante = nx * p.x + ny * p.y;
        const Extended gegenueber = nx * r.x + ny * r.y;
        const Extended reichweite = w * (abs(nx) + abs(ny));
        if (std::max(kante, gegenueber) < -reichweite || std::min(kante, gegenueber) > reichweite) {
            return false;
        }
    }
    return true;
}

// The square of a device pixel's side in view units. A ratio below 1 (or not a number) would
// refine without end; it counts as 1.
Extended pixelQuadrat(double geraetepixel)
{
    const double g = std::isfinite(geraetepixel) ? std::clamp(geraetepixel, 1.0, kLupeGroessteDichte) : 1.0;
    const Extended pixel = 1 / Extended::fromDouble(g);
    return pixel * pixel;
}


// The refinement of the edge into pieces, each kept as its chord. `ecken` receives the start of
// every kept piece in the outline's order, so the outline is the closed polygon through them.
class Verfeinerung final {
public:
    explicit Verfeinerung(const LupenSicht& sicht)
        : pixelQuadrat_(pixelQuadrat(sicht.geraetepixel)),
          faktor_(lupenFaktor(std::clamp(sicht.stufe, 0, kLupeGroessteStufe))),
          mitteX_(sicht.mitteX),
          mitteY_(sicht.mitteY),
          maxTiefe_(sicht.bildart == LupenBildart::Schritt ? sicht.schritt - 1 : std::numeric_limits<std::uint32_t>::max())
    {
    }

    Punkt relativ(Extended x, Extended y) const { return {(x - mitteX_) * faktor_, (y - mitteY_) * faktor_}; }
    LupenEcke absolut(const Punkt& p) const { return {mitteX_ + p.x / faktor_, mitteY_ + p.y / faktor_}; }

    void dreieck()
    {
        const Punkt spitze = relativ(252, 12);
        const Punkt rechts = relativ(460, 372);
        const Punkt links = relativ(44, 372);
        stueck(spitze, rechts, 0);
        stueck(rechts, links, 0);
        stueck(links, spitze, 0);
    }

    std::vector<Punkt> ecken;

private:
    void stueck(const Punkt& p, const Punkt& q, std::uint32_t tiefe)
    {
        const Extended dx = q.x - p.x;
        const Extended dy = q.y - p.y;
        if (tiefe >= maxTiefe_ || dx * dx + dy * dy < pixelQuadrat_) {
            ecken.push_back(p);
            return;
        }
        // The apex of the bump raised outward: the outline runs clockwise on the screen (y
        // down), so outward is to the left of the direction of travel, (dy, -dx).
        const Punkt spitze{(p.x + q.x) / 2 + dy * hoehe_, (p.y + q.y) / 2 - dx * hoehe_};
        if (!trifftQuadrat(p, spitze, q, grenze_)) {
            ecken.push_back(p);
            return;
        }
        const Punkt a{p.x + dx / 3, p.y + dy / 3};
        const Punkt b{p.x + 2 * dx / 3, p.y + 2 * dy / 3};
        stueck(p, a, tiefe + 1);
        stueck(a, spitze, tiefe + 1);
        stueck(spitze, b, tiefe + 1);
        stueck(b, q, tiefe + 1);
    }

    // The bump's height per unit of the piece's length: sqrt(3) / 6.
    const Extended hoehe_ = sqrt(Extended(3)) / 6;
    const Extended grenze_ = halbeSeite();
    Extended pixelQuadrat_;
    Extended faktor_;
    Extended mitteX_;
    Extended mitteY_;
    std::uint32_t maxTiefe_;
};

// Whether the view shows any of the outline: not at step 0, and not around a centre so far away
// (or not a number) that the offsets to it could not be formed; such a view lies outside.
bool zeigtUmriss(const LupenSicht& sicht)
{
    const Extended weit = Extended::fromBits(0x403F, std::uint64_t{1} << 63); // 2^64
    const auto nahe = [&](Extended v) { return abs(v) < weit; }; // false for a NaN
    return !(sicht.bildart == LupenBildart::Schritt && sicht.schritt == 0) && nahe(sicht.mitteX) && nahe(sicht.mitteY);
}

// Sutherland-Hodgman against one side of the square: keeps the points with s * coordinate <= w.
void beschneiden(const std::vector<Punkt>& ein, std::vector<Punkt>& aus, bool senkrecht, int s, Extended w)
{
    aus.clear();
    if (ein.empty()) {
        return;
    }
    const auto wert = [&](const Punkt& p) { return s * (senkrecht ? p.x : p.y); };
    Punkt vorher = ein.back();
    bool vorherDrin = wert(vorher) <= w;
    for (const Punkt& p : ein) {
        const bool drin = wert(p) <= w;
        if (drin != vorherDrin) {
            // The crossing of the side, interpolated from the inner point.
            const Punkt& innen = drin ? p : vorher;
            const Punkt& aussen = drin ? vorher : p;
            const Extended t = (w - wert(innen)) / (wert(aussen) - wert(innen));
            const Extended grenze = s * w;
            if (senkrecht) {
                aus.push_back({grenze, innen.y + (aussen.y - innen.y) * t});
            } else {
                aus.push_back({innen.x + (aussen.x - innen.x) * t, grenze});
            }
        }
        if (drin) {
            aus.push_back(p);
        }
        vorher = p;
        vorherDrin = drin;
    }
}

// Even-odd: whether the view's centre lies inside the closed polygon through `ecken`.
bool mitteInnen(const std::vector<Punkt>& ecken)
{
    bool innen = false;
    Punkt vorher = ecken.back();
    for (const Punkt& p : ecken) {
        // Edges that cross the ray from the centre to the right (y = 0, x > 0).
        if ((p.y > 0) != (vorher.y > 0)) {
            const Extended x = p.x + (vorher.x - p.x) * (0 - p.y) / (vorher.y - p.y);
            if (x > 0) {
                innen = !innen;
            }
        }
        vorher = p;
    }
    return innen;
}

} // namespace

LupenBild lupenBild(const LupenSicht& sicht)
{
    LupenBild bild;
    if (!zeigtUmriss(sicht)) {
        return bild;
    }
    Verfeinerung verfeinerung(sicht);
    verfeinerung.dreieck();
    std::vector<Punkt>& ecken = verfeinerung.ecken;
    bild.stuecke = ecken.size();

    const Extended w = halbeSeite();
    bool kreuzt = false;
    for (std::size_t i = 0; i < ecken.size() && !kreuzt; ++i) {
        const Punkt& p = ecken[i];
        const Punkt& q = ecken[(i + 1) % ecken.size()];
        kreuzt = trifftQuadrat(p, q, q, w);
    }
    if (!kreuzt) {
        bild.innen = mitteInnen(ecken);
        return bild;
    }

    std::vector<Punkt> zwischen;
    beschneiden(ecken, zwischen, true, 1, w);
    beschneiden(zwischen, ecken, true, -1, w);
    beschneiden(ecken, zwischen, false, 1, w);
    beschneiden(zwischen, ecken, false, -1, w);
    bild.umriss.reserve(ecken.size() + 1);
    const Extended mitte = kLupenSeite / 2;
    for (const Punkt& p : ecken) {
        bild.umriss.push_back({(p.x + mitte).toDouble(), (p.y + mitte).toDouble()});
    }
    if (!bild.umriss.empty()) {
        bild.umriss.push_back(bild.umriss.front());
    }
    return bild;
}

std::optional<LupenEcke> naechsteEcke(const LupenSicht& sicht)
{
    if (!zeigtUmriss(sicht)) {
        return std::nullopt;
    }
    Verfeinerung verfeinerung(sicht);
    verfeinerung.dreieck();
    const Extended halb = kLupenSeite / 2;
    const Punkt* beste = nullptr;
    Extended besterAbstand;
    for (const Punkt& p : verfeinerung.ecken) {
        if (abs(p.x) > halb || abs(p.y) > halb) {
            continue;
        }
        const Extended abstand = p.x * p.x + p.y * p.y;
        if (beste == nullptr || abstand < besterAbstand) {
            beste = &p;
            besterAbstand = abstand;
        }
    }
    if (beste == nullptr) {
        return std::nullopt;
    }
    return verfeinerung.absolut(*beste);
}

std::string lupenZahl(double v)
{
    // The scaled value is rounded once by the product and once to an integer, both exactly
    // specified in IEEE double, so the text is the same on every processor.
    const double tausendstel = std::nearbyint(v * 1000);
    const bool negativ = tausendstel < 0;
    auto betrag = static_cast<std::uint64_t>(negativ ? -tausendstel : tausendstel);
    std::string text = std::to_string(betrag / 1000);
    text += '.';
    const auto rest = static_cast<unsigned>(betrag % 1000);
    text += static_cast<char>('0' + rest / 100);
    text += static_cast<char>('0' + rest / 10 % 10);
    text += static_cast<char>('0' + rest % 10);
    return negativ ? '-' + text : text;
}

std::string lupenSvg(const LupenSicht& sicht)
{
    const LupenBild bild = lupenBild(sicht);
    std::string punkte;
    const auto punkt = [&punkte](double x, double y) {
        if (!punkte.empty()) {
            punkte += ' ';
        }
        punkte += lupenZahl(x);
        punkte += ',';
        punkte += lupenZahl(y);
    };
    if (!bild.umriss.empty()) {
        punkte.reserve(18 * bild.umriss.size());
        // The closing point is implied by the polygon.
        for (std::size_t i = 0; i + 1 < bild.umriss.size(); ++i) {
            punkt(bild.umriss[i].x, bild.umriss[i].y);
        }
    } else if (bild.innen) {
        // The whole widened view is inside.
        constexpr double kVon = -kLupenRand;
        constexpr double kBis = kLupenSeite + kLupenRand;
        punkt(kVon, kVon);
        punkt(kBis, kVon);
        punkt(kBis, kBis);
        punkt(kVon, kBis);
    }
    // The figure filled, without the main picture's pen: its pieces are below a pixel, and a
    // pen would only make it look bolder.
    BildformFarben farben = bildformFarben(Bildform::Fenster);
    farben.linienbreite = 0;
    return polygonSvg(kLupenSeite, punkte, farben);
}

Extended lupenFaktor(int stufe)
{
    Extended f = 1;
    for (int i = stufe; i > 0; --i) {
        f *= 3;
    }
    return f;
}

} // namespace zackenstern
