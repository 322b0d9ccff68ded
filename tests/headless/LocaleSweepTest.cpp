// Runs the headless driver under every UTF-8 locale of the machine and checks that its texts are
// well-formed UTF-8 and use exactly that locale's separators: one character as it is, an empty
// setting left out, anything else replaced by the defaults.

#include "statistics/Kennzahlen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

// Runs the command through the shell and returns everything it writes to standard output; it
// returns an empty text if popen fails, and pclose runs when the pointer goes.
std::string output(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe) {
        return text;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
        text.append(buffer.data(), n);
    }
    return text;
}

// Locale names are letters, digits and "_.@-"; anything else is not run through the shell.
bool plainName(const std::string& name)
{
    // Names are pasted into shell command lines below, so only these characters are let through.
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.@-") == std::string::npos;
}

bool isUtf8Locale(const std::string& name)
{
    // A null locale_t means the name could not be loaded for LC_CTYPE, so it is skipped.
    locale_t l = newlocale(LC_CTYPE_MASK, name.c_str(), locale_t{});
    if (l == locale_t{}) {
        return false;
    }
    const bool utf8 = std::string(nl_langinfo_l(CODESET, l)) == "UTF-8";
    freelocale(l);
    return utf8;
}

// The value of `key="..."` in the output of `locale -k`.
std::string keyword(const std::string& listing, const std::string& key)
{
    // Reads up to a quote followed by a line break, so a value that holds a quote is still read
    // whole; a missing key yields a marker text of more than one character.
    const std::string start = key + "=\"";
    const auto at = listing.find(start);
    if (at == std::string::npos) {
        return "<missing>";
    }
    const auto from = at + start.size();
    return listing.substr(from, listing.find("\"\n", from) - from);
}

bool wellFormedUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length from the lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
        // four. A continuation byte or any other lead gives 0, and the text is rejected.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size() || !istEinZeichen(text.substr(i, length))) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string quotedText(const std::string& stateLine)
{
    const auto open = stateLine.find('"');
    // Assumes the line ends in the closing quote and returns what lies between the first quote and
    // the last character; a line without a quote gives an empty text.
    return open == std::string::npos ? "" : stateLine.substr(open + 1, stateLine.size() - open - 2);
}

TEST(LocaleSweep, EveryUtf8LocaleGetsItsOwnSeparators)
{
    std::vector<std::string> locales;
    const std::string all = output("locale -a");
    // Splits at line breaks; a last name without a break after it is dropped.
    for (std::size_t from = 0, to; (to = all.find('\n', from)) != std::string::npos; from = to + 1) {
        const std::string name = all.substr(from, to - from);
        if (plainName(name) && isUtf8Locale(name)) {
            locales.push_back(name);
        }
    }
    ASSERT_GE(locales.size(), 100u) << "install Debian's locales-all";
    RecordProperty("locales", static_cast<int>(locales.size()));

    std::string script;
    // The doubled backslash leaves a literal \n in the script, which printf turns into a line
    // break: 17 steps, then one state line.
    for (int i = 0; i < 17; ++i) {
        script += "step\\n";
    }
    script += "state\\n";
    int separatorsSeen = 0;
    for (const std::string& name : locales) {
        SCOPED_TRACE(name);
        // Unsetting LANG and LC_NUMERIC and setting LC_ALL makes both the locale query and the
        // driver use only the named locale.
        const std::string env = "env -u LANG -u LC_NUMERIC LC_ALL=" + name + " ";
        const std::string listing = output(env + "locale -k thousands_sep decimal_point");
        const Trennzeichen expected
            = trennzeichenAusEinstellungen(keyword(listing, "thousands_sep"), keyword(listing, "decimal_point"));
        // Counts locales whose separators differ from a default-constructed Trennzeichen.
        separatorsSeen += expected != Trennzeichen{} ? 1 : 0;

        const std::string state = output("printf '" + script + "' | " + env + ZACKENSTERN_HEADLESS);
        std::vector<std::string> texts;
        for (std::size_t from = 0, to; (to = state.find('\n', from)) != std::string::npos; from = to + 1) {
            const std::string line = state.substr(from, to - from);
            // rfind at position 0 tests for the prefix; the texts come in the order the driver
            // prints them, which must match wanted.
            if (line.rfind("Label_Dreiecke", 0) == 0 || line.rfind("Label_QMeter", 0) == 0
                || line.rfind("Label_Meter", 0) == 0) {
                texts.push_back(quotedText(line));
            }
        }
        // The expected texts come from stepping Kennzahlen 17 times with the separators the locale
        // reports.
        Kennzahlen kennzahlen;
        kennzahlen.setTrennzeichen(expected);
        Wertanzeigen want;
        kennzahlen.KennzahlenZuruecksetzen(want);
        for (std::uint32_t n = 1; n <= 17; ++n) {
            kennzahlen.KennzahlenSchritt(n, want);
        }
        const std::vector<std::string> wanted{want.Label_DreieckeNeuAnzahl, want.Label_DreieckeGesamtAnzahl,
                                              want.Label_QMeterNeu,        want.Label_QMeterGesamt,
                                              want.Label_MeterNeu,         want.Label_MeterGesamt};
        ASSERT_EQ(texts, wanted);
        for (const std::string& text : texts) {
            EXPECT_TRUE(wellFormedUtf8(text)) << text;
        }
    }
    // The sweep means something only if the locales differ from the defaults.
    EXPECT_GT(separatorsSeen, 50);
}

} // namespace
} // namespace zackenstern
