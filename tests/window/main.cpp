// The window tests need one QApplication for the whole run.

#include "window/Start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The texts under test use German separators, whatever the caller's settings are.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Qt's offscreen screen is 800 x 600 unless told otherwise, smaller than any desktop the
    // window is made for: these tests run on a 1920 x 1080 one.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform != nullptr && std::string_view(platform) == "offscreen") {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZACKENSTERN_TEST_SCREEN, 1);
    }
    zackenstern::Start start(argc, argv);
    return RUN_ALL_TESTS();
}
