/*
 * Tests the export of the history table in four forms: CSV text, a row choice for copying,
 * tab-separated text and an HTML table. Each test builds a form with `Engine` for some number of
 * steps and reads its `Verlauf`. The CSV checks also read every number back with the C library.
 * The HTML test takes the CSV as its reference: each table cell must equal the matching CSV field
 * under the same separators.
 */
#include "form/VerlaufExport.h"

#include "statistics/Verlauf.h"
#include "statistics/Zahltext.h"
#include "tests/X87.h"
#include "tests/form/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

using extended_literals::operator""_ext;

// The tests run on x86-64, where long double is the x87 format.
static_assert(testing::kLongDoubleIsX87);
using testing::fromLongDouble;

using testing::Engine;

// Splits on every occurrence of the separator and keeps empty parts. Text ending in the separator
// therefore gives a last empty part, e.g. "a\r\n" split on "\r\n" gives {"a", ""}.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The search resumes just past the separator found, so separators never overlap.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The CSV reads back, under either kind of separators, as the figures to 18 significant
// digits: each number parses to within rounding of the figure and writes back the same.
TEST(VerlaufCsv, ReadsBackAsTheFiguresToEighteenDigits)
{
    struct Case {
        Trennzeichen trennzeichen;
        std::string feld;
        char dezimal;
    };
    // Each case gives separators, the field separator and the decimal mark the CSV is expected to
    // use. A decimal comma pairs with ';'. The third case, whose decimal separator is neither a
    // comma nor a full stop, expects a full stop and ',' fields.
    const Case cases[] = {{{".", ","}, ";", ','}, {{",", "."}, ",", '.'}, {{"", "\u066B"}, ",", '.'}};
    const Engine engine(Kennzahlen::kLetzterSchritt);
    const Verlauf& verlauf = engine.form.verlauf();
    for (const Case& c : cases) {
        SCOPED_TRACE("decimal separator " + c.trennzeichen.dezimal);
        const std::string csv = verlaufCsv(verlauf, c.trennzeichen);
        // The CSV starts with the UTF-8 byte order mark.
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        std::vector<std::string> lines = split(csv.substr(3), "\r\n");
        ASSERT_EQ(lines.back(), ""); // the last line ends in CR LF too
        lines.pop_back();
        // One header line, then one line per history row.
        ASSERT_EQ(lines.size(), 1 + Verlauf::kZeilen);
        EXPECT_EQ(split(lines[0], c.feld),
                  (std::vector<std::string>{"Schritt", "neue Dreiecke", "Dreiecke insgesamt", "neue Fläche (m²)",
                                            "Gesamt-Fläche (m²)", "neuer Umfang (m)", "Gesamt-Umfang (m)"}));
        for (std::size_t row = 0; row < verlauf.size(); ++row) {
            const std::vector<std::string> fields = split(lines[row + 1], c.feld);
            ASSERT_EQ(fields.size(), kVerlaufSpalten) << lines[row + 1];
            EXPECT_EQ(fields[0], std::to_string(row));
            const Kennwerte& werte = verlauf.zeilen()[row].werte;
            for (std::size_t i = 0; i < kWertLabels.size(); ++i) {
                std::string number = fields[i + 1];
                // A number may hold only the expected decimal mark, never the other kind.
                ASSERT_EQ(number.find(c.dezimal == ',' ? '.' : ','), std::string::npos) << number;
                // strtold in the C locale reads only a full stop, so a decimal comma becomes one.
                for (char& ch : number) {
                    ch = ch == ',' ? '.' : ch;
                }
                // Read back by the C library, correctly rounded to the x87 format of this
                // test's processor.
                char* end = nullptr;
                const Extended read = fromLongDouble(std::strtold(number.c_str(), &end));
                ASSERT_EQ(*end, '\0') << number;
                const Extended value = kWertLabels[i].wert(werte);
                // A relative bound of 10^-17 is what 18 significant digits allow.
                EXPECT_LE(abs(read - value), 1e-17_ext * abs(value)) << "step " << row << ": " << number;
                // The field must be exactly what Rohzahl writes for the value read back, so the
                // digits round-trip.
                EXPECT_EQ(Rohzahl(read, "."), number);
            }
        }
        // lines[2] is step 1: one triangle with perimeter 3, so side 1 and area sqrt(3)/4 ≈
        // 0.4330127.
        EXPECT_EQ(lines[2], c.feld == ";" ? "1;1;1;0,433012701892219323;0,433012701892219323;3;3"
                                          : "1,1,1,0.433012701892219323,0.433012701892219323,3,3");
    }
}

