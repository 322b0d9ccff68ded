#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zackenstern {

// The thousands and decimal separator of the number texts. Each is empty (the separator is
// left out) or exactly one Unicode character in UTF-8.
struct Trennzeichen {
    std::string tausender = ",";
    std::string dezimal = ".";

    friend bool operator==(const Trennzeichen&, const Trennzeichen&) = default;
};

// True when `text` is exactly one Unicode scalar value in well-formed UTF-8.
bool istEinZeichen(std::string_view text);

// Maps the user's raw settings to separators. `std::nullopt` stands for a setting that could not
// be read. A setting of one character is used as it is, an empty one leaves the separator out,
// and one that could not be read or is longer gives the default (comma for thousands, full stop
// for decimals).
Trennzeichen trennzeichenAusEinstellungen(std::optional<std::string_view> tausender,
                                          std::optional<std::string_view> dezimal);

} // namespace zackenstern
