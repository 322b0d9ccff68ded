/*
 * Reads the command line before Qt starts and turns it into either a StartAnsicht or an Ende
 * carrying a status and a text. startAnsicht walks the arguments once from the left. The program's
 * own options are found through eintrag, and any other argument with a dash must match an entry of
 * kQtOptionen. The first help, version or bad argument returns at once. hilfeText builds its table
 * from the same two arrays, so the help lists what the parser accepts.
 */
#include "form/Startoptionen.h"

#include "form/Fenster.h"
#include "form/Meldungstext.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <utility>

namespace zackenstern {

namespace {

constexpr std::string_view kProgramm = "zackenstern";
constexpr std::string_view kVerweisAufHilfe = " Welche Optionen es gibt, zeigt zackenstern --help.";
// The width --help is wrapped to, that of a classic terminal.
constexpr std::size_t kZeilenbreite = 79;

Ende falscherAufruf(std::string text)
{
    return {kStatusFalscherAufruf, std::move(text)};
}

std::string inAnfuehrung(std::string_view argument)
{
    return "'" + gezeigterText(argument) + "'";
}

// The entry of `name` (with one dash) in kQtOptionen, if it is one; `gleich` is where its "="
// begins, for a value in the same argument.
const QtOption* qtOption(std::string_view name, std::size_t& gleich)
{
    // Reset first, so the caller sees npos both for an exact match and for no match.
    gleich = std::string_view::npos;
    for (const QtOption& q : kQtOptionen) {
        if (name == q.name) {
            return &q;
        }
        // Only options that accept "=" match by prefix: "-style=fusion" gives -style with gleich
        // 6, while "-platform=xcb" or "-reverse=1" find no entry and count as unknown. The '='
        // test right after the name keeps "-stylesheet=x" from matching -style.
        const bool mitGleich = q.wert == QtWert::Gleich || q.wert == QtWert::FolgendOderGleich;
        if (mitGleich && name.starts_with(q.name) && name.size() > q.name.size() && name[q.name.size()] == '=') {
            gleich = q.name.size();
            return &q;
        }
    }
    return nullptr;
}

// Shows an entry as the help and error texts name it, e.g. "-platform NAME" or
// "-qmljsdebugger=EINSTELLUNG"; FolgendOderGleich takes the spaced form.
std::string qtOptionMitWert(const QtOption& q)
{
    switch (q.wert) {
    case QtWert::Keiner:
        return std::string(q.name);
    case QtWert::Folgend:
    case QtWert::FolgendOderGleich:
        return std::string(q.name) + " " + std::string(q.platzhalter);
    case QtWert::Gleich:
        return std::string(q.name) + "=" + std::string(q.platzhalter);
    }
    return {};
}

} // namespace

std::optional<int> zoomAusText(std::string_view text)
{
    // One trailing "%" is dropped, so "150%" and "150" give the same value; "%" alone leaves
    // nothing and fails the empty test.
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    int zoom = 0;
    const char* const ende = text.data() + text.size();
    // from_chars takes no leading "+" or space and reports values beyond int as an error; with
    // stelle != ende, "15x" and "1.5" fail too.
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, zoom);
    if (text.empty() || fehler != std::errc{} || stelle != ende || zoom < kZoomMin || zoom > kZoomMax) {
        return std::nullopt;
    }
    return zoom;
}

std::string zoomFehler(std::string_view text)
{
    return "zackenstern: --zoom=" + gezeigterText(text) + " geht nicht: erwartet wird eine ganze Zahl von "
           + std::to_string(kZoomMin) + " bis " + std::to_string(kZoomMax) + " (Prozent), etwa --zoom=150.";
}

std::string versionsText()
{
    // ZACKENSTERN_VERSION is joined to " " by literal concatenation, so it must expand to a string
    // literal.
    return std::string(kFenstertitel) + " " ZACKENSTERN_VERSION;
}