TEST(VerlaufCsv, QuotesAFieldOnlyWhenItMust)
{
    struct Row {
        const char* text;
        char feldtrenner;
        const char* feld;
    };
    // A field is quoted only if it holds the field separator, a quote or a line break; inner
    // quotes are doubled. "0,5" stays bare under ';' but is quoted under ','.
    const Row rows[] = {
        {"Gesamt-Fläche (m²)", ';', "Gesamt-Fläche (m²)"},
        {"0,5", ';', "0,5"},
        {"0,5", ',', "\"0,5\""},
        {"sagt \"ja\"", ';', "\"sagt \"\"ja\"\"\""},
        {"zwei\r\nZeilen", ';', "\"zwei\r\nZeilen\""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(csvFeld(row.text, row.feldtrenner), row.feld) << row.text;
    }
}

// A copy takes the chosen rows the history has, in order and once each; without a choice, all.
TEST(VerlaufKopie, TakesTheChosenRowsOrAll)
{
    struct Case {
        std::vector<std::size_t> gewaehlt;
        std::vector<std::size_t> kopiert;
    };
    // With 4 rows, duplicates go, the order becomes ascending and indices of 4 or more are
    // dropped. When no valid index is left, as with {4}, all rows are taken.
    const Case cases[] = {
        {{}, {0, 1, 2, 3}},
        {{3, 1}, {1, 3}},
        {{2, 2, 0, 2}, {0, 2}},
        {{1, 4, 9}, {1}},
        {{4}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kopierteZeilen(c.gewaehlt, 4), c.kopiert) << ::testing::PrintToString(c.gewaehlt);
    }
}

// Copied rows read as the table shows them, with a header line.
TEST(VerlaufTabText, GivesTheChosenRowsAsShownUnderAHeaderLine)
{
    const Engine engine(3);
    const std::vector<std::size_t> rows{1, 3};
    // Unlike the CSV, the text uses a decimal comma with units in the cells and none in the
    // header. Areas get 15 decimals, new perimeter 2 and total perimeter 3. Step 3 adds 12
    // triangles, 1 + 3 + 12 = 16 in all.
    EXPECT_EQ(verlaufTabText(engine.form.verlauf(), rows),
              "Schritt\tneue Dreiecke\tDreiecke insgesamt\tneue Fläche\tGesamt-Fläche\tneuer Umfang\tGesamt-Umfang\n"
              "1\t1\t1\t0,433012701892219 m²\t0,433012701892219 m²\t3,00 m\t3,000 m\n"
              "3\t12\t16\t0,064150029909958 m²\t0,641500299099584 m²\t1,33 m\t5,333 m\n");
}

// The HTML table of the copied rows holds plain numbers for a spreadsheet to chart: its cells
// are the CSV's fields of those rows, under every kind of separators, with the units in the
// header row.
TEST(VerlaufHtml, HoldsTheCsvFieldsOfTheChosenRows)
{
    const Engine engine(40);
    const Verlauf& verlauf = engine.form.verlauf();
    const std::vector<std::size_t> rows{0, 1, 3, 27, 40};
    // Strips "<tr><th>" (8 characters) and "</th></tr>" (10 characters) and splits on the seams
    // between cells.
    const auto cells = [](const std::string& line, const std::string& cell) {
        std::vector<std::string> texts = split(line, "</" + cell + "><" + cell + ">");
        EXPECT_EQ(texts.front().substr(0, 8), "<tr><" + cell + ">") << line;
        EXPECT_EQ(texts.back().substr(texts.back().size() - 10), "</" + cell + "></tr>") << line;
        texts.front().erase(0, 8);
        texts.back().erase(texts.back().size() - 10);
        return texts;
    };
    // The third set puts markup characters in the separators; the cells must still equal the CSV
    // fields.
    for (const Trennzeichen& trennzeichen : {Trennzeichen{".", ","}, Trennzeichen{",", "."}, Trennzeichen{"<", "&"}}) {
        SCOPED_TRACE("decimal separator " + trennzeichen.dezimal);
        // The field separator follows the decimal mark, as in the CSV test.
        const std::string feld = trennzeichen.dezimal == "," ? ";" : ",";
        const std::vector<std::string> csv = split(verlaufCsv(verlauf, trennzeichen).substr(3), "\r\n");
        std::vector<std::string> html = split(verlaufHtml(verlauf, rows, trennzeichen), "\n");
        // Lines: opening tags, header row, one line per chosen row, "</table>", then the empty
        // part after the final newline.
        ASSERT_EQ(html.size(), rows.size() + 4) << html.front();
        EXPECT_EQ(html[0], "<meta charset=\"utf-8\"><table>");
        EXPECT_EQ(cells(html[1], "th"), split(csv[0], feld));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // csv[0] is the header, so history row n sits at csv[n + 1].
            EXPECT_EQ(cells(html[r + 2], "td"), split(csv[rows[r] + 1], feld)) << "row " << rows[r];
        }
        EXPECT_EQ(html[rows.size() + 2], "</table>");
        EXPECT_EQ(html.back(), "");
    }
    // Under German separators, the full header row and the step-1 row must appear verbatim.
    const std::string deutsch = verlaufHtml(verlauf, rows, Trennzeichen{".", ","});
    EXPECT_NE(deutsch.find("<tr><th>Schritt</th><th>neue Dreiecke</th><th>Dreiecke insgesamt</th>"
                           "<th>neue Fläche (m²)</th><th>Gesamt-Fläche (m²)</th><th>neuer Umfang (m)</th>"
                           "<th>Gesamt-Umfang (m)</th></tr>"),
              std::string::npos)
        << deutsch;
    EXPECT_NE(deutsch.find("<tr><td>1</td><td>1</td><td>1</td><td>0,433012701892219323</td>"
                           "<td>0,433012701892219323</td><td>3</td><td>3</td></tr>"),
              std::string::npos)
        << deutsch;
}

} // namespace
} // namespace zackenstern
