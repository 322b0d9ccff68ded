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

} // namespace
} // namespace zackenstern
