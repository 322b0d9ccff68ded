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

// At a fractional desktop scale the window lies on the screen in device pixels, whichever way Qt
// rounds: for each screen of the table above at 125, 150 and 175 %, with the frames of two
// desktops, the screen's area and the frame as Qt reports them (rounded to device-independent
// pixels), and the window's place and size mapped back as Qt maps them.
TEST(StartFrameTest, LiesOnTheScreenInDevicePixelsAtEveryScale)
{
    const auto dip = [](int device, qreal ratio) { return qRound(device / ratio); };
    struct Desktop {
        const char* name;
        QMargins frame; // in device pixels, as the window manager draws it
        int panel;      // a panel at the top, in device pixels
    };
    const Desktop desktops[] = {{"openbox's default theme", {1, 20, 1, 5}, 0},
                                {"4 px borders, 19 px title bar, 24 px panel", {4, 23, 4, 4}, 24},
                                {"40 px title bar", {1, 42, 1, 5}, 0}};
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const Desktop& d : desktops) {
                for (const qreal zoom : {1.0, 1.5}) {
                    SCOPED_TRACE(::testing::Message() << screen.width() << " x " << screen.height() << " at "
                                                    << ratio * 100 << " %, " << d.name << ", zoom " << zoom);
                    const QRect native(QPoint(0, d.panel), QSize(screen.width(), screen.height() - d.panel));
                    const QRect available(dip(native.x(), ratio), dip(native.y(), ratio), dip(native.width(), ratio),
                                          dip(native.height(), ratio));
                    const QMargins frame(dip(d.frame.left(), ratio), dip(d.frame.top(), ratio),
                                         dip(d.frame.right(), ratio), dip(d.frame.bottom(), ratio));
                    const QSize menuBar(0, 19);
                    const QRect wanted = startFrame(frame, menuBar, available, zoom).marginsRemoved(frame);
                    const QRect client = fitOnDevice(wanted, frame, available, QPoint(0, 0), ratio);

                    // Both ways Qt maps a rectangle: its size rounded, or its far edge rounded.
                    const auto device = [ratio](int n) { return qRound(n * ratio); };
                    const QPoint at(device(client.x()), device(client.y()));
                    for (const QSize size : {QSize(device(client.width()), device(client.height())),
                                             QSize(device(client.x() + client.width()) - at.x(),
                                                   device(client.y() + client.height()) - at.y())}) {
                        const QRect outer = QRect(at, size).marginsAdded(d.frame);
                        EXPECT_TRUE(native.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width()
                                                            << "x" << outer.height();
                    }
                    // Made to fit, not smaller: by a few device-independent pixels at most, for
                    // what the rounded figures leave open, and not at all where nothing is rounded.
                    EXPECT_LE(wanted.width() - client.width(), 3);
                    EXPECT_LE(wanted.height() - client.height(), 3);
                    if (ratio == 1.0) {
                        EXPECT_EQ(client, wanted);
                    }
                }
            }
        }
    }
}

// The window "Verlauf" beside the main window where the screen has room, otherwise where it
// hides the least of the picture, and always on the screen. The main window has 4 px borders
// and a 19 px title bar; its picture lies 9 px inside the client area, below a 19 px menu bar.
TEST(StartFrameTest, VerlaufOpensBesideTheMainWindowOrCoversItsPictureLeast)
{
    const QSize size = kVerlaufGroesse + QSize(8, 27); // 584 x 507 with the same frame
    const auto picture = [](QRect main) { return QRect(main.topLeft() + QPoint(13, 51), QSize(504, 504)); };
    // "Schritt N" above "Automatik ein", 130 px wide, from 550, 420 in the client area.
    const auto controls = [](QRect main) { return QRect(main.topLeft() + QPoint(554, 462), QSize(130, 78)); };
    const QRect start(kOuterPosition, kOuterSize);
    struct Case {
        const char* screen;
        QRect available;
        QRect main;
        QRect expected;
    };
    const Case cases[] = {
        {"1920 x 1080: on the right", {0, 0, 1920, 1080}, start, {952, 159, 584, 507}},
        {"1920 x 1080, main window at the right edge: on the left", {0, 0, 1920, 1080}, {1140, 159, 780, 570},
         {556, 159, 584, 507}},
        {"1920 x 1080, main window in the top right corner: below it", {0, 0, 1920, 1080}, {1140, 0, 780, 570},
         {1336, 570, 584, 507}},
        {"1920 x 1080, main window at the left edge", {0, 0, 1920, 1080}, {0, 159, 780, 570}, {780, 159, 584, 507}},
        {"1920 x 1080, main window partly below the screen: beside it, up to the bottom edge", {0, 0, 1920, 1080},
         {172, 600, 780, 570}, {952, 573, 584, 507}},
        {"1920 x 1080, main window at the bottom edge, screen too narrow beside it: above",
         {0, 0, 1920, 1080}, {400, 510, 1300, 570}, {1336, 3, 584, 507}},
        // No room beside: right of the picture, above "Schritt N" and "Automatik ein", over the
        // figures, which the table shows too.
        {"1280 x 1024: the picture and the controls stay free", {0, 0, 1280, 1024}, start, {696, 0, 584, 507}},
        {"1280 x 1024 as the second screen", {1920, 0, 1280, 1024}, start.translated(1920, 0),
         {2616, 0, 584, 507}},
        // The picture's top right corner, 249 x 297 of its 504 x 504 pixels.
        {"1024 x 768", {0, 0, 1024, 768}, start, {440, 0, 584, 507}},
        {"1024 x 768 with a 32 px panel at the top", {0, 32, 1024, 736}, start, {440, 32, 584, 507}},
        {"1280 x 1024, main window at the top edge", {0, 0, 1280, 1024}, {250, 0, 780, 570}, {696, 517, 584, 507}},
        // Never larger than the screen.
        {"1024 x 768 at 200 %", {0, 0, 512, 384}, {0, 0, 512, 384}, {0, 0, 512, 384}},
    };
    for (const Case& c : cases) {
        const QRect placed = verlaufFrame(c.main, picture(c.main), controls(c.main), c.available, size);
        EXPECT_EQ(placed, c.expected) << c.screen;
        EXPECT_TRUE(c.available.contains(placed)) << c.screen;
    }
}

} // namespace
} // namespace zackenstern
