#pragma once

#include "statistics/Trennzeichen.h"

#include <optional>
#include <string>

namespace zackenstern {

// The user's raw number settings, as UTF-8 texts; std::nullopt where a setting could not be read.
struct RohTrennzeichen {
    std::optional<std::string> tausender;
    std::optional<std::string> dezimal;
};

// Reads the thousands and decimal separator of the user's LC_NUMERIC settings from the
// environment (LC_ALL, then LC_NUMERIC, then LANG) through the C library, without changing the
// process's own locale. Texts of a locale in another character set are converted to UTF-8.
RohTrennzeichen leseRohTrennzeichen();

// The separators the number texts use under the user's current settings.
Trennzeichen leseBenutzerTrennzeichen();

} // namespace zackenstern
