#include "form/Ansicht.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern {
namespace {

TEST(Ansicht, StepsUpAndDownStopAtTheEnds)
{
    struct Fall {
        int zoom;
        int groesser;
        int kleiner;
    };
    for (const Fall f : {Fall{100, 125, 100}, Fall{125, 150, 100}, Fall{175, 200, 150}, Fall{200, 250, 175},
                         Fall{250, 300, 200}, Fall{300, 300, 250},
                         // between steps, as --zoom may give
                         Fall{180, 200, 175}, Fall{101, 125, 100}, Fall{299, 300, 250}}) {
        EXPECT_EQ(groessereStufe(f.zoom), f.groesser) << f.zoom;
        EXPECT_EQ(kleinereStufe(f.zoom), f.kleiner) << f.zoom;
    }
}

TEST(Ansicht, FullScreenZoomIsTheLargestThatFitsBothWays)
{
    // 760 x 514 on 1920 x 1080: the height limits, 1080 / 514.
    EXPECT_DOUBLE_EQ(passenderZoom(760, 514, 1920, 1080), 100.0 * 1080 / 514);
    // On a portrait screen the width limits.
    EXPECT_DOUBLE_EQ(passenderZoom(760, 514, 768, 1024), 100.0 * 768 / 760);
    // Smaller than the layout: below 100 %, never below 1 %.
    EXPECT_DOUBLE_EQ(passenderZoom(760, 514, 380, 514), 50.0);
    EXPECT_DOUBLE_EQ(passenderZoom(760, 514, 0, 0), 1.0);
}

TEST(Ansicht, ZoomOptionTakesWholePercentsInRange)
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

TEST(Ansicht, StartOptionsLeaveQtsOwnAndStopAtABadZoom)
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
