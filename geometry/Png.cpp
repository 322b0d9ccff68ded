#include "geometry/Png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zackenstern {

namespace {

// CRC-32 of ISO 3309, which every PNG chunk ends with, by a table of the 256 byte values.
constexpr std::array<std::uint32_t, 256> kCrcTabelle = [] {
    std::array<std::uint32_t, 256> tabelle{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        tabelle[n] = c;
    }
    return tabelle;
}();

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) {
        c = kCrcTabelle[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Adler-32, which the zlib stream ends with. 5552 bytes is the most that can be summed before
// the sums must be reduced, so that they stay within 32 bits.
std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    while (!bytes.empty()) {
        const std::size_t stueck = std::min<std::size_t>(bytes.size(), 5552);
        for (const std::uint8_t x : bytes.first(stueck)) {
            a += x;
            b += a;
        }
        a %= 65521;
        b %= 65521;
        bytes = bytes.subspan(stueck);
    }
    return b << 16 | a;
}

void grossEndian(std::string& ziel, std::uint32_t wert)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        ziel.push_back(static_cast<char>((wert >> shift) & 0xFF));
    }
}

void chunk(std::string& datei, std::string_view typ, std::string_view daten)
{
    grossEndian(datei, static_cast<std::uint32_t>(daten.size()));
    const std::size_t anfang = datei.size();
    datei.append(typ);
    datei.append(daten);
    grossEndian(datei, crc32(std::string_view(datei).substr(anfang)));
}

// A filtered byte's weight for choosing the filter: its magnitude as a signed byte.
int betrag(int differenz)
{
    return std::abs(static_cast<int>(static_cast<std::int8_t>(static_cast<std::uint8_t>(differenz))));
}

// The rows, each after a byte that names its filter: Sub (1, the difference to the byte of the
// pixel to the left) or Up (2, to the byte above), whichever leaves the smaller sum of
// magnitudes, Up on a tie. On pictures of a few flat colours both leave mostly zeros; choosing
// among all five filters of PNG made the picture's files as small in all (smaller at 1x, larger
// at 4x) and slower to write.
std::vector<std::uint8_t> gefiltert(std::span<const std::uint32_t> pixels, int breite, int hoehe)
{
    const std::size_t zeile = 3 * static_cast<std::size_t>(breite);
    std::vector<std::uint8_t> ergebnis((zeile + 1) * static_cast<std::size_t>(hoehe));
    std::uint8_t* aus = ergebnis.data();
    // Three zero bytes before each row stand for the pixel left of its first.
    std::vector<std::uint8_t> oben(zeile + 3, 0);
    std::vector<std::uint8_t> jetzt(zeile + 3, 0);
    for (int y = 0; y < hoehe; ++y) {
        const std::uint32_t* reihe = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
        for (std::size_t x = 0; x < static_cast<std::size_t>(breite); ++x) {
            jetzt[3 + 3 * x] = static_cast<std::uint8_t>(reihe[x] >> 16);
            jetzt[4 + 3 * x] = static_cast<std::uint8_t>(reihe[x] >> 8);
            jetzt[5 + 3 * x] = static_cast<std::uint8_t>(reihe[x]);
        }
        long links = 0;
        long drueber = 0;
        for (std::size_t i = 3; i < zeile + 3; ++i) {
            links += betrag(jetzt[i] - jetzt[i - 3]);
            drueber += betrag(jetzt[i] - oben[i]);
        }
        const bool sub = links < drueber;
        *aus++ = sub ? 1 : 2;
        const std::uint8_t* bezug = sub ? jetzt.data() : oben.data() + 3;
        for (std::size_t i = 3; i < zeile + 3; ++i) {
            *aus++ = static_cast<std::uint8_t>(jetzt[i] - bezug[i - 3]);
        }
        std::swap(oben, jetzt);
    }
    return ergebnis;
}

// Deflate (RFC 1951).

constexpr int kKleinsteLaenge = 3;
constexpr int kGroessteLaenge = 258;
constexpr std::size_t kFenster = 32768;

