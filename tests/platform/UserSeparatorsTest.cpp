/*
 * Checks the separators read from the user's locale. Each test starts with LC_ALL, LC_NUMERIC and
 * LANG unset, sets only the ones it needs, and the fixture puts the earlier values back
 * afterwards. One test maps known and unknown locale names to separator pairs, one checks which
 * variable wins, and one checks the raw reading behind the separators.
 */
#include "platform/UserSeparators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zackenstern {
namespace {

// Sets the locale variables for one test and puts the previous values back afterwards.
class UserSeparatorsTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // saved_ is filled in the order of kVariables, so TearDown can find each name by its
            // index. A variable that was absent is kept as nullopt, so it is unset again rather
            // than set to an empty value.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    static void set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(UserSeparatorsTest, ReadsTheSettingsOfTheLocaleNamedByTheEnvironment)
{
    struct Case {
        const char* locale;
        Trennzeichen expected;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", {".", ","}},
        {"en_US.UTF-8", {",", "."}},
        {"fr_FR.UTF-8", {"\u202F", ","}},      // narrow no-break space: one character
        {"de_CH.UTF-8", {"\u2019", "."}},      // right single quotation mark
        {"fr_FR.ISO-8859-1", {"\u00A0", ","}}, // converted from the locale's character set
        {"C", {"", "."}},                      // no thousands separator: left out
        {"xx_YY.UTF-8", {",", "."}},           // no such locale: the defaults
    };
    // Only LC_ALL is set here, and it outranks the other two, so each case sees just its own
    // locale.
    for (const Case& c : cases) {
        set("LC_ALL", c.locale);
        EXPECT_EQ(leseBenutzerTrennzeichen(), c.expected) << c.locale;
    }
}

TEST_F(UserSeparatorsTest, LcAllOverridesLcNumericWhichOverridesLang)
{
    set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(leseBenutzerTrennzeichen(), (Trennzeichen{".", ","}));
    set("LC_NUMERIC", "en_US.UTF-8");
    EXPECT_EQ(leseBenutzerTrennzeichen(), (Trennzeichen{",", "."}));
    set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(leseBenutzerTrennzeichen(), (Trennzeichen{".", ","}));
    set("LC_ALL", ""); // empty counts as unset
    EXPECT_EQ(leseBenutzerTrennzeichen(), (Trennzeichen{",", "."}));
}

TEST_F(UserSeparatorsTest, AnUnreadableLocaleGivesNoSettingAtAll)
{
    set("LC_ALL", "no_such_locale");
    // The raw reading keeps an unreadable locale apart from a real setting, with both fields
    // empty. leseBenutzerTrennzeichen turns a missing locale into the defaults instead, as the
    // xx_YY case in the first test shows.
    const RohTrennzeichen raw = leseRohTrennzeichen();
    EXPECT_FALSE(raw.tausender.has_value());
    EXPECT_FALSE(raw.dezimal.has_value());
}

} // namespace
} // namespace zackenstern
