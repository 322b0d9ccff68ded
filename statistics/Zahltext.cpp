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

// The 18 significant digits of |v| > 0 and its decimal exponent E, with
// 10^(E-1) <= |v| < 10^E, so that |v| is close to 0.d1 d2 ... d18 * 10^E.
struct Ziffern {
    std::string ziffern;
    int exponent = 0;
};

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
    std::array<char, kStellen + 1> text{};
    std::snprintf(text.data(), text.size(), "%018llu",
                  static_cast<unsigned long long>(static_cast<std::uint64_t>(x)));
    return {std::string(text.data(), kStellen), exponent};
}

// Keeps the first r digits, rounding half up at the cut; a carry into a new leading digit
// leaves the single digit 1 and raises the exponent.
void schneiden(Ziffern& z, int r)
{
    const auto stelle = static_cast<std::size_t>(r);
    if (stelle >= z.ziffern.size()) {
        return;
    }
    const bool aufrunden = z.ziffern[stelle] >= '5';
    z.ziffern.resize(stelle);
    if (!aufrunden) {
        return;
    }
    for (auto it = z.ziffern.rbegin(); it != z.ziffern.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    z.ziffern = "1";
    ++z.exponent;
}

std::string festeForm(const Ziffern& z, int d, const Trennzeichen& t)
{
    const auto ziffer = [&](int i) {
        return i < static_cast<int>(z.ziffern.size()) ? z.ziffern[static_cast<std::size_t>(i)]
                                                       : '0';
    };
    std::string text;
    if (z.exponent <= 0) {
        text = "0";
    } else {
        for (int i = 0; i < z.exponent; ++i) {
            const int rest = z.exponent - i;
            text += ziffer(i);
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
            text += ziffer(erste + i);
        }
    }
    return text;
}

std::string exponentenForm(const Ziffern& z, const Trennzeichen& t)
{
    std::string text(1, z.ziffern.front());
    if (z.ziffern.size() > 1) {
        text += t.dezimal;
        text.append(z.ziffern, 1);
    }
    text += 'E';
    text += std::to_string(z.exponent - 1);
    return text;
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
        while (!z.ziffern.empty() && z.ziffern.back() == '0') {
            z.ziffern.pop_back();
        }
    }

    std::string text = (v < 0 && !z.ziffern.empty()) ? "-" : "";
    if (z.exponent <= p) {
        text += festeForm(z, d, trennzeichen);
    } else {
        text += exponentenForm(z, trennzeichen);
    }
    return text;
}

} // namespace zackenstern
