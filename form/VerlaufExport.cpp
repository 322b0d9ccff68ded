/*
 * Turns the history's rows into text for the clipboard and for a file. kopierteZeilen picks the
 * rows a copy takes, and verlaufTabText writes them with the texts the table shows. verlaufHtml
 * and verlaufCsv write the step and figures as plain numbers through kopfzeile and zahlenzeile.
 * rohDezimal picks the decimal mark of those numbers, and csvFeld quotes each CSV field where it
 * needs it.
 */
#include "form/VerlaufExport.h"

#include "statistics/Trennzeichen.h"
#include "statistics/Verlauf.h"
#include "statistics/Zahltext.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace zackenstern {

namespace {

// Escapes only the three characters that would start markup or an entity inside a cell; every
// other byte, UTF-8 included, passes through unchanged.
std::string htmlText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

using Felder = std::array<std::string, kVerlaufSpalten>;

// The column titles of the plain numbers: the step, then each figure's title with its unit in
// brackets ("Gesamt-Fläche (m²)").
Felder kopfzeile()
{
    Felder felder{std::string(kSchrittTitel)};
    for (std::size_t i = 0; i < kWertLabels.size(); ++i) {
        const WertLabelEintrag& wert = kWertLabels[i];
        felder[i + 1] = wert.titel();
        if (!wert.einheit.empty()) {
            felder[i + 1] += " (" + std::string(wert.einheit) + ')';
        }
    }
    return felder;
}

// The decimal mark of the plain numbers: a comma under a decimal comma, a full stop under any
// other decimal separator, as spreadsheets read them under those settings.
std::string_view rohDezimal(const Trennzeichen& trennzeichen)
{
    return trennzeichen.dezimal == "," ? "," : ".";
}

// Row `i` of the history as plain numbers in base units (Rohzahl) with the decimal mark `dezimal`.
Felder zahlenzeile(const Verlauf& verlauf, std::size_t i, std::string_view dezimal)
{
    const Kennwerte& werte = verlauf.zeilen()[i].werte;
    Felder felder{std::to_string(i)};
    for (std::size_t k = 0; k < kWertLabels.size(); ++k) {
        felder[k + 1] = Rohzahl(kWertLabels[k].wert(werte), dezimal);
    }
    return felder;
}

} // namespace

std::vector<std::size_t> kopierteZeilen(std::vector<std::size_t> gewaehlt, std::size_t anzahl)
{
    // Out-of-range rows go first, so a choice of only such rows counts as none; sorting must
    // precede std::unique, which drops only adjacent repeats. Example: {3, 1, 3, 9} with anzahl 5
    // gives {1, 3}; {9} gives {0, 1, 2, 3, 4}.
    std::erase_if(gewaehlt, [anzahl](std::size_t zeile) { return zeile >= anzahl; });
    std::sort(gewaehlt.begin(), gewaehlt.end());
    gewaehlt.erase(std::unique(gewaehlt.begin(), gewaehlt.end()), gewaehlt.end());
    if (gewaehlt.empty()) {
        gewaehlt.resize(anzahl);
        std::iota(gewaehlt.begin(), gewaehlt.end(), std::size_t{0});
    }
    return gewaehlt;
}

std::string verlaufTabText(const Verlauf& verlauf, std::span<const std::size_t> zeilen)
{
    std::string text(kSchrittTitel);
    for (const WertLabelEintrag& wert : kWertLabels) {
        text += '\t';
        text += wert.titel();
    }
    text += '\n';
    for (const std::size_t i : zeilen) {
        const VerlaufZeile& zeile = verlauf.zeilen()[i];
        text += std::to_string(i);
        for (const WertLabelEintrag& wert : kWertLabels) {
            text += '\t';
            // The member pointer picks the row's display text, so the figures keep the table's
            // formatting rather than Rohzahl's.
            text += zeile.texte.*wert.text;
        }
        text += '\n';
    }
    return text;
}

std::string verlaufHtml(const Verlauf& verlauf, std::span<const std::size_t> zeilen, const Trennzeichen& trennzeichen)
{
    // One row with each field escaped, in the cell tag given: th for the header, td for the
    // numbers.
    const auto zeile = [](const std::string& zelle, const Felder& felder) {
        std::string html = "<tr>";
        for (const std::string& feld : felder) {
            html += "<" + zelle + ">" + htmlText(feld) + "</" + zelle + ">";
        }
        return html + "</tr>\n";
    };
    std::string html = "<meta charset=\"utf-8\"><table>\n" + zeile("th", kopfzeile());
    const std::string_view dezimal = rohDezimal(trennzeichen);
    for (const std::size_t i : zeilen) {
        html += zeile("td", zahlenzeile(verlauf, i, dezimal));
    }
    html += "</table>\n";
    return html;
}

std::string verlaufCsv(const Verlauf& verlauf, const Trennzeichen& trennzeichen)
{
    // Taken from the same test as the decimal mark, so the field separator never equals the mark
    // inside a number.
    const char feldtrenner = rohDezimal(trennzeichen) == "," ? ';' : ',';
    const auto zeile = [feldtrenner](const Felder& felder) {
        std::string csv = csvFeld(felder[0], feldtrenner);
        for (std::size_t i = 1; i < felder.size(); ++i) {
            csv += feldtrenner;
            csv += csvFeld(felder[i], feldtrenner);
        }
        return csv + "\r\n";
    };
    std::string csv = "\xEF\xBB\xBF"; // the byte-order mark
    csv += zeile(kopfzeile());
    const std::string_view dezimal = rohDezimal(trennzeichen);
    // Unlike the copies, the file takes every row, steps 0 to verlauf.size() - 1.
    for (std::size_t i = 0; i < verlauf.size(); ++i) {
        csv += zeile(zahlenzeile(verlauf, i, dezimal));
    }
    return csv;
}

std::string csvFeld(std::string_view text, char feldtrenner)
{
    // A text with none of the four characters is returned unchanged; otherwise each quote is
    // written twice and the whole is wrapped in quotes, so x"y becomes "x""y".
    if (text.find_first_of(std::string{feldtrenner, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"') {
            feld += '"';
        }
        feld += c;
    }
    feld += '"';
    return feld;
}

} // namespace zackenstern
