// Where the window starts and how large, for the frames and screens of different desktops.

#include "tests/window/WindowFixture.h"
#include "window/DesktopFrame.h"

namespace zackenstern {
namespace {

TEST(StartFrameTest, GrowsOnlyByWhatTheDesktopsBarsTakeAndThenStaysOnTheScreen)
{
    const QSize menuBar(0, 19);
    const QRect large(0, 0, 1280, 1024);
    struct Case {
        const char* desktop;
        QMargins frame; // left, top, right, bottom
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        // Kept: the client area of the layout fits, to the last pixel in the first case.
        {"4 px borders, 19 px title bar", {4, 23, 4, 4}, large, {172, 159, 780, 570}},
        {"openbox's default theme", {1, 20, 1, 5}, large, {172, 159, 780, 570}},
        // Grown by the missing pixels, in the direction they are missing.
        {"one row too tall", {4, 24, 4, 4}, large, {172, 159, 780, 571}},
        {"40 px title bar", {1, 42, 1, 5}, large, {172, 159, 780, 590}},
        {"6 px borders", {6, 23, 6, 6}, large, {172, 159, 784, 572}},
        // Grown and then past the available area: up or left as far as needed.
        {"40 px title bar, low screen", {1, 42, 1, 5}, {0, 0, 1024, 700}, {172, 110, 780, 590}},
        {"10 px borders, narrow screen with a panel at the left", {10, 42, 10, 10}, {48, 0, 900, 700},
         {156, 105, 792, 595}},
        // Never larger than the available area, never above it or left of it: the window
        // scrolls.
        {"no frame, screen smaller than the window", {}, {0, 0, 800, 600}, {20, 30, 780, 570}},
        {"40 px title bar, top panel, screen lower than 570", {1, 42, 1, 5}, {0, 32, 1024, 560},
         {172, 32, 780, 560}},
        // The desktop's own scale shrinks the available area in device-independent pixels
        // (a 24 px panel at the top, scaled too).
        {"1024 x 768 at 100 %", {4, 23, 4, 4}, {0, 24, 1024, 744}, {172, 159, 780, 570}},
        {"1024 x 768 at 150 %", {4, 23, 4, 4}, {0, 16, 683, 496}, {0, 16, 683, 496}},
        {"1024 x 768 at 200 %", {4, 23, 4, 4}, {0, 12, 512, 372}, {0, 12, 512, 372}},
        {"1920 x 1080 at 100 %", {4, 23, 4, 4}, {0, 24, 1920, 1056}, {172, 159, 780, 570}},
        {"1920 x 1080 at 150 %", {4, 23, 4, 4}, {0, 16, 1280, 704}, {172, 150, 780, 570}},
        {"1920 x 1080 at 200 %", {4, 23, 4, 4}, {0, 12, 960, 528}, {172, 12, 780, 528}},
        {"a second screen to the right", {4, 23, 4, 4}, {1920, 0, 1024, 768}, {1920, 159, 780, 570}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startFrame(c.frame, menuBar, c.available), c.expected) << c.desktop;
    }
}

} // namespace
} // namespace zackenstern
