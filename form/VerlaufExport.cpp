#include "form/VerlaufExport.h"

#include "statistics/Trennzeichen.h"
#include "statistics/Verlauf.h"
#include "statistics/Zahltext.h"

#include <string>

namespace zackenstern {

namespace {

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

} // namespace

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
            text += zeile.texte.*wert.text;
        }
        text += '\n';
    }
    return text;
}

std::string verlaufHtml(const Verlauf& verlauf, std::span<const std::size_t> zeilen)
{
    std::string html = "<meta charset=\"utf-8\"><table>\n<tr><th>" + htmlText(kSchrittTitel) + "</th>";
    for (const WertLabelEintrag& wert : kWertLabels) {
        html += "<th>" + htmlText(wert.titel()) + "</th>";
    }
    html += "</tr>\n";
    for (const std::size_t i : zeilen) {
        const VerlaufZeile& zeile = verlauf.zeilen()[i];
        html += "<tr><td>" + std::to_string(i) + "</td>";
        for (const WertLabelEintrag& wert : kWertLabels) {
            html += "<td>" + htmlText(zeile.texte.*wert.text) + "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}

std::string verlaufCsv(const Verlauf& verlauf, const Trennzeichen& trennzeichen)
{
    const bool dezimalkomma = trennzeichen.dezimal == ",";
    const char feldtrenner = dezimalkomma ? ';' : ',';
    const std::string_view dezimal = dezimalkomma ? "," : ".";

    std::string csv = "\xEF\xBB\xBF"; // the byte-order mark
    csv += csvFeld(kSchrittTitel, feldtrenner);
    for (const WertLabelEintrag& wert : kWertLabels) {
        std::string titel(wert.titel());
        if (!wert.einheit.empty()) {
            titel += " (" + std::string(wert.einheit) + ')';
        }
        csv += feldtrenner;
        csv += csvFeld(titel, feldtrenner);
    }
    csv += "\r\n";
    for (std::size_t i = 0; i < verlauf.size(); ++i) {
        const Kennwerte& werte = verlauf.zeilen()[i].werte;
        csv += std::to_string(i);
        for (const WertLabelEintrag& wert : kWertLabels) {
            csv += feldtrenner;
            csv += Rohzahl(wert.wert(werte), dezimal);
        }
        csv += "\r\n";
    }
    return csv;
}

std::string csvFeld(std::string_view text, char feldtrenner)
{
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
