#include "statistics/Zahltext.h"

#include "statistics/Trennzeichen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zackenstern {

namespace {

constexpr int kStellen = 18;

// 10^0 .. 10^27: 5^27 < 2^64, so each of them is exact in the 64-bit significand.
constexpr int kGroessteExakteZehnerpotenz = 27;
constexpr std::array<long double, kGroessteExakteZehnerpotenz + 1> kZehnerpotenzen = [] {
    std::array<long double, kGroessteExakteZehnerpotenz + 1> potenzen{};
    long double p = 1.0L;
    for (auto& eintrag : potenzen) {
        eintrag = p;
        p *= 10.0L;
    }
    return potenzen;
}();

// 10^k for k > 27, rounded once to the nearest extended value (glibc's strtold is correctly
// rounded). Only values far outside the program's figures come here.
long double gerundeteZehnerpotenz(int k)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "1e%d", k);
    return std::strtold(text.data(), nullptr);
}

// a * 10^k for a > 0, with a single rounding wherever 10^|k| is exact.
long double skaliert(long double a, int k)
{
    if (k >= 0 && k <= kGroessteExakteZehnerpotenz) {
        return a * kZehnerpotenzen[static_cast<std::size_t>(k)];
    }
    if (k < 0 && -k <= kGroessteExakteZehnerpotenz) {
        return a / kZehnerpotenzen[static_cast<std::size_t>(-k)];
    }
    if (k < 0) {
        return a / gerundeteZehnerpotenz(-k);
    }
    // Subnormal values need a factor beyond the extended range: scale in two steps.
    constexpr int kGroessterEndlicherExponent = 4900;
    if (k > kGroessterEndlicherExponent) {
        return (a * gerundeteZehnerpotenz(k - kGroessterEndlicherExponent))
            * gerundeteZehnerpotenz(kGroessterEndlicherExponent);
    }
    return a * gerundeteZehnerpotenz(k);
}

// The significant digits of |v| > 0, at most 18, and its decimal exponent E, so that |v| is
// close to 0.d1 d2 ... * 10^E.
struct Ziffern {
    std::array<char, kStellen> ziffern{};
    int anzahl = 0;
    int exponent = 0;

    char ziffer(int i) const { return i < anzahl ? ziffern[static_cast<std::size_t>(i)] : '0'; }
};

// All 18 digits, with 10^(E-1) <= |v| < 10^E.
Ziffern achtzehnZiffern(long double betrag)
{
    constexpr long double kUntergrenze = 1e17L;
    constexpr long double kObergrenze = 1e18L;
    int exponent = static_cast<int>(std::floor(std::log10(betrag))) + 1;
    long double x = skaliert(betrag, kStellen - exponent);
    // log10 may be off by one next to a power of ten.
    if (x >= kObergrenze) {
        ++exponent;
        x = skaliert(betrag, kStellen - exponent);
    } else if (x < kUntergrenze) {
        --exponent;
        x = skaliert(betrag, kStellen - exponent);
    }
    x = std::nearbyint(x);
    if (x >= kObergrenze) {
        x = kUntergrenze;
        ++exponent;
    }
    assert(x >= kUntergrenze && x < kObergrenze);
    Ziffern z;
    z.anzahl = kStellen;
    z.exponent = exponent;
    auto ganz = static_cast<std::uint64_t>(x);
    for (auto it = z.ziffern.rbegin(); it != z.ziffern.rend(); ++it) {
        *it = static_cast<char>('0' + ganz % 10);
        ganz /= 10;
    }
    return z;
}

// Keeps the first r digits, rounding half up at the cut; a carry into a new leading digit
// leaves the single digit 1 and raises the exponent.
void schneiden(Ziffern& z, int r)
{
    if (r >= z.anzahl) {
        return;
    }
    const bool aufrunden = z.ziffern[static_cast<std::size_t>(r)] >= '5';
    z.anzahl = r;
    if (!aufrunden) {
        return;
    }
    for (int i = r - 1; i >= 0; --i) {
        char& ziffer = z.ziffern[static_cast<std::size_t>(i)];
        if (ziffer != '9') {
            ++ziffer;
            return;
        }
        ziffer = '0';
    }
    z.ziffern[0] = '1';
    z.anzahl = 1;
    ++z.exponent;
}

