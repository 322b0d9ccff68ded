#include "geometry/Lupe.h"

#include "geometry/NullCanvas.h"
#include "geometry/Umriss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zackenstern {
namespace {

constexpr int kSeite = kLupenSeite;
constexpr double kMitte = kLupenSeite / 2.0;

struct Pkt {
    double x = 0;
    double y = 0;
};

// The view's pixels: whether each pixel's centre lies inside the closed polygon (even-odd).
class Raster {
public:
    explicit Raster(const std::vector<Pkt>& polygon, bool leerInnen = false) : innen_(kSeite * kSeite, leerInnen)
    {
        if (polygon.empty()) {
            return;
        }
        std::vector<std::vector<double>> kreuzungen(kSeite);
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Pkt& a = polygon[i];
            const Pkt& b = polygon[(i + 1) % polygon.size()];
            if (a.y == b.y) {
                continue;
            }
            const double von = std::max(0.0, std::ceil(std::min(a.y, b.y) - 0.5));
            const double bis = std::min(double{kSeite}, std::ceil(std::max(a.y, b.y) - 0.5));
            for (double zeile = von; zeile < bis; ++zeile) {
                const double y = zeile + 0.5;
                kreuzungen[static_cast<std::size_t>(zeile)].push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        for (int zeile = 0; zeile < kSeite; ++zeile) {
            std::vector<double>& k = kreuzungen[static_cast<std::size_t>(zeile)];
            std::sort(k.begin(), k.end());
            for (std::size_t i = 0; i + 1 < k.size(); i += 2) {
                const int von = std::max(0, static_cast<int>(std::ceil(k[i] - 0.5)));
                const int bis = std::min(kSeite, static_cast<int>(std::ceil(k[i + 1] - 0.5)));
                for (int spalte = von; spalte < bis; ++spalte) {
                    innen_[static_cast<std::size_t>(zeile * kSeite + spalte)] = true;
                }
            }
        }
    }
    explicit Raster(const LupenBild& bild);

    bool innen(int x, int y) const { return innen_[static_cast<std::size_t>(y * kSeite + x)]; }

    // Pixels where the two pictures differ by more than a pixel: one of them has no pixel of the
    // other's value among the pixel and its eight neighbours.
    friend int abweichungen(const Raster& a, const Raster& b)
    {
        int anzahl = 0;
        for (int y = 0; y < kSeite; ++y) {
            for (int x = 0; x < kSeite; ++x) {
                if (a.innen(x, y) != b.innen(x, y) && (!a.nahe(x, y, b.innen(x, y)) || !b.nahe(x, y, a.innen(x, y)))) {
                    ++anzahl;
                }
            }
        }
        return anzahl;
    }

    int anzahlInnen() const { return static_cast<int>(std::count(innen_.begin(), innen_.end(), true)); }

private:
    bool nahe(int x, int y, bool wert) const
    {
        for (int v = std::max(0, y - 1); v <= std::min(kSeite - 1, y + 1); ++v) {
            for (int u = std::max(0, x - 1); u <= std::min(kSeite - 1, x + 1); ++u) {
                if (innen(u, v) == wert) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<bool> innen_;
};

std::vector<Pkt> punkte(const LupenBild& bild)
{
    std::vector<Pkt> p;
    // The closing point repeats the first.
    for (std::size_t i = 0; i + 1 < bild.umriss.size(); ++i) {
        p.push_back({bild.umriss[i].x, bild.umriss[i].y});
    }
    return p;
}

// Whether the two sets of corners match one to one within 10^-6 units (corners of one outline
// are at least a third of a device pixel apart).
testing::AssertionResult gleicheEcken(const std::vector<Pkt>& a, const std::vector<Pkt>& b)
{
    if (a.size() != b.size()) {
        return testing::AssertionFailure() << a.size() << " corners against " << b.size();
    }
    // Corners by the 0.01-unit cell they lie in; a match may lie in a neighbouring cell.
    std::multimap<std::pair<long, long>, Pkt> zellen;
    const auto zelle = [](double v) { return std::lround(std::floor(v * 100)); };
    for (const Pkt& p : a) {
        zellen.insert({{zelle(p.x), zelle(p.y)}, p});
    }
    for (const Pkt& p : b) {
        bool gefunden = false;
        for (long u = -1; u <= 1 && !gefunden; ++u) {
            for (long v = -1; v <= 1 && !gefunden; ++v) {
                auto [von, bis] = zellen.equal_range({zelle(p.x) + u, zelle(p.y) + v});
                for (auto it = von; it != bis; ++it) {
                    if (std::abs(it->second.x - p.x) < 1e-6 && std::abs(it->second.y - p.y) < 1e-6) {
                        zellen.erase(it);
                        gefunden = true;
                        break;
                    }
                }
            }
        }
        if (!gefunden) {
            return testing::AssertionFailure() << "no match for " << p.x << ',' << p.y;
        }
    }
    return testing::AssertionSuccess();
}

LupenSicht sicht(double x, double y, int stufe, LupenBildart bildart = LupenBildart::Grenzfigur, std::uint32_t schritt = 1,
                 double geraetepixel = 1)
{
    LupenSicht s;
    s.mitteX = Extended::fromDouble(x);
    s.mitteY = Extended::fromDouble(y);
    s.stufe = stufe;
    s.bildart = bildart;
    s.schritt = schritt;
    s.geraetepixel = geraetepixel;
    return s;
}

Raster::Raster(const LupenBild& bild) : Raster(punkte(bild), bild.innen) {}

// The rule applied to every piece `tiefe` times, in double and picture coordinates, with no
// view in mind: the corners of the outline in order.
std::vector<Pkt> alleEcken(int tiefe)
{
    std::vector<Pkt> ecken{{252, 12}, {460, 372}, {44, 372}};
    const double hoehe = std::sqrt(3.0) / 6;
    for (int t = 0; t < tiefe; ++t) {
        std::vector<Pkt> neu;
        neu.reserve(4 * ecken.size());
        for (std::size_t i = 0; i < ecken.size(); ++i) {
            const Pkt p = ecken[i];
            const Pkt q = ecken[(i + 1) % ecken.size()];
            const double dx = q.x - p.x;
            const double dy = q.y - p.y;
            neu.push_back(p);
            neu.push_back({p.x + dx / 3, p.y + dy / 3});
            neu.push_back({(p.x + q.x) / 2 + dy * hoehe, (p.y + q.y) / 2 - dx * hoehe});
            neu.push_back({p.x + 2 * dx / 3, p.y + 2 * dy / 3});
        }
        ecken = std::move(neu);
    }
    return ecken;
}

double dreiHoch(int k)
{
    double f = 1;
    for (int i = 0; i < k; ++i) {
        f *= 3;
    }
    return f;
}

// Every piece of the start triangle is sqrt(208^2 + 360^2) long and a refinement cuts it in
// three: the depth at which pieces of the view at `stufe` are below a device pixel.
int blatttiefe(int stufe, double geraetepixel)
{
    double laenge = std::sqrt(208.0 * 208.0 + 360.0 * 360.0) * dreiHoch(stufe) * geraetepixel;
    int tiefe = 0;
    for (; laenge >= 1; laenge /= 3) {
        ++tiefe;
    }
    return tiefe;
}

TEST(LupeTest, CullingKeepsEveryVisiblePieceOfTheFullRefinement)
{
    struct Fall {
        double x, y;
        int stufe;
        double geraetepixel;
    };
    // The whole figure, the corners, points on and beside the edge, a view inside, and a view
    // that only touches the edge at its margin.
    const Fall faelle[] = {
        {252, 252, 0, 1},   {252, 252, 0, 2},   {252, 12, 1, 1},  {460, 372, 2, 2}, {44, 372, 3, 1},
        {302.8, 100, 2, 1}, {150, 190, 3, 1},   {252, 372, 2, 2}, {252, 380, 3, 1}, {400, 340, 1, 1},
        {252, 240, 2, 1},   {110, 250, 3, 1},   {252, 12 - 88.0 / 9, 2, 1},
    };
    std::map<int, std::vector<Pkt>> referenz;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ',' << f.y << " x3^" << f.stufe << " at " << f.geraetepixel);
        const int tiefe = blatttiefe(f.stufe, f.geraetepixel);
        if (!referenz.contains(tiefe)) {
            referenz[tiefe] = alleEcken(tiefe);
        }
        const double faktor = dreiHoch(f.stufe);
        std::vector<Pkt> voll;
        voll.reserve(referenz[tiefe].size());
        for (const Pkt& p : referenz[tiefe]) {
            voll.push_back({(p.x - f.x) * faktor + kMitte, (p.y - f.y) * faktor + kMitte});
        }
        const LupenBild bild = lupenBild(sicht(f.x, f.y, f.stufe, LupenBildart::Grenzfigur, 1, f.geraetepixel));

        // The same corners inside the view (the clipped outline adds its crossings of the
        // widened view's sides, outside the view proper).
        const auto inDerSicht = [](const Pkt& p) { return std::abs(p.x - kMitte) < kMitte + 1 && std::abs(p.y - kMitte) < kMitte + 1; };
        std::vector<Pkt> erwartet;
        std::copy_if(voll.begin(), voll.end(), std::back_inserter(erwartet), inDerSicht);
        std::vector<Pkt> gezeigt = punkte(bild);
        std::erase_if(gezeigt, [&](const Pkt& p) { return !inDerSicht(p); });
        EXPECT_TRUE(gleicheEcken(erwartet, gezeigt));
        // And the same filled picture.
        EXPECT_EQ(0, abweichungen(Raster(bild), Raster(voll)));
    }
}

TEST(LupeTest, GrenzfigurIsSelfSimilarAtTheStartCorners)
{
    const Pkt ecken[] = {{252, 12}, {460, 372}, {44, 372}};
    for (const Pkt& ecke : ecken) {
        for (const double geraetepixel : {1.0, 2.0}) {
            for (const int k : {1, 2, 5, 10, 20, kLupeGroessteStufe - 1}) {
                SCOPED_TRACE(testing::Message() << ecke.x << ',' << ecke.y << " x3^" << k << " at " << geraetepixel);
                const Raster vorher(lupenBild(sicht(ecke.x, ecke.y, k, LupenBildart::Grenzfigur, 1, geraetepixel)));
                // A corner of the triangle, its edges growing bumps: a part of the view inside.
                EXPECT_GT(vorher.anzahlInnen(), kSeite * kSeite / 10);
                EXPECT_LT(vorher.anzahlInnen(), kSeite * kSeite / 3);
                const Raster danach(lupenBild(sicht(ecke.x, ecke.y, k + 1, LupenBildart::Grenzfigur, 1, geraetepixel)));
                EXPECT_EQ(0, abweichungen(vorher, danach));
            }
        }
    }
}

// The largest distance from a corner of one closed outline to the other outline, both ways.
double abstandDerUmrisse(const std::vector<Pkt>& a, const std::vector<Pkt>& b)
{
    const auto zurStrecke = [](const Pkt& p, const Pkt& u, const Pkt& v) {
        const double dx = v.x - u.x;
        const double dy = v.y - u.y;
        const double laenge2 = dx * dx + dy * dy;
        const double t = laenge2 > 0 ? std::clamp(((p.x - u.x) * dx + (p.y - u.y) * dy) / laenge2, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - u.x - t * dx, p.y - u.y - t * dy);
    };
    const auto einseitig = [&](const std::vector<Pkt>& von, const std::vector<Pkt>& zu) {
        double groesster = 0;
        for (const Pkt& p : von) {
            double naechster = INFINITY;
            for (std::size_t i = 0; i < zu.size(); ++i) {
                naechster = std::min(naechster, zurStrecke(p, zu[i], zu[(i + 1) % zu.size()]));
            }
            groesster = std::max(groesster, naechster);
        }
        return groesster;
    };
    return std::max(einseitig(a, b), einseitig(b, a));
}

TEST(LupeTest, SchrittAtFactorOneCoversTheMainPicturesOutline)
{
    // The main picture rounds every new corner to whole pixels and builds the next step on the
    // rounded corners, so its outline drifts from the exact one: by 0.33 pixels at step 2, and
    // by 1.3 at step 6.
    const double drift[] = {0, 0, 0.34, 0.6, 1.0, 1.2, 1.3};
    NullCanvas canvas;
    Umriss umriss(canvas);
    umriss.UmrissZuruecksetzen();
    for (std::uint32_t n = 1; n <= Umriss::kLetzterZeichenschritt; ++n) {
        SCOPED_TRACE(n);
        umriss.UmrissSchritt(n);
        std::vector<Pkt> bild;
        for (const TPoint& p : umriss.ecken(n)) {
            bild.push_back({double(p.x), double(p.y)});
        }
        const LupenBild lupe = lupenBild(sicht(252, 252, 0, LupenBildart::Schritt, n));
        EXPECT_EQ(Umriss::eckenNachSchritt(n), lupe.stuecke);
        EXPECT_LE(abstandDerUmrisse(bild, punkte(lupe)), drift[n]);
    }
}

TEST(LupeTest, SchrittStopsAtItsStepOrAtTheDevicePixel)
{
    // Step 0 shows nothing; the views outside the edge tell inside from outside.
    const LupenBild leer = lupenBild(sicht(252, 252, 0, LupenBildart::Schritt, 0));
    EXPECT_TRUE(leer.umriss.empty());
    EXPECT_FALSE(leer.innen);
    EXPECT_EQ(0u, leer.stuecke);
    const LupenBild innen = lupenBild(sicht(252, 250, 8, LupenBildart::Schritt, 3));
    EXPECT_TRUE(innen.umriss.empty());
    EXPECT_TRUE(innen.innen);
    LupenSicht weit = sicht(20, 20, 2);
    const LupenBild aussen = lupenBild(weit);
    EXPECT_TRUE(aussen.umriss.empty());
    EXPECT_FALSE(aussen.innen);
    const Extended zweiHoch64 = Extended::fromBits(0x403F, std::uint64_t{1} << 63);
    for (const Extended mitte : {Extended::infinity(), Extended::infinity() - Extended::infinity(), -zweiHoch64}) {
        weit.mitteX = mitte;
        EXPECT_TRUE(lupenBild(weit).umriss.empty());
        EXPECT_FALSE(lupenBild(weit).innen);
        EXPECT_FALSE(naechsteEcke(weit).has_value());
    }

    // Beyond the pieces that reach a device pixel, a step shows what the limit shows, at any
    // factor, and no more pieces.
    for (const int stufe : {0, 4, 20, kLupeGroessteStufe}) {
        SCOPED_TRACE(stufe);
        const LupenBild schritt = lupenBild(sicht(460, 372, stufe, LupenBildart::Schritt, 512));
        const LupenBild grenze = lupenBild(sicht(460, 372, stufe));
        ASSERT_FALSE(grenze.umriss.empty());
        EXPECT_EQ(grenze.umriss, schritt.umriss);
        EXPECT_EQ(grenze.stuecke, schritt.stuecke);
    }
    // A step that stops early at a large factor: the pieces of step 3 near the top corner.
    const Raster schritt3(lupenBild(sicht(252, 12, 5, LupenBildart::Schritt, 3)));
    const std::vector<Pkt> ecken = alleEcken(2);
    std::vector<Pkt> erwartet;
    for (const Pkt& p : ecken) {
        erwartet.push_back({(p.x - 252) * 243 + kMitte, (p.y - 12) * 243 + kMitte});
    }
    EXPECT_EQ(0, abweichungen(schritt3, Raster(erwartet)));
}

TEST(LupeTest, PiecesPerViewStayAlikeAtEveryFactor)
{
    // At a corner the view shows the same picture at every factor; only the chords kept for
    // the far parts of the edge grow, by a few per factor of 3.
    const std::size_t anfang = lupenBild(sicht(252, 12, 2)).stuecke;
    for (const int stufe : {5, 10, 20, kLupeGroessteStufe}) {
        const std::size_t stuecke = lupenBild(sicht(252, 12, stufe)).stuecke;
        EXPECT_GE(stuecke, anfang) << stufe;
        EXPECT_LT(stuecke, anfang + 8 * std::size_t(stufe)) << stufe;
    }
}

TEST(LupeTest, NaechsteEckeFindsTheCornerAndZoomsSelfSimilarAroundIt)
{
    const std::optional<LupenEcke> spitze = naechsteEcke(sicht(250, 14, 0, LupenBildart::Schritt, 1));
    ASSERT_TRUE(spitze.has_value());
    EXPECT_EQ(252, spitze->x);
    EXPECT_EQ(12, spitze->y);
    EXPECT_FALSE(naechsteEcke(sicht(252, 252, 0, LupenBildart::Schritt, 0)).has_value());
    // The middle of the bottom edge at x3^10 shows a straight edge without a corner.
    EXPECT_FALSE(naechsteEcke(sicht(252, 372, 10, LupenBildart::Schritt, 1)).has_value());

    // A corner of the limit figure: once the view holds only the pieces meeting there, each
    // factor of 3 shows the same picture.
    const LupenSicht nahe = sicht(302.8, 100, 3);
    const std::optional<LupenEcke> ecke = naechsteEcke(nahe);
    ASSERT_TRUE(ecke.has_value());
    // In the view.
    EXPECT_LT(std::abs(ecke->x.toDouble() - 302.8) * 27, kMitte);
    EXPECT_LT(std::abs(ecke->y.toDouble() - 100) * 27, kMitte);
    LupenSicht um = nahe;
    um.mitteX = ecke->x;
    um.mitteY = ecke->y;
    um.stufe = blatttiefe(3, 1) + 1;
    Raster vorher(lupenBild(um));
    EXPECT_GT(vorher.anzahlInnen(), kSeite * kSeite / 20);
    EXPECT_LT(vorher.anzahlInnen(), kSeite * kSeite * 19 / 20);
    for (int k = um.stufe + 1; k <= std::min(um.stufe + 4, kLupeGroessteStufe); ++k) {
        um.stufe = k;
        Raster danach(lupenBild(um));
        EXPECT_EQ(0, abweichungen(vorher, danach)) << k;
        vorher = std::move(danach);
    }
    // At the largest factor the corner still lies at the view's centre.
    um.stufe = kLupeGroessteStufe;
    const LupenBild groesste = lupenBild(um);
    EXPECT_TRUE(std::any_of(groesste.umriss.begin(), groesste.umriss.end(), [](const LupenPunkt& p) {
        return std::hypot(p.x - kMitte, p.y - kMitte) < 0.5;
    }));
}

#if defined(__SIZEOF_FLOAT128__)

using Quad = __float128;

Quad alsQuad(Extended e)
{
    const ExtendedBits b = e.bits();
    const int feld = b.signExponent & 0x7FFF;
    Quad v = static_cast<Quad>(b.significand);
    for (int exponent = (feld == 0 ? 1 : feld) - 16383 - 63; exponent < 0; ++exponent) {
        v /= 2;
    }
    return (b.signExponent & 0x8000) != 0 ? -v : v;
}

Extended alsExtended(Quad q)
{
    const double hoch = static_cast<double>(q);
    const double tief = static_cast<double>(q - hoch);
    return Extended::fromDouble(hoch) + Extended::fromDouble(tief);
}

struct QuadPunkt {
    Quad x;
    Quad y;
};

// The error of the corners the view shows, against the same corners in quadruple precision:
// a corner of step tiefe + 1 reached by a random path, viewed at a factor that shows it alone
// (its pieces are 3^2 times longer than the view is wide). The largest error over `wege`
// paths, in device pixels.
double groessterFehler(int stufe, double geraetepixel, int wege, std::mt19937& zufall)
{
    Quad wurzel3 = 1.7320508075688772;
    for (int i = 0; i < 3; ++i) {
        wurzel3 = (wurzel3 + 3 / wurzel3) / 2;
    }
    const Quad hoehe = wurzel3 / 6;
    Quad faktor = 1;
    for (int i = 0; i < stufe; ++i) {
        faktor *= 3;
    }
    const int tiefe = stufe - 2;
    const QuadPunkt dreieck[3] = {{252, 12}, {460, 372}, {44, 372}};
    double groesster = 0;
    for (int weg = 0; weg < wege; ++weg) {
        const unsigned kante = zufall() % 3;
        QuadPunkt p = dreieck[kante];
        QuadPunkt q = dreieck[(kante + 1) % 3];
        for (int t = 0; t < tiefe; ++t) {
            const Quad dx = q.x - p.x;
            const Quad dy = q.y - p.y;
            const QuadPunkt a{p.x + dx / 3, p.y + dy / 3};
            const QuadPunkt b{p.x + 2 * dx / 3, p.y + 2 * dy / 3};
            const QuadPunkt s{(p.x + q.x) / 2 + dy * hoehe, (p.y + q.y) / 2 - dx * hoehe};
            switch (zufall() % 4) {
            case 0: q = a; break;
            case 1: p = a, q = s; break;
            case 2: p = s, q = b; break;
            default: p = b; break;
            }
        }
        // The centre a little beside the corner, where the view shows it.
        LupenSicht s;
        s.mitteX = alsExtended(p.x + static_cast<int>(zufall() % 201 - 100) / faktor);
        s.mitteY = alsExtended(p.y + static_cast<int>(zufall() % 201 - 100) / faktor);
        s.stufe = stufe;
        s.bildart = LupenBildart::Schritt;
        s.schritt = static_cast<std::uint32_t>(tiefe + 1);
        s.geraetepixel = geraetepixel;
        const double erwartetX = static_cast<double>((p.x - alsQuad(s.mitteX)) * faktor) + kMitte;
        const double erwartetY = static_cast<double>((p.y - alsQuad(s.mitteY)) * faktor) + kMitte;
        const LupenBild bild = lupenBild(s);
        int gefunden = 0;
        for (std::size_t i = 0; i + 1 < bild.umriss.size(); ++i) {
            const LupenPunkt& e = bild.umriss[i];
            if (std::abs(e.x - kMitte) < kMitte && std::abs(e.y - kMitte) < kMitte) {
                ++gefunden;
                groesster = std::max(groesster, std::hypot(e.x - erwartetX, e.y - erwartetY) * geraetepixel);
            }
        }
        EXPECT_EQ(1, gefunden) << "one corner in the view at x3^" << stufe;
    }
    return groesster;
}

TEST(LupeTest, CornersStayWithinAFractionOfADevicePixelUpToTheLargestFactor)
{
    // The error grows by 3 with each factor of 3: the corners' offsets from the centre (a few
    // hundred pixels, magnified) carry a 64-bit significand. Up to the largest factor, at the
    // finest device pixels, it stays below a quarter of a device pixel; three factors further
    // it would reach a whole one.
    std::mt19937 zufall(20240601);
    for (int stufe = 10; stufe <= kLupeGroessteStufe; ++stufe) {
        EXPECT_LT(groessterFehler(stufe, kLupeGroessteDichte, 100, zufall), 0.25) << stufe;
    }
}

#endif

TEST(LupeTest, LupenZahlWritesThreeDecimalsWithAFullStop)
{
    const std::pair<double, const char*> faelle[] = {
        {0, "0.000"},       {-0.0, "0.000"},        {-0.0004, "0.000"},   {252, "252.000"},  {504, "504.000"},
        {-4, "-4.000"},     {0.0005, "0.000"},      {0.0015, "0.002"},    {1.25, "1.250"},   {-0.25, "-0.250"},
        {507.9996, "508.000"}, {123.4564999, "123.456"}, {-3.99951, "-4.000"}, {1e9, "1000000000.000"},
    };
    for (const auto& [wert, text] : faelle) {
        EXPECT_EQ(text, lupenZahl(wert)) << wert;
    }
}

TEST(LupeTest, LupenSvgDrawsTheViewsPolygonOnTheMaroonSquare)
{
    const std::string kopf = "viewBox=\"0 0 504 504\"";
    const std::string grund = "<rect x=\"0\" y=\"0\" width=\"504\" height=\"504\" fill=\"#800000\"/>";

    const std::string aussen = lupenSvg(sicht(20, 20, 2));
    EXPECT_NE(std::string::npos, aussen.find(kopf));
    EXPECT_NE(std::string::npos, aussen.find(grund));
    EXPECT_EQ(std::string::npos, aussen.find("<polygon"));

    const std::string innen = lupenSvg(sicht(252, 250, 8));
    EXPECT_NE(std::string::npos, innen.find("points=\"-4.000,-4.000 508.000,-4.000 508.000,508.000 -4.000,508.000\""));

    // Schritt 1 at the top corner, x3: the corner at the centre and the two edges leaving the
    // widened view at its bottom side (y = 508, x = 252 -+ 256 * 208 / 360).
    const std::string spitze = lupenSvg(sicht(252, 12, 1, LupenBildart::Schritt, 1));
    EXPECT_NE(std::string::npos, spitze.find("fill=\"#fffbf0\""));
    EXPECT_NE(std::string::npos, spitze.find("points=\"104.089,508.000 252.000,252.000 399.911,508.000\""))
        << spitze;
}

} // namespace
} // namespace zackenstern
