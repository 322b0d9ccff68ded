#include "statistics/Trennzeichen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zackenstern {
namespace {

struct Case {
    std::optional<std::string_view> raw;
    const char* thousands; // expected separator for the thousands setting
    const char* decimal;   // expected separator for the same text as decimal setting
};

class TrennzeichenRule : public ::testing::TestWithParam<Case> {};

TEST_P(TrennzeichenRule, MapsARawSettingToASeparator)
{
    const Case& c = GetParam();
    EXPECT_EQ(trennzeichenAusEinstellungen(c.raw, std::nullopt).tausender, c.thousands);
    EXPECT_EQ(trennzeichenAusEinstellungen(std::nullopt, c.raw).dezimal, c.decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TrennzeichenRule,
    ::testing::Values(
        Case{".", ".", "."},                      // one character: itself
        Case{",", ",", ","},
        Case{"'", "'", "'"},
        Case{"\u202F", "\u202F", "\u202F"},      // narrow no-break space, 3 bytes, one character
        Case{"\u00A0", "\u00A0", "\u00A0"},      // no-break space
        Case{"\U0001F600", "\U0001F600", "\U0001F600"}, // 4 bytes, one character
        Case{"", "", ""},                         // empty: left out
        Case{std::nullopt, ",", "."},             // unreadable: the defaults
        Case{"..", ",", "."},                     // longer: the defaults
        Case{" ,", ",", "."},
        Case{"\u202F\u202F", ",", "."},
        Case{"\xC3", ",", "."},                   // truncated UTF-8
        Case{"\xFF", ",", "."},                   // not UTF-8 at all
        Case{"\xC0\xAE", ",", "."},               // overlong form of '.'
        Case{"\xED\xA0\x80", ",", "."}));         // a UTF-16 surrogate

TEST(TrennzeichenRule, TreatsBothSettingsIndependently)
{
    EXPECT_EQ(trennzeichenAusEinstellungen(".", ","), (Trennzeichen{".", ","}));
    EXPECT_EQ(trennzeichenAusEinstellungen("", "long"), (Trennzeichen{"", "."}));
    EXPECT_EQ(trennzeichenAusEinstellungen(std::nullopt, std::nullopt), Trennzeichen{});
}

} // namespace
} // namespace zackenstern