constexpr std::array<std::uint16_t, 29> kLaengenBasis{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLaengenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kAbstandsBasis{1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                       33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kAbstandsExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the lengths of the code-length code are sent.
constexpr std::array<std::uint8_t, 19> kLaengenReihenfolge{16, 17, 18, 0,  8, 7,  9, 6,  10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};

// The code of the largest base <= wert.
template <std::size_t N>
std::size_t codeZu(const std::array<std::uint16_t, N>& basis, int wert)
{
    return static_cast<std::size_t>(std::upper_bound(basis.begin(), basis.end(), wert) - basis.begin()) - 1;
}

// A literal byte (abstand 0) or a copy of `wert` bytes from `abstand` bytes back.
struct Symbol {
    std::uint16_t wert;
    std::uint16_t abstand;
};

class Bits {
public:
    explicit Bits(std::string& ziel) : ziel_(ziel) {}

    // The `anzahl` <= 32 low bits of `wert`, the lowest first.
    void schreiben(std::uint32_t wert, int anzahl)
    {
        puffer_ |= static_cast<std::uint64_t>(wert) << gefuellt_;
        gefuellt_ += anzahl;
        while (gefuellt_ >= 8) {
            ziel_.push_back(static_cast<char>(puffer_ & 0xFF));
            puffer_ >>= 8;
            gefuellt_ -= 8;
        }
    }
    void bisZumByte()
    {
        if (gefuellt_ > 0) {
            schreiben(0, 8 - gefuellt_);
        }
    }

private:
    std::string& ziel_;
    std::uint64_t puffer_ = 0;
    int gefuellt_ = 0;
};

// A prefix code: each symbol's length in bits (0: unused) and its code with the bits reversed,
// as deflate sends a code's first bit first.
struct Code {
    std::vector<std::uint8_t> laengen;
    std::vector<std::uint16_t> bits;

    void senden(Bits& aus, std::size_t symbol) const { aus.schreiben(bits[symbol], laengen[symbol]); }
};

// Code lengths of a Huffman code for `haeufigkeit`, none longer than `grenze`. Ties are broken
// by the symbol's number, so the code is the same everywhere. Every code has two symbols at
// least, so that it is complete. While the code would be too long, the frequencies are halved
// (and so brought closer together) and it is made again.
Code huffman(std::vector<std::uint32_t> haeufigkeit, int grenze)
{
    const std::size_t n = haeufigkeit.size();
    std::size_t benutzt = 0;
    for (const std::uint32_t h : haeufigkeit) {
        benutzt += h > 0 ? 1 : 0;
    }
    for (std::size_t s = 0; s < n && benutzt < 2; ++s) {
        if (haeufigkeit[s] == 0) {
            haeufigkeit[s] = 1;
            ++benutzt;
        }
    }
    Code code{std::vector<std::uint8_t>(n, 0), std::vector<std::uint16_t>(n, 0)};
    std::vector<std::uint32_t> blaetter;
    std::vector<std::uint64_t> gewicht;
    std::vector<std::size_t> eltern;
    std::vector<int> tiefe;
    for (;;) {
        blaetter.clear();
        for (std::uint32_t s = 0; s < n; ++s) {
            if (haeufigkeit[s] > 0) {
                blaetter.push_back(s);
            }
        }
        std::sort(blaetter.begin(), blaetter.end(), [&](std::uint32_t a, std::uint32_t b) {
            return haeufigkeit[a] != haeufigkeit[b] ? haeufigkeit[a] < haeufigkeit[b] : a < b;
        });
        // Leaves 0 .. m - 1 in that order, inner nodes after them in the order they are made,
        // which is by weight too: the two lightest nodes are always at the front of either list.
        const std::size_t m = blaetter.size();
        gewicht.assign(2 * m - 1, 0);
        eltern.assign(2 * m - 1, 0);
        tiefe.assign(2 * m - 1, 0);
        for (std::size_t i = 0; i < m; ++i) {
            gewicht[i] = haeufigkeit[blaetter[i]];
        }
        std::size_t blatt = 0;
        std::size_t innen = m;
        const auto leichtester = [&](std::size_t neu) {
            const bool nimmBlatt = blatt < m && (innen >= neu || gewicht[blatt] <= gewicht[innen]);
            return nimmBlatt ? blatt++ : innen++;
        };
        for (std::size_t neu = m; neu < 2 * m - 1; ++neu) {
            const std::size_t a = leichtester(neu);
            const std::size_t b = leichtester(neu);
            gewicht[neu] = gewicht[a] + gewicht[b];
            eltern[a] = neu;
            eltern[b] = neu;
        }
        int laengste = 0;
        for (std::size_t k = 2 * m - 1; k-- > 0;) {
            tiefe[k] = k == 2 * m - 2 ? 0 : tiefe[eltern[k]] + 1;
            laengste = std::max(laengste, tiefe[k]);
        }
        if (laengste <= grenze) {
            for (std::size_t i = 0; i < m; ++i) {
                code.laengen[blaetter[i]] = static_cast<std::uint8_t>(tiefe[i]);
            }
            break;
        }
        for (std::uint32_t& h : haeufigkeit) {
            h = h == 0 ? 0 : (h + 1) / 2;
        }
    }
    // The canonical code for these lengths: shorter codes first, and within one length by
    // symbol (RFC 1951, 3.2.2).
    std::array<std::uint32_t, 16> jeLaenge{};
    for (const std::uint8_t l : code.laengen) {
        ++jeLaenge[l];
    }
    jeLaenge[0] = 0;
    std::array<std::uint32_t, 16> naechster{};
    std::uint32_t c = 0;
    for (std::size_t l = 1; l < 16; ++l) {
        c = (c + jeLaenge[l - 1]) << 1;
        naechster[l] = c;
    }
    for (std::size_t s = 0; s < n; ++s) {
        const int l = code.laengen[s];
        if (l > 0) {
            std::uint32_t wert = naechster[static_cast<std::size_t>(l)]++;
            std::uint32_t umgekehrt = 0;
            for (int k = 0; k < l; ++k, wert >>= 1) {
                umgekehrt = umgekehrt << 1 | (wert & 1);
            }
            code.bits[s] = static_cast<std::uint16_t>(umgekehrt);
        }
    }
    return code;
}

// One block with codes made for its symbols (BTYPE 2).
void block(Bits& aus, std::span<const Symbol> symbole, bool letzter)
{
    std::vector<std::uint32_t> literale(286, 0);
    std::vector<std::uint32_t> abstaende(30, 0);
    for (const Symbol& s : symbole) {
        if (s.abstand == 0) {
            ++literale[s.wert];
        } else {
            ++literale[257 + codeZu(kLaengenBasis, s.wert)];
            ++abstaende[codeZu(kAbstandsBasis, s.abstand)];
        }
    }
    ++literale[256]; // the end of the block
    const Code literalCode = huffman(literale, 15);
    const Code abstandsCode = huffman(abstaende, 15);

    // Both codes' lengths as one sequence, runs shortened by the repeat codes 16 (the last
    // length 3 to 6 times), 17 (3 to 10 zeros) and 18 (11 to 138 zeros).
    std::size_t hlit = 286;
    while (hlit > 257 && literalCode.laengen[hlit - 1] == 0) {
        --hlit;
    }
    std::size_t hdist = 30;
    while (hdist > 1 && abstandsCode.laengen[hdist - 1] == 0) {
        --hdist;
    }
    std::vector<std::uint8_t> laengen(literalCode.laengen.begin(),
                                      literalCode.laengen.begin() + static_cast<std::ptrdiff_t>(hlit));
    laengen.insert(laengen.end(), abstandsCode.laengen.begin(),
                   abstandsCode.laengen.begin() + static_cast<std::ptrdiff_t>(hdist));
    struct Lauf {
        std::uint8_t symbol;
        std::uint8_t extra;
    };
    std::vector<Lauf> laeufe;
    for (std::size_t i = 0; i < laengen.size();) {
        const std::uint8_t l = laengen[i];
        std::size_t r = 1;
        while (i + r < laengen.size() && laengen[i + r] == l) {
            ++r;
        }
        i += r;
        if (l == 0) {
            for (; r >= 11; r -= std::min<std::size_t>(r, 138)) {
                laeufe.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(r, 138) - 11)});
            }
            if (r >= 3) {
                laeufe.push_back({17, static_cast<std::uint8_t>(r - 3)});
                r = 0;
            }
        } else {
            laeufe.push_back({l, 0});
            --r;
            for (; r >= 3; r -= std::min<std::size_t>(r, 6)) {
                laeufe.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(r, 6) - 3)});
            }
        }
        for (; r > 0; --r) {
            laeufe.push_back({l, 0});
        }
    }
    std::vector<std::uint32_t> laufHaeufigkeit(19, 0);
    for (const Lauf& l : laeufe) {
        ++laufHaeufigkeit[l.symbol];
    }
    const Code laengenCode = huffman(laufHaeufigkeit, 7);
    std::size_t hclen = 19;
    while (hclen > 4 && laengenCode.laengen[kLaengenReihenfolge[hclen - 1]] == 0) {
        --hclen;
    }

    aus.schreiben(letzter ? 1 : 0, 1);
    aus.schreiben(2, 2);
    aus.schreiben(static_cast<std::uint32_t>(hlit - 257), 5);
    aus.schreiben(static_cast<std::uint32_t>(hdist - 1), 5);
    aus.schreiben(static_cast<std::uint32_t>(hclen - 4), 4);
    for (std::size_t i = 0; i < hclen; ++i) {
        aus.schreiben(laengenCode.laengen[kLaengenReihenfolge[i]], 3);
    }
    for (const Lauf& l : laeufe) {
        laengenCode.senden(aus, l.symbol);
        if (l.symbol >= 16) {
            aus.schreiben(l.extra, l.symbol == 16 ? 2 : l.symbol == 17 ? 3 : 7);
        }
    }
    for (const Symbol& s : symbole) {
        if (s.abstand == 0) {
            literalCode.senden(aus, s.wert);
            continue;
        }
        const std::size_t l = codeZu(kLaengenBasis, s.wert);
        literalCode.senden(aus, 257 + l);
        aus.schreiben(static_cast<std::uint32_t>(s.wert - kLaengenBasis[l]), kLaengenExtra[l]);
        const std::size_t d = codeZu(kAbstandsBasis, s.abstand);
        abstandsCode.senden(aus, d);
        aus.schreiben(static_cast<std::uint32_t>(s.abstand - kAbstandsBasis[d]), kAbstandsExtra[d]);
    }
    literalCode.senden(aus, 256);
}