void festeForm(std::string& text, const Ziffern& z, int d, const Trennzeichen& t)
{
    if (z.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < z.exponent; ++i) {
            const int rest = z.exponent - i;
            text += z.ziffer(i);
            if (rest > 1 && (rest - 1) % 3 == 0) {
                text += t.tausender;
            }
        }
    }
    if (d > 0) {
        text += t.dezimal;
        const int nullen = z.exponent < 0 ? std::min(-z.exponent, d) : 0;
        text.append(static_cast<std::size_t>(nullen), '0');
        const int erste = std::max(z.exponent, 0);
        for (int i = 0; i < d - nullen; ++i) {
            text += z.ziffer(erste + i);
        }
    }
}

void exponentenForm(std::string& text, const Ziffern& z, const Trennzeichen& t)
{
    text += z.ziffern[0];
    if (z.anzahl > 1) {
        text += t.dezimal;
        text.append(z.ziffern.data() + 1, static_cast<std::size_t>(z.anzahl - 1));
    }
    text += 'E';
    text += std::to_string(z.exponent - 1);
}

void ziffernAnhaengen(std::string& text, const Ziffern& z, int von)
{
    for (int i = von; i < z.anzahl; ++i) {
        text += z.ziffern[static_cast<std::size_t>(i)];
    }
}

} // namespace

std::string Zahltext(long double v, int p, int d, const Trennzeichen& trennzeichen)
{
    assert(std::isfinite(v));
    p = std::clamp(p, 2, kStellen);
    d = std::clamp(d, 0, kStellen);

    Ziffern z;
    if (v != 0 && std::isfinite(v)) {
        z = achtzehnZiffern(std::fabs(v));
        const int r = z.exponent + d;
        if (r < 0) {
            z = {};
        } else {
            schneiden(z, std::min(r, p));
        }
        while (z.anzahl > 0 && z.ziffern[static_cast<std::size_t>(z.anzahl - 1)] == '0') {
            --z.anzahl;
        }
    }

    std::string text;
    text.reserve(48);
    if (v < 0 && z.anzahl > 0) {
        text += '-';
    }
    if (z.exponent <= p) {
        festeForm(text, z, d, trennzeichen);
    } else {
        exponentenForm(text, z, trennzeichen);
    }
    return text;
}

std::string Rohzahl(long double v, std::string_view dezimal)
{
    assert(std::isfinite(v));
    if (v == 0 || !std::isfinite(v)) {
        return "0";
    }
    Ziffern z = achtzehnZiffern(std::fabs(v));
    while (z.anzahl > 1 && z.ziffern[static_cast<std::size_t>(z.anzahl - 1)] == '0') {
        --z.anzahl;
    }

    std::string text;
    text.reserve(32);
    if (v < 0) {
        text += '-';
    }
    // The exponent of the scientific form d.ddd * 10^x; the bounds are those of C's %g.
    const int x = z.exponent - 1;
    if (x >= -4 && x < kStellen) {
        if (z.exponent <= 0) {
            text += '0';
            text += dezimal;
            text.append(static_cast<std::size_t>(-z.exponent), '0');
            ziffernAnhaengen(text, z, 0);
        } else {
            for (int i = 0; i < z.exponent; ++i) {
                text += z.ziffer(i);
            }
            if (z.anzahl > z.exponent) {
                text += dezimal;
                ziffernAnhaengen(text, z, z.exponent);
            }
        }
        return text;
    }
    text += z.ziffern[0];
    if (z.anzahl > 1) {
        text += dezimal;
        ziffernAnhaengen(text, z, 1);
    }
    text += 'E';
    text += x < 0 ? '-' : '+';
    text += std::to_string(x < 0 ? -x : x);
    return text;
}

} // namespace zackenstern
