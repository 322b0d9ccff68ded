/*
 * Makes outside text fit to echo on a terminal. gezeigterText walks the text one character at a
 * time. erstesZeichen decodes each character as strict UTF-8, or reports length 0 when it is
 * malformed. wirktAufDasTerminal picks the decoded characters that must be escaped, and
 * hexAnhaengen writes their raw bytes as \xHH.
 */
#include "form/Meldungstext.h"

#include <cstdint>

namespace zackenstern {

namespace {

struct Zeichen {
    std::size_t laenge = 0; // in bytes; 0 where `text` does not start with well-formed UTF-8
    char32_t wert = 0;
};

// The Unicode character at the start of non-empty `text`.
Zeichen erstesZeichen(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    Zeichen z;
    if (lead < 0x80) {
        return {1, lead};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        z = {2, lead & 0x1Fu};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        z = {3, lead & 0x0Fu};
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        z = {4, lead & 0x07u};
    } else {
        return {};
    }
    if (text.size() < z.laenge) {
        return {};
    }
    for (std::size_t i = 1; i < z.laenge; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {};
        }
        // Each continuation byte adds six bits: é as C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        z.wert = (z.wert << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and values beyond Unicode are not well-formed.
    constexpr char32_t kKleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    if (z.wert < kKleinster[z.laenge] || (z.wert >= 0xD800 && z.wert <= 0xDFFF) || z.wert > 0x10FFFF) {
        return {};
    }
    return z;
}

bool wirktAufDasTerminal(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void hexAnhaengen(std::string& out, std::string_view bytes)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    for (const char b : bytes) {
        const auto c = static_cast<std::uint8_t>(b);
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0x0Fu];
    }
}

} // namespace

std::string gezeigterText(std::string_view text)
{
    std::string out;
    for (std::size_t zeichen = 0; !text.empty(); ++zeichen) {
        // The limit is checked before decoding, so "..." is added only when characters remain
        // after the limit is reached.
        if (zeichen == kLaengsterGezeigterText) {
            out += "...";
            break;
        }
        const Zeichen z = erstesZeichen(text);
        // A malformed sequence is escaped one byte at a time, so decoding tries again from the
        // very next byte.
        const std::size_t laenge = z.laenge == 0 ? 1 : z.laenge;
        if (z.laenge == 0 || wirktAufDasTerminal(z.wert)) {
            hexAnhaengen(out, text.substr(0, laenge));
        } else if (z.wert == U'\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(0, laenge));
        }
        text.remove_prefix(laenge);
    }
    return out;
}

} // namespace zackenstern