// The zlib stream (RFC 1950) of `daten`. Matches are found greedily: at each position the
// longest of a run of the byte before it and of the positions with the same next three bytes
// (the latest 32 of them within the window); a match longer than 32 bytes enters only its first
// position into that list, which keeps long runs fast.
std::string zlib(std::span<const std::uint8_t> daten)
{
    constexpr std::size_t kHashGroesse = std::size_t{1} << 15;
    constexpr int kKette = 32;
    constexpr std::size_t kSymboleJeBlock = std::size_t{1} << 16;
    std::string strom{'\x78', '\x9C'};
    Bits aus(strom);
    std::vector<std::int64_t> kopf(kHashGroesse, -1);
    std::vector<std::int64_t> vorher(kFenster, -1);
    const std::size_t n = daten.size();
    const auto hash = [&](std::size_t p) {
        return (static_cast<std::size_t>(daten[p]) << 10 ^ static_cast<std::size_t>(daten[p + 1]) << 5 ^ daten[p + 2])
            & (kHashGroesse - 1);
    };
    const auto eintragen = [&](std::size_t p) {
        if (p + 2 < n) {
            const std::size_t h = hash(p);
            vorher[p & (kFenster - 1)] = kopf[h];
            kopf[h] = static_cast<std::int64_t>(p);
        }
    };
    std::vector<Symbol> symbole;
    symbole.reserve(kSymboleJeBlock);
    std::size_t pos = 0;
    while (pos < n) {
        const std::size_t grenze = std::min<std::size_t>(kGroessteLaenge, n - pos);
        std::size_t laenge = 0;
        std::size_t abstand = 0;
        if (grenze >= kKleinsteLaenge) {
            if (pos > 0) {
                while (laenge < grenze && daten[pos + laenge] == daten[pos - 1]) {
                    ++laenge;
                }
                abstand = 1;
            }
            std::int64_t kandidat = kopf[hash(pos)];
            for (int schritt = 0; schritt < kKette && laenge < grenze && kandidat >= 0
                 && pos - static_cast<std::size_t>(kandidat) <= kFenster;
                 ++schritt) {
                const std::size_t k = static_cast<std::size_t>(kandidat);
                if (daten[k + laenge] == daten[pos + laenge]) {
                    std::size_t l = 0;
                    while (l < grenze && daten[k + l] == daten[pos + l]) {
                        ++l;
                    }
                    if (l > laenge) {
                        laenge = l;
                        abstand = pos - k;
                    }
                }
                const std::int64_t weiter = vorher[k & (kFenster - 1)];
                kandidat = weiter < kandidat ? weiter : -1;
            }
        }
        if (laenge >= kKleinsteLaenge) {
            symbole.push_back({static_cast<std::uint16_t>(laenge), static_cast<std::uint16_t>(abstand)});
            for (std::size_t k = 0; k < (laenge > 32 ? 1 : laenge); ++k) {
                eintragen(pos + k);
            }
            pos += laenge;
        } else {
            symbole.push_back({daten[pos], 0});
            eintragen(pos);
            ++pos;
        }
        if (symbole.size() == kSymboleJeBlock) {
            block(aus, symbole, false);
            symbole.clear();
        }
    }
    block(aus, symbole, true);
    aus.bisZumByte();
    grossEndian(strom, adler32(daten));
    return strom;
}

} // namespace

std::string pngDatei(std::span<const std::uint32_t> pixels, int breite, int hoehe, std::uint32_t punkteJeMeter)
{
    std::string datei("\x89PNG\r\n\x1A\n", 8);
    std::string kopf;
    grossEndian(kopf, static_cast<std::uint32_t>(breite));
    grossEndian(kopf, static_cast<std::uint32_t>(hoehe));
    kopf += std::string_view("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filters, no interlace
    chunk(datei, "IHDR", kopf);
    std::string dichte;
    grossEndian(dichte, punkteJeMeter);
    grossEndian(dichte, punkteJeMeter);
    dichte.push_back('\x01'); // per metre
    chunk(datei, "pHYs", dichte);
    chunk(datei, "IDAT", zlib(gefiltert(pixels, breite, hoehe)));
    chunk(datei, "IEND", {});
    return datei;
}

} // namespace zackenstern
