#include "statistics/Zahltext.h"

#include "statistics/Trennzeichen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace zackenstern {

namespace {

constexpr int kStellen = 18;

using extended_literals::operator""_ext;

// 10^0 .. 10^27 are exact in the 64-bit significand (5^27 < 2^64); looked up, since the
// figures' texts scale by them several times a step.
constexpr int kGroessteExakteZehnerpotenz = 27;

Extended zehnerpotenz(int k)
{
    static const std::array<Extended, kGroessteExakteZehnerpotenz + 1> exakt = [] {
        std::array<Extended, kGroessteExakteZehnerpotenz + 1> potenzen{};
        for (int i = 0; i <= kGroessteExakteZehnerpotenz; ++i) {
            potenzen[static_cast<std::size_t>(i)] = Extended::pow10(i);
        }
        return potenzen;
    }();
    if (k >= 0 && k <= kGroessteExakteZehnerpotenz) {
        return exakt[static_cast<std::size_t>(k)];
    }
    return Extended::pow10(k); // rounded once; only values far outside the figures come here
}

// a * 10^k for a > 0: a product with 10^k, or a quotient by 10^-k for k < 0, so that the
// result is rounded once wherever 10^|k| is exact.
Extended skaliert(Extended a, int k)
{
    if (k < 0) {
        return a / zehnerpotenz(-k);
    }
    // Subnormal values need a factor beyond the extended range: scale in two steps.
    constexpr int kGroessterEndlicherExponent = 4900;
    if (k > kGroessterEndlicherExponent) {
        return (a * zehnerpotenz(k - kGroessterEndlicherExponent)) * zehnerpotenz(kGroessterEndlicherExponent);
    }
    return a * zehnerpotenz(k);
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
Ziffern achtzehnZiffern(Extended betrag)
{
    constexpr Extended kUntergrenze = 1e17_ext;
    constexpr Extended kObergrenze = 1e18_ext;
    // The estimate is floor(log10) or one less: correct it once by the digits' range.
    int exponent = betrag.decimalExponentEstimate() + 1;
    Extended x = skaliert(betrag, kStellen - exponent);
    if (x >= kObergrenze) {
        ++exponent;
        x = skaliert(betrag, kStellen - exponent);
    } else if (x < kUntergrenze) {
        --exponent;
        x = skaliert(betrag, kStellen - exponent);
    }
    x = nearbyint(x);
    if (x >= kObergrenze) {
        x = kUntergrenze;
        ++exponent;
    }
    assert(x >= kUntergrenze && x < kObergrenze);
    Ziffern z;
    z.anzahl = kStellen;
    z.exponent = exponent;
    std::uint64_t ganz = x.toUint64();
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

std::string Zahltext(Extended v, int p, int d, const Trennzeichen& trennzeichen)
{
    assert(v.isFinite());
    p = std::clamp(p, 2, kStellen);
    d = std::clamp(d, 0, kStellen);

    Ziffern z;
    if (v != 0 && v.isFinite()) {
        z = achtzehnZiffern(abs(v));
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

std::string Rohzahl(Extended v, std::string_view dezimal)
{
    assert(v.isFinite());
    if (v == 0 || !v.isFinite()) {
        return "0";
    }
    Ziffern z = achtzehnZiffern(abs(v));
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
