/*
 * Tests how the command line is read. zoomAusText and zoomFehler parse and reject a zoom
 * percentage, and startAnsicht turns an argument list into either a StartAnsicht of zoom and full
 * screen or an Ende of status and text, with Qt's own options from kQtOptionen passing with their
 * values. The help text, the README and the manual pages are checked against kOptionen, so an
 * option added there must be named everywhere. Each test runs a table of cases and prints the
 * arguments on failure.
 */
#include "form/Startoptionen.h"

#include "form/Meldungstext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern {
namespace {

using Args = std::vector<const char*>;

// Joins the arguments, each after a space, for failure messages: {"--zoom", "x"} gives " --zoom
// x", and no arguments give an empty string.
std::string shown(const Args& args)
{
    std::string text;
    for (const char* a : args) {
        text += std::string(" ") + a;
    }
    return text;
}

TEST(Startoptionen, ZoomOptionTakesWholePercentsInRange)
{
    struct Fall {
        std::string_view text;
        std::optional<int> zoom;
    };
    // Only whole numbers from 100 to 300, with an optional trailing %, are taken; a sign, a
    // decimal point, an exponent, a space on either side, an empty value and a number too large
    // for int are refused.
    for (const Fall& f : {Fall{"100", 100}, Fall{"150", 150}, Fall{"300%", 300}, Fall{"180", 180},
                          Fall{"", std::nullopt}, Fall{"%", std::nullopt}, Fall{"99", std::nullopt},
                          Fall{"301", std::nullopt}, Fall{"150.5", std::nullopt}, Fall{"1e2", std::nullopt},
                          Fall{"-150", std::nullopt}, Fall{" 150", std::nullopt}, Fall{"150 ", std::nullopt},
                          Fall{"abc", std::nullopt}, Fall{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(zoomAusText(f.text), f.zoom) << f.text;
    }
    EXPECT_EQ(zoomFehler("abc"), "zackenstern: --zoom=abc geht nicht: erwartet wird eine ganze Zahl von 100 bis "
                                 "300 (Prozent), etwa --zoom=150.");
}

// A launcher's value reaches the terminal only escaped and cut, so that it can neither change
// the terminal nor bury the message under 100,000 digits.
TEST(Startoptionen, ABadZoomIsEchoedEscapedAndCut)
{
    // One hundred thousand digits: the echo keeps 40 of them and adds "...", as the expected text
    // shows.
    const std::string digits(100000, '7');
    struct Fall {
        std::string wert;
        std::string_view gezeigt;
    };
    const Fall faelle[] = {
        {"\x1b[2J\x1b]0;x\x07", "\\x1b[2J\\x1b]0;x\\x07"},
        {"150\xe2\x80\xae", "150\\xe2\\x80\\xae"},
        {digits, "7777777777777777777777777777777777777777..."},
    };
    const std::string_view davor = "zackenstern: --zoom=";
    for (const Fall& f : faelle) {
        const std::string meldung = zoomFehler(f.wert);
        ASSERT_TRUE(meldung.starts_with(davor)) << meldung;
        // Compares the echo plus one more character, which must be the space before the rest of
        // the message, so nothing of the value follows the cut; for the digits that is 43
        // characters and a space.
        EXPECT_EQ(meldung.substr(davor.size(), f.gezeigt.size() + 1), std::string(f.gezeigt) + " ") << meldung;
    }
}

TEST(Startoptionen, StartOptionsLeaveQtsOwnAndStopAtABadZoom)
{
    struct Fall {
        Args args;
        std::variant<StartAnsicht, Ende> erwartet;
    };
    // Wraps a message into the Ende of a bad call, with kStatusFalscherAufruf as its status.
    const auto falsch = [](std::string text) { return Ende{kStatusFalscherAufruf, std::move(text)}; };
    const std::string hinweis = " Welche Optionen es gibt, zeigt zackenstern --help.";
    // The table pins these rules down: no arguments give the defaults, a later --zoom replaces an
    // earlier one, "--zoom" without "=" fails like an empty value, and Qt's -platform is skipped
    // with its value. The first error, help or version ends the reading, so "--version --zoom=abc"
    // ends with status 0 and the version text.
    const Fall faelle[] = {
        {Args{}, StartAnsicht{}},
        {Args{"-platform", "offscreen", "--zoom=200"}, StartAnsicht{200, false}},
        {Args{"--vollbild"}, StartAnsicht{100, true}},
        {Args{"--zoom=150%", "--vollbild"}, StartAnsicht{150, true}},
        {Args{"--zoom=150", "--zoom=250"}, StartAnsicht{250, false}},
        {Args{"--zoom"}, falsch(zoomFehler(""))},
        {Args{"--zoom="}, falsch(zoomFehler(""))},
        {Args{"--zoom=gross"}, falsch(zoomFehler("gross"))},
        {Args{"--zoom=50", "--vollbild"}, falsch(zoomFehler("50"))},
        // Neither ours nor Qt's: told, not ignored.
        {Args{"--zoomen"}, falsch("zackenstern: unbekannte Option '--zoomen'." + hinweis)},
        {Args{"--Vollbild"}, falsch("zackenstern: unbekannte Option '--Vollbild'." + hinweis)},
        {Args{"-vollbild"}, falsch("zackenstern: unbekannte Option '-vollbild'." + hinweis)},
        {Args{"--vollbild=ja"}, falsch("zackenstern: unbekannte Option '--vollbild=ja'." + hinweis)},
        {Args{"--help=x"}, falsch("zackenstern: unbekannte Option '--help=x'." + hinweis)},
        {Args{"-h"}, falsch("zackenstern: unbekannte Option '-h'." + hinweis)},
        {Args{"-"}, falsch("zackenstern: unbekannte Option '-'." + hinweis)},
        {Args{"--"}, falsch("zackenstern: unbekannte Option '--'." + hinweis)},
        {Args{"-platform=offscreen"}, falsch("zackenstern: unbekannte Option '-platform=offscreen'." + hinweis)},
        {Args{"--\x1b[31m\xe2\x81\xa6"}, falsch("zackenstern: unbekannte Option '--\\x1b[31m\\xe2\\x81\\xa6'." + hinweis)},
        {Args{"bild.png"},
         falsch("zackenstern: unerwartetes Argument 'bild.png' (zackenstern öffnet keine Dateien)." + hinweis)},
        // Qt's options with a missing value.
        {Args{"-platform"}, falsch("zackenstern: der Qt-Option '-platform' fehlt ihr Wert: -platform NAME.")},
        {Args{"--vollbild", "--style"}, falsch("zackenstern: der Qt-Option '--style' fehlt ihr Wert: -style STIL.")},
        {Args{"-qmljsdebugger"},
         falsch("zackenstern: der Qt-Option '-qmljsdebugger' fehlt ihr Wert: -qmljsdebugger=EINSTELLUNG.")},
        // The first answer ends the reading, in the order given.
        {Args{"--zoom=abc", "--help"}, falsch(zoomFehler("abc"))},
        {Args{"--version", "--zoom=abc"}, Ende{0, versionsText()}},
        {Args{"--vollbild", "--help", "--version"}, Ende{0, hilfeText()}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(startAnsicht(f.args), f.erwartet) << shown(f.args);
    }
}

// Every option of Qt's, as Qt takes it: with one dash or two, its value in the next argument or
// after "=", and the value taken even where it looks like one of ours.
TEST(Startoptionen, QtsOwnOptionsPassWithTheirValues)
{
    // Each Qt option in every spelling its kind of value allows: the listed name, the name with
    // one more dash in front, and name=x. The strings live for the whole loop body, so the c_str
    // pointers in formen stay valid.
    for (const QtOption& q : kQtOptionen) {
        const std::string eins(q.name);
        const std::string zwei = "-" + eins;
        const std::string gleich = eins + "=x";
        std::vector<Args> formen;
        switch (q.wert) {
        case QtWert::Keiner:
            formen = {{eins.c_str()}, {zwei.c_str()}};
            break;
        case QtWert::Folgend:
            formen = {{eins.c_str(), "x"}, {zwei.c_str(), "x"}};
            break;
        case QtWert::FolgendOderGleich:
            formen = {{eins.c_str(), "x"}, {zwei.c_str(), "x"}, {gleich.c_str()}};
            break;
        case QtWert::Gleich:
            formen = {{gleich.c_str()}};
            break;
        }
        for (Args args : formen) {
            // Our options go before and after. If a Qt option took the next argument when it
            // should not, or left its value to be read as ours, the result would differ from zoom
            // 125 with full screen.
            args.insert(args.begin(), "--zoom=125");
            args.push_back("--vollbild");
            EXPECT_EQ(startAnsicht(args), (std::variant<StartAnsicht, Ende>(StartAnsicht{125, true}))) << shown(args);
        }
    }
    // Qt's -platform takes the next argument whatever it is, so "--vollbild" is its value here.
    EXPECT_EQ(startAnsicht(Args{"-platform", "--vollbild"}), (std::variant<StartAnsicht, Ende>(StartAnsicht{})));
}

TEST(Startoptionen, HelpNamesEveryOptionAndFitsATerminal)
{
    const std::string hilfe = hilfeText();
    // The help starts with the usage line. Each option then gets a line that holds two spaces, the
    // name with its value and a space, and that ends with two spaces and its help text.
    EXPECT_TRUE(hilfe.starts_with("Aufruf: zackenstern [OPTION ...] [QT-OPTION ...]\n")) << hilfe;
    for (const OptionEintrag& e : kOptionen) {
        const std::string mitWert = std::string(e.name) + (e.wert.empty() ? "" : "=" + std::string(e.wert));
        const std::size_t zeile = hilfe.find("\n  " + mitWert + " ");
        ASSERT_NE(zeile, std::string::npos) << e.name;
        const std::size_t ende = hilfe.find('\n', zeile + 1);
        // If no newline follows, find gives npos and substr takes the rest of the text.
        EXPECT_TRUE(hilfe.substr(0, ende).ends_with("  " + std::string(e.hilfe))) << e.name;
    }
    // What follows a name: its value, the next name or the line's end.
    constexpr char kDanach[] = {' ', '=', ',', '\n'};
    // Each Qt option must be named after a space and before one of kDanach's characters, so a name
    // that only begins a longer one does not count.
    for (const QtOption& q : kQtOptionen) {
        const bool genannt = std::any_of(std::begin(kDanach), std::end(kDanach), [&](char c) {
            return hilfe.find(" " + std::string(q.name) + c) != std::string::npos;
        });
        EXPECT_TRUE(genannt) << q.name;
    }
    std::istringstream zeilen(hilfe);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::size_t zeichen = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "ö",
        // two bytes, counts once against the limit of 79.
        for (const char c : zeile) {
            zeichen += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
        }
        EXPECT_LE(zeichen, 79u) << zeile;
    }
}

// The README and both manual pages name every option of the program's.
TEST(Startoptionen, DocumentationNamesEveryOption)
{
    struct Dokument {
        const char* pfad;
        bool man; // roff, where a dash is written "\-"
    };
    for (const Dokument d : {Dokument{"README.md", false}, Dokument{"packaging/man/zackenstern.1", true},
                             Dokument{"packaging/man/de/zackenstern.1", true}}) {
        // ZACKENSTERN_SOURCE_DIR is a string literal, joined with "/" at compile time.
        std::ifstream datei(std::string(ZACKENSTERN_SOURCE_DIR "/") + d.pfad);
        ASSERT_TRUE(datei) << d.pfad;
        const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        for (const OptionEintrag& e : kOptionen) {
            std::string name;
            // In roff every dash of the name is searched as "\-", so a name "--x" is looked for as
            // "\-\-x".
            for (const char c : e.name) {
                name += (d.man && c == '-') ? std::string("\\-") : std::string(1, c);
            }
            EXPECT_NE(text.find(name), std::string::npos) << d.pfad << " does not name " << e.name;
        }
    }
}

} // namespace
} // namespace zackenstern
