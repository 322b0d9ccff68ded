#pragma once

#include "form/FormElements.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zackenstern {

class Verlauf;
struct Trennzeichen;

// The columns of the history: the step, then the six figures in the order of kWertLabels.
inline constexpr std::size_t kVerlaufSpalten = 1 + kWertLabels.size();
inline constexpr std::string_view kSchrittTitel = "Schritt";

// The rows a copy takes: the chosen rows `gewaehlt` (in any order, repeated or not) that a history
// of `anzahl` rows has, ascending and once each; every row when none of them is chosen.
std::vector<std::size_t> kopierteZeilen(std::vector<std::size_t> gewaehlt, std::size_t anzahl);

// The rows `zeilen` (ascending row indices, each below verlauf.size()) as the table shows them:
// a line of the column titles, then one line per row, fields separated by tabs, each line
// ending in '\n'. Spreadsheets paste it as cells.
std::string verlaufTabText(const Verlauf& verlauf, std::span<const std::size_t> zeilen);

// The same rows as an HTML table for spreadsheets and word processors: a header row of the
// column titles with their units, then the step and the six figures as plain numbers, exactly
// the fields of verlaufCsv under `trennzeichen`, so that a spreadsheet pastes numbers it can
// chart. Each line ends in '\n'.
std::string verlaufHtml(const Verlauf& verlauf, std::span<const std::size_t> zeilen, const Trennzeichen& trennzeichen);

// The whole history as a CSV file for spreadsheets (RFC 4180, UTF-8 with a byte-order mark so
// that Excel reads the umlauts): a header row, then one row per step with the step and the six
// figures as plain numbers in base units (Rohzahl, 18 significant digits), every line ending in
// CR LF. Under a decimal comma the fields are separated by ';' and the numbers use ','; under
// any other decimal separator by ',' with '.' -- as spreadsheets expect under those settings.
std::string verlaufCsv(const Verlauf& verlauf, const Trennzeichen& trennzeichen);

// `text` as one CSV field: enclosed in double quotes, with each quote doubled, when it holds
// `feldtrenner`, a quote, CR or LF; otherwise as it is.
std::string csvFeld(std::string_view text, char feldtrenner);

} // namespace zackenstern
