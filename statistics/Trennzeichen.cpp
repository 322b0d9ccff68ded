/*
 * Checks that a separator setting is one well-formed UTF-8 character and otherwise falls back to
 * the defaults of Trennzeichen. istEinZeichen reads the sequence length from the lead byte,
 * requires the text to be exactly that long, folds in the continuation bits, then checks the
 * value's range. trennzeichen applies this to one setting; trennzeichenAusEinstellungen takes its
 * defaults from a default-constructed Trennzeichen.
 */
#include "statistics/Trennzeichen.h"

#include <cstdint>

namespace zackenstern {

bool istEinZeichen(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t laenge = 0;
    std::uint32_t codepoint = 0;
    if (lead < 0x80) {
        laenge = 1;
        codepoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        laenge = 2;
        codepoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        laenge = 3;
        codepoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        laenge = 4;
        codepoint = lead & 0x07u;
    } else {
        return false;
    }
    // A mismatch means several characters or a cut-off sequence: for "ab" the lead 'a' gives
    // length 1 but the size is 2, so false.
    if (text.size() != laenge) {
        return false;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return false;
        }
        codepoint = (codepoint << 6) | (byte(i) & 0x3Fu);
    }
    // Reject overlong forms, UTF-16 surrogates and values beyond Unicode.
    constexpr std::uint32_t kKleinsterWert[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example C0 80 decodes to 0, below the minimum 0x80 for two bytes, so it is rejected.
    return codepoint >= kKleinsterWert[laenge] && codepoint <= 0x10FFFF
        && !(codepoint >= 0xD800 && codepoint <= 0xDFFF);
}

namespace {

std::string trennzeichen(std::optional<std::string_view> einstellung, std::string_view vorgabe)
{
    if (!einstellung) {
        return std::string(vorgabe);
    }
    // Empty is accepted here because istEinZeichen returns false on empty, which would otherwise
    // give the default.
    if (einstellung->empty() || istEinZeichen(*einstellung)) {
        return std::string(*einstellung);
    }
    return std::string(vorgabe);
}

} // namespace

Trennzeichen trennzeichenAusEinstellungen(std::optional<std::string_view> tausender,
                                          std::optional<std::string_view> dezimal)
{
    const Trennzeichen vorgabe;
    return {trennzeichen(tausender, vorgabe.tausender), trennzeichen(dezimal, vorgabe.dezimal)};
}

} // namespace zackenstern