std::string hilfeText()
{
    std::string text = "Aufruf: " + std::string(kProgramm) + " [OPTION ...] [QT-OPTION ...]\n"
                       + std::string(kKurzbeschreibung) + ".\n\nOptionen:\n";
    // The left column is as wide as the longest "name=WERT": "--zoom=PROZENT" gives 14, and every
    // shorter name is padded to 14.
    std::size_t breite = 0;
    for (const OptionEintrag& e : kOptionen) {
        breite = std::max(breite, e.name.size() + (e.wert.empty() ? 0 : e.wert.size() + 1));
    }
    for (const OptionEintrag& e : kOptionen) {
        std::string links = std::string(e.name) + (e.wert.empty() ? "" : "=" + std::string(e.wert));
        links.resize(breite, ' ');
        text += "  " + links + "  " + std::string(e.hilfe) + "\n";
    }
    text += "\nAußerdem nimmt " + std::string(kProgramm)
            + " auch die Optionen von Qt an, mit einem oder zwei\n"
              "Strichen, etwa -platform offscreen ohne Bildschirm (siehe QApplication):\n";
    // Qt's options form a comma-separated list; an entry that would push a line past kZeilenbreite
    // starts the next line.
    std::string zeile = " ";
    for (std::size_t i = 0; i < kQtOptionen.size(); ++i) {
        const std::string eintrag = " " + qtOptionMitWert(kQtOptionen[i]) + (i + 1 < kQtOptionen.size() ? "," : "");
        if (zeile.size() + eintrag.size() > kZeilenbreite) {
            text += zeile + "\n";
            zeile = " ";
        }
        zeile += eintrag;
    }
    text += zeile + "\n";
    text += "\nStatus: 0 nach dem Schließen des Fensters, 1 ohne Fenstersystem, 2 bei einer\n"
            "unbekannten Option, einem Argument oder einem falschen Wert.";
    return text;
}

std::variant<StartAnsicht, Ende> startAnsicht(std::span<const char* const> argumente)
{
    const std::string_view zoomName = eintrag(Option::Zoom).name;
    StartAnsicht ansicht;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view text(argumente[i]);
        if (text == eintrag(Option::Vollbild).name) {
            ansicht.vollbild = true;
        } else if (text == zoomName || (text.starts_with(zoomName) && text.substr(zoomName.size()).starts_with('='))) {
            // For a bare "--zoom", min keeps substr in range and yields an empty value, which
            // zoomAusText rejects. A later --zoom overrides an earlier one.
            const std::string_view wert = text.substr(std::min(text.size(), zoomName.size() + 1));
            const std::optional<int> zoom = zoomAusText(wert);
            if (!zoom) {
                return falscherAufruf(zoomFehler(wert));
            }
            ansicht.zoom = *zoom;
        } else if (text == eintrag(Option::Hilfe).name) {
            return Ende{0, hilfeText()};
        } else if (text == eintrag(Option::Version).name) {
            return Ende{0, versionsText()};
        } else if (!text.starts_with('-')) {
            return falscherAufruf("zackenstern: unerwartetes Argument " + inAnfuehrung(text)
                                  + " (zackenstern öffnet keine Dateien)." + std::string(kVerweisAufHilfe));
        } else {
            // Qt reads "--platform" as "-platform", and so on for each of its options.
            const std::string_view name = text.starts_with("--") ? text.substr(1) : text;
            std::size_t gleich = 0;
            const QtOption* q = qtOption(name, gleich);
            if (q == nullptr) {
                return falscherAufruf("zackenstern: unbekannte Option " + inAnfuehrung(text) + "."
                                      + std::string(kVerweisAufHilfe));
            }
            // A value is taken from the next argument only when none came with "=":
            // "-style=fusion" uses one argument, "-style fusion" two.
            const bool wertFolgt = gleich == std::string_view::npos
                && (q->wert == QtWert::Folgend || q->wert == QtWert::FolgendOderGleich);
            // A value is missing for a Folgend or FolgendOderGleich option as the last argument,
            // or for -qmljsdebugger without "=".
            const bool wertFehlt = (wertFolgt && i + 1 == argumente.size())
                || (q->wert == QtWert::Gleich && gleich == std::string_view::npos);
            if (wertFehlt) {
                return falscherAufruf("zackenstern: der Qt-Option " + inAnfuehrung(text)
                                      + " fehlt ihr Wert: " + qtOptionMitWert(*q) + ".");
            }
            if (wertFolgt) {
                ++i; // the value, as Qt takes it, even where it starts with a dash
            }
        }
    }
    return ansicht;
}

} // namespace zackenstern
