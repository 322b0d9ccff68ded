#include "form/Startoptionen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern {
namespace {

TEST(Startoptionen, ZoomOptionTakesWholePercentsInRange)
{
    struct Fall {
        std::string_view text;
        std::optional<int> zoom;
    };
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

TEST(Startoptionen, StartOptionsLeaveQtsOwnAndStopAtABadZoom)
{
    using Args = std::vector<const char*>;
    struct Fall {
        Args args;
        std::variant<StartAnsicht, std::string> erwartet;
    };
    const Fall faelle[] = {
        {Args{}, StartAnsicht{}},
        {Args{"-platform", "offscreen", "--zoom=200"}, StartAnsicht{200, false}},
        {Args{"--vollbild"}, StartAnsicht{100, true}},
        {Args{"--zoom=150%", "--vollbild"}, StartAnsicht{150, true}},
        {Args{"--zoom=150", "--zoom=250"}, StartAnsicht{250, false}},
        {Args{"--zoom"}, zoomFehler("")},
        {Args{"--zoom="}, zoomFehler("")},
        {Args{"--zoom=gross"}, zoomFehler("gross")},
        {Args{"--zoom=50", "--vollbild"}, zoomFehler("50")},
        {Args{"--zoomen"}, StartAnsicht{}}, // not ours: left to Qt
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(startAnsicht(f.args), f.erwartet) << (f.args.empty() ? "" : f.args.back());
    }
}

} // namespace
} // namespace zackenstern
